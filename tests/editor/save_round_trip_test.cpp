// Saved files: the stream form padded with Ctrl Z to whole 128-byte blocks, and read back as
// the same records, whatever the document the loader accepted (the lines at the end of a
// file that share bytes with the padding, markers after the text, page lines before a line
// that starts with BEL, and streams of any bytes).
#include <gtest/gtest.h>

#include <random>

#include "editor/files/stream_file.h"
#include "save_test_support.h"

namespace kalmir {
namespace {

using testing::describe;
using testing::records_of;
using testing::TempDir;

const platform::DosFileSystem plain_files{platform::DriveTable{}};

std::string saved(const LineArea& area, const std::string& name = "doc.txt") {
    auto r = write_stream(area, RecordIndex{0}, area.end(), plain_files, name);
    EXPECT_EQ(r.error, platform::DosError::none);
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SavePadding, WholeBlocksOfCtrlZ) {
    struct Case {
        std::size_t stream;
        std::size_t file;
    };
    const Case cases[] = {{2, 128}, {127, 128}, {128, 256}, {256, 384}, {300, 384}, {383, 384}};
    for (const auto& c : cases) {
        TempDir dir{TempDir::Cwd::enter};
        // lines of 64 bytes (62 characters, CR LF), the last one shorter
        std::string stream;
        for (std::size_t k = 0; k < (c.stream - 2) / 64; ++k)
            stream += std::string(62, 'x') + "\r\n";
        stream += std::string(c.stream - stream.size() - 2, 'y') + "\r\n";
        ASSERT_EQ(stream.size(), c.stream);
        LineArea area = testing::area_of_stream(stream, Geometry::make(100, 6));
        auto r = write_stream(area, RecordIndex{0}, area.end(), plain_files, "doc.txt");
        EXPECT_EQ(r.bytes_written, c.file) << c.stream;
        std::string file = dir.read("doc.txt");
        EXPECT_EQ(file, stream + std::string(c.file - c.stream, '\x1A')) << c.stream;
    }
}

// Documents whose last line ends in bytes the padding could take for its own, and the
// other forms that once came back different.
TEST(SaveRoundTrip, LinesThatOnceCameBackDifferent) {
    struct Case {
        const char* name;
        std::string stream;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"Auto-Page last", "text\r\n\x0C"s},
        {"Begin No Print Def. last", "text\r\n\xFF\x1A"s},
        {"User-Page number 0x1A05", "text\r\n\x0C\x07\x05\x1A"s},
        {"User-Page number 0x1A1A", "text\r\n\x0C\x0A\x1A\x1A"s},
        {"User-Page number 0xFF01", "text\r\n\x0C\x07\x01\xFF"s},
        {"User-Page number 0x0D01", "text\r\n\x0C\x07\x01\x0D"s},
        {"User-Page number 0x0A0D", "text\r\n\x0C\x0A\x0D\x0A"s},
        {"User-Page then Auto-Page", "\x0C\x07\x0C\x0A\x0C"s},
        {"Ctrl Z ending the text", "text\x1A\r\n\xFF\x1A"s},
        {"Auto-Page before a BEL line", "\xFF\x0F\x07 rings\r\n"s},
        {"Auto-Page before LF", "\x0C\r\n\x0C\x0C"s},
        {"marker after the text", "bold\xFF\x02\r\n"s},
        {"marker before trailing blanks", "bold  \xFF\x02   \xFF\x04\r\n"s},
        {"marker on an empty line", "   \xFF\x03\r\n"s},
        {"marker after a full line", std::string(111, 'w') + "\xFF\x02\r\n"},
        {"markers only, then page line", "\xFF\x01 \r\n\x0C"s},
    };
    const Geometry g = Geometry::make(100, 6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir{TempDir::Cwd::enter};
        LineArea loaded = testing::area_of_stream(c.stream, g);
        std::string file = saved(loaded);
        ASSERT_EQ(file.size() % 128, 0u);
        auto back = testing::read_file("doc.txt", g);
        auto want = records_of(loaded);
        ASSERT_EQ(back.records.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(describe(back.records[i], g), describe(want[i], g)) << "record " << i;
        EXPECT_EQ(back.records, want);
        // and a second save writes the same bytes
        LineArea again(g, want.size() + 1);
        for (const auto& r : back.records)
            again.insert_records(again.end(), r);
        EXPECT_EQ(saved(again, "again.txt"), file);
    }
}

// Any document the loader accepts, saved and loaded again, gives the same records.
TEST(SaveRoundTrip, AnyLoadedDocumentComesBackTheSame) {
    // bytes that mean something to the reader, often; everything else now and then
    const std::uint8_t meaningful[] = {'\r', '\n', 0x0C, 0xFF, 0x07, 0x1A, '\t', 0x00, ' ',
                                       ' ',  ' ',  0x16, 0xFA, 0x0D, 0x0A, 0x01, 0x11, 0x1B};
    const Geometry geometries[] = {Geometry::make(100, 6), Geometry::make(78, 1),
                                   Geometry::make(255, 20), Geometry::make(80, 0)};
    std::mt19937 rng(1990);
    TempDir dir{TempDir::Cwd::enter};
    int files = 0;
    for (const auto& g : geometries) {
        for (int round = 0; round < 60; ++round) {
            std::string stream;
            const std::size_t length = rng() % (round % 10 == 0 ? 20000 : 600);
            for (std::size_t i = 0; i < length; ++i) {
                auto roll = rng() % 100;
                if (roll < 20)
                    stream += static_cast<char>(meaningful[rng() % std::size(meaningful)]);
                else if (roll < 23)
                    stream += static_cast<char>(rng() % 256);
                else if (roll < 25)
                    stream += "\xFF" + std::string(1, static_cast<char>(1 + rng() % 0x1B));
                else
                    stream += static_cast<char>('a' + rng() % 26);
            }
            ReaderSettings s;
            s.buffer_bytes = round % 3 ? 1024 : 10240;
            LineArea loaded = testing::area_of_stream(stream, g, s);
            std::string name = "f" + std::to_string(files++) + ".txt";
            std::string file = saved(loaded, name);
            SCOPED_TRACE("width " + std::to_string(g.line_width) + " round " +
                         std::to_string(round));
            ASSERT_EQ(file.size() % 128, 0u);
            ASSERT_EQ(file.back(), '\x1A');
            auto back = testing::read_file(name, g, s);
            auto want = records_of(loaded);
            ASSERT_EQ(back.records.size(), want.size());
            for (std::size_t i = 0; i < want.size(); ++i) {
                ASSERT_EQ(describe(back.records[i], g), describe(want[i], g)) << "record " << i;
                ASSERT_EQ(back.records[i], want[i]) << "record " << i;
            }
            std::filesystem::remove(name);
        }
    }
}

}  // namespace
}  // namespace kalmir
