/*
 * The tests feed parse_command_line a list of words and a fake file system, then check the options
 * it fills in or the error it reports. A table of cases gives, for each line, the expected name,
 * display mode, width, marks, starting line, line count and print mode. In that table -1 means the
 * value was not given. Other tests check the green and help flags, the names of the defaults
 * files, and that values keep their case.
 */
#include "editor/core/command_line.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

namespace kalmir {
namespace {

// A small file system: these names exist (directories end with "/").
OptionEnvironment fake_env(const std::set<std::string>& names, bool defaults_readable = true) {
    OptionEnvironment env;
    // A name exists if it is listed as it is, or with a trailing "/". Only names listed with the
    // "/" count as directories.
    env.exists = [names](const std::string& n) { return names.count(n) || names.count(n + "/"); };
    env.is_directory = [names](const std::string& n) { return names.count(n + "/") > 0; };
    // Loading the defaults succeeds or fails by the flag alone, whatever file is named.
    env.load_all_defaults = [defaults_readable](const std::string&) { return defaults_readable; };
    return env;
}

// The line is split on whitespace only, so an empty line gives no words and the parser sees "New
// File" behaviour.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

constexpr auto none = std::optional<platform::DisplayMode>{};
constexpr auto direct = platform::DisplayMode::direct, ansi = platform::DisplayMode::ansi,
               bios = platform::DisplayMode::bios;

// Fields left out of a case take the values given here. The starting line is 0 and the count is
// read_to_end, which means the whole file is read.
struct Case {
    const char* line;
    bool error;
    const char* name;  // file_name_field
    std::optional<platform::DisplayMode> display = none;
    int width = -1;  // -1: not given
    int marks = -1;
    int from = 0;
    int count = read_to_end;
    PrintMode print = PrintMode::edit;
};

TEST(CommandLine, OptionsAndNames) {
    // Worked numbers: "/from-5" gives from_line 4, while "/from-1" and "/from-0" both give 0. In
    // "x 10 3" the two numbers after the name give from 9 and count 3. In "x word 10" the
    // non-numeric word is passed over. A width of 255 is accepted and 256 is an error.
    const Case cases[] = {
        {"", false, "New File"},
        {"letter.txt", false, "letter.txt"},
        {"Letter.TXT /BIOS", false, "Letter.TXT", bios},
        {"letter.txt/bios", false, "letter.txt", bios},
        {"/ansi letter.txt", false, "letter.txt", ansi},
        {"/direct", false, "New File", direct},
        {"/wi-90 x", false, "x", none, 90},
        {"/width-90 x", false, "x", none, 90},
        {"/wi-78", false, "New File", none, 78},
        {"/wi-255", false, "New File", none, 255},
        {"/WIDTH-77", true, ""},
        {"/wi-256", true, ""},
        {"/width", true, ""},       // no "-"
        {"/widthxx-90", true, ""},  // "-" too far from the "/"
        {"/ma-0", false, "New File", none, -1, 0},
        {"/marks-20", false, "New File", none, -1, 20},
        {"/marks-21", true, ""},
        {"/from-0 x", false, "x", none, -1, -1, 0},
        {"/from-1 x", false, "x", none, -1, -1, 0},
        {"/from-5 x", false, "x", none, -1, -1, 4},
        {"/for-0 x", true, ""},
        {"/for-12 x", false, "x", none, -1, -1, 0, 12},
        {"x 10 3", false, "x", none, -1, -1, 9, 3},
        {"x word 10", false, "x", none, -1, -1, 9},
        {"/zz", true, ""},
        {"/h", true, ""},
        {"a+b.txt", true, ""},
        {"a*.txt", true, ""},
        {"/pprint x", false, "x", none, -1, -1, 0, read_to_end, PrintMode::pages},
        {"/lprint x", false, "x", none, -1, -1, 0, read_to_end, PrintMode::lines},
        {"/print x", false, "x", none, -1, -1, 0, read_to_end, PrintMode::lines},
        {"/gr/bi x", false, "x", bios},
        {"nodir/x.txt", false,
         "nodir/x.txt"},  // a "/" not starting an option separates directories
        {"docs/help.txt", false, "docs/help.txt"},  // docs exists: the word is taken whole
        {"/home/me/letter.txt", false, "/home/me/letter.txt"},
        {"/home/me/new.txt /bios", false, "/home/me/new.txt", bios},
        {"dir\\x.txt", false, "dir\\x.txt"},
    };
    // Only docs and the files under /home/me exist. "nodir/x.txt" must still be taken as a name
    // even though nodir is not a directory.
    auto env = fake_env({"docs/", "docs/help.txt", "/home/", "/home/me/", "/home/me/letter.txt"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto w = words(c.line);
        auto r = parse_command_line(w, env);
        ASSERT_EQ(r.error, c.error);
        if (c.error) continue;
        const auto& o = r.options;
        EXPECT_EQ(o.file_name, c.name);
        EXPECT_EQ(o.no_name,
                  std::string(c.name) == "New File" ? FileOrigin::no_name : FileOrigin::disk);
        EXPECT_EQ(o.display_mode, c.display);
        EXPECT_EQ(o.line_width ? *o.line_width : -1, c.width);
        EXPECT_EQ(o.markers_per_line ? *o.markers_per_line : -1, c.marks);
        if (c.from >= 0) {
            EXPECT_EQ(o.from_line, c.from);
        }
        EXPECT_EQ(o.for_count, c.count);
        EXPECT_EQ(o.print_mode, c.print);
        EXPECT_EQ(o.partial, o.from_line > 0 || o.for_count != read_to_end);
    }
}

TEST(CommandLine, GreenHelpAndDefaultsFiles) {
    // A defaults file named by /pd- gets ".prn" added and one named by /ad- gets ".klm" added.
    auto r = parse_command_line(words("/green /help /pd-myprn /ad-all"), fake_env({}));
    ASSERT_FALSE(r.error);
    EXPECT_TRUE(r.options.green);
    EXPECT_TRUE(r.options.help);
    EXPECT_EQ(r.options.pdefault_file, "myprn.prn");
    EXPECT_EQ(r.options.adefault_file, "all.klm");
    // Naming an /ad- defaults file that cannot be loaded is an error.
    EXPECT_TRUE(parse_command_line(words("/ad-missing"), fake_env({}, false)).error);
}

TEST(CommandLine, ValuesKeepTheirCase) {
    // The option word and the file name keep their letters' case, and only the extension is added.
    auto r = parse_command_line(words("/PD-MyPrinter Report.TXT"), fake_env({}));
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.options.pdefault_file, "MyPrinter.prn");
    EXPECT_EQ(r.options.file_name, "Report.TXT");
}

}  // namespace
}  // namespace kalmir
