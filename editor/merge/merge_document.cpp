/*
 * Turns the text of the file being edited into the letter for one merge record, and checks that
 * text before the merge. merge_record deletes the definition block. It then repeats rounds of
 * fill_flags, write_label and run_macros until no .IF or .INCLUDE file is put in, or 32 rounds
 * pass. fill_flags handles each .GROUP's flags and then the rest, [ flags before < flags. Every
 * edit goes through the shared Editor, so line indexes held across calls (group ends, search
 * positions) are adjusted by hand after each delete, insert or reformat. check_text runs the same
 * flag and macro parsing over the text and reports the first problem before anything is filled.
 */
#include "editor/merge/merge_document.h"

#include <algorithm>
#include <cctype>

#include "editor/files/loader.h"
#include "editor/merge/merge_messages.h"
#include "editor/state/commands.h"
#include "editor/state/editor.h"
#include "editor/state/line_ops.h"
#include "editor/text/line_record.h"

namespace kalmir {
namespace {

// The row of the window on which the line of a flag or a faulty line is shown.
constexpr int shown_row = 10;
// Rounds of .IF and .INCLUDE files put in for one record: a file that includes itself
// stops here instead of filling the memory.
constexpr int max_include_rounds = 32;
// Flags filled of one kind in one pass: a value that holds a flag again cannot keep a
// reformatted line filling for ever.
constexpr int max_fills = 20000;

// The text part of a record as an owned std::string, so it stays usable while the line itself is
// rewritten.
std::string text_of(const Editor& ed, RecordIndex r) {
    return std::string(ed.lines[r].text_view());
}

// Special lines are skipped by every scan in this file.
bool is_text_line(const Editor& ed, RecordIndex r) {
    return !ed.lines[r].is_special();
}

// Writes `text` into a line, cut to the line's width. Printer markers after `from` move by
// `shift` columns; those inside the replaced columns go.
void rewrite_line(Editor& ed, RecordIndex r, std::string_view text, std::size_t from,
                  std::size_t replaced, std::ptrdiff_t shift) {
    save_line(ed, r);
    RecordView v = ed.lines[r];
    std::vector<PrinterMarker> markers;
    for (int i = 0; i < v.marker_count(); ++i) {
        PrinterMarker m = v.marker(i);
        // Marker columns count from 1 while `from` is a 0-based index, so the replaced characters
        // sit at columns from+1 to from+replaced. Example: a flag at index 4 of length 6 covers
        // columns 5 to 10. With a 10-character value the shift is +4, and a marker at column 12
        // moves to 16.
        const auto col = static_cast<std::size_t>(m.column);  // from 1
        if (col > from && col <= from + replaced) continue;
        if (col > from + replaced) {
            const auto moved = static_cast<std::ptrdiff_t>(col) + shift;
            // A marker pushed past the line's width, or before column 1 by a negative shift, is
            // dropped.
            if (moved < 1 || moved > static_cast<std::ptrdiff_t>(v.text().size())) continue;
            m.column = static_cast<std::uint8_t>(moved);
        }
        markers.push_back(m);
    }
    make_blank(v);
    // Characters past the line's fixed width are not copied, so a value that lengthens a full line
    // loses the line's tail.
    for (std::size_t i = 0; i < text.size() && i < v.text().size(); ++i)
        v.text()[i] = static_cast<std::uint8_t>(text[i]);
    // The bytes were written directly, so the stored text length is worked out again before the
    // markers go back.
    recompute_text_length(v);
    for (const PrinterMarker& m : markers)
        add_marker(v, m);
    ed.cur().modified = true;
}

// Lines put in after `after` from a file; how many.
std::size_t insert_file_after(Editor& ed, RecordIndex after, const std::string& name) {
    LoadRequest req;
    req.name = name;
    req.mode = LoadMode::insert;
    // The file goes in just after `after`, and room_records caps it at the records still free.
    // account_inserted then moves the file's end, the marked area and later files by the count,
    // which is 0 when nothing was loaded.
    req.insert_at = after + 1;
    req.room_records = ed.lines.free_records();
    const LoadResult r = load_file(ed, req);
    account_inserted(ed, req.insert_at, r.records);
    return r.records;
}

// A flag with the record it was found on; flag.at indexes that record's text.
struct FoundFlag {
    RecordIndex line;
    Flag flag;
};

// The next flag of a kind from (line, column) up to before `stop`.
std::optional<FoundFlag> next_flag(const Editor& ed, char open, RecordIndex line,
                                   std::size_t column, RecordIndex stop) {
    // Only the first line is searched from `column`. The loop's increment resets it to 0, so every
    // later line is searched from its start.
    for (RecordIndex r = line; r < stop; ++r, column = 0) {
        if (!is_text_line(ed, r)) continue;
        if (auto f = find_flag(ed.lines[r].text_view(), open, column)) return FoundFlag{r, *f};
    }
    return std::nullopt;
}

// The first line from `from` holding the macro, before `stop`.
std::optional<RecordIndex> macro_line(const Editor& ed, Macro m, RecordIndex from,
                                      RecordIndex stop) {
    for (RecordIndex r = from; r < stop; ++r)
        if (is_text_line(ed, r) && find_macro(ed.lines[r].text_view(), m)) return r;
    return std::nullopt;
}

std::string value_for(const MergeDefinition& d, const MergeRecord& record, const Flag& flag,
                      MergeHost& host) {
    // A name resolve_flag does not know gives an empty value here rather than an error; check_text
    // reports such names before the merge.
    const auto target = resolve_flag(d, flag.name);
    if (!target) return {};
    switch (target->kind) {
        case FlagTarget::Kind::force:
            return d.forces[static_cast<std::size_t>(target->index)].text;
        case FlagTarget::Kind::field: {
            const auto i = static_cast<std::size_t>(target->index);
            // A record with fewer values than the definition has fields gives the missing fields
            // as empty.
            return i < record.size() ? record[i] : std::string();
        }
        case FlagTarget::Kind::keyin:
            // The host is asked on every call, so a KEYIN flag met twice asks twice.
            return host.keyin(target->prompt);
        case FlagTarget::Kind::date:
            return host.date_text();
        case FlagTarget::Kind::time:
            return host.time_text();
    }
    return {};
}

// What is done after a value went in: the line or the paragraph reformatted (and
// justified), with the cursor on the line, as the keys Alt U, Alt L, Alt R (J) or Ctrl R
// (J) do it.
void apply_format(Editor& ed, RecordIndex line, FlagFormat format) {
    if (format == FlagFormat::none) return;
    // The flag's line is brought onto the shown row so the cursor stands on it when the format
    // commands run.
    ed.cur().show_line_on_row(line, shown_row);
    switch (format) {
        case FlagFormat::line:
        case FlagFormat::line_justified:
            // Unmarking before marking keeps an earlier mark from joining this line's area.
            // Unmarking afterwards leaves no mark for the next flag.
            run_command(ed, "unmark");
            run_command(ed, "mark_lines");
            run_command(ed, format == FlagFormat::line ? "reformat_marked" : "justify_marked");
            run_command(ed, "unmark");
            break;
        case FlagFormat::paragraph:
            run_command(ed, "reformat_paragraph");
            break;
        case FlagFormat::paragraph_justified:
            run_command(ed, "justify_paragraph");
            break;
        case FlagFormat::none:
            break;
    }
}

// The group the flags of one pass belong to.
struct Group {
    RecordIndex begin;        // the .GROUP line
    RecordIndex end;          // the .EGROUP line, or the file's End record
    bool keep_lines = false;  // R: emptied lines move to the end of the group
};

// Fills the flags of one kind up to the group's end (or the text's end). A flag line of
// the group that becomes empty is deleted, or moved to just before .EGROUP. False when
// the host stopped.
bool fill_kind(Editor& ed, const MergeDefinition& d, const MergeRecord& record, MergeHost& host,
               char open, std::optional<Group>& group) {
    // Scans start after the file's `first` record, as every scan in this file does.
    RecordIndex line = ed.cur().first + 1;
    std::size_t column = 0;
    for (int fills = 0; fills < max_fills; ++fills) {
        // The stop is read again on every pass, because deletes, inserted blank lines and
        // reformats move both the group's end and the file's end.
        const RecordIndex stop = group ? group->end : ed.cur().end;
        const auto found = next_flag(ed, open, line, column, stop);
        if (!found) return true;
        // The host is asked only when a flag is found, before its value is fetched.
        if (!host.keep_going()) return false;
        const Flag& flag = found->flag;
        ed.cur().show_line_on_row(found->line, shown_row);
        // For a [ flag the value is cut or padded to the flag's own length, so the shift passed to
        // rewrite_line is 0. For a < flag the line grows or shrinks by the difference.
        const std::string value = flag_replacement(
            flag, prepare_value(value_for(d, record, flag, host), flag.fixed_width));
        std::string text = text_of(ed, found->line);
        text.replace(flag.at, flag.length, value);
        rewrite_line(
            ed, found->line, text, flag.at, flag.length,
            static_cast<std::ptrdiff_t>(value.size()) - static_cast<std::ptrdiff_t>(flag.length));
        line = found->line;
        // The search goes on after the value just put in, so flag text inside a value is not
        // filled again on this line, unless a reformat below resets the column.
        column = flag.at + value.size();
        // Only lines strictly between .GROUP and .EGROUP count, so the macro lines themselves are
        // never deleted here.
        const bool in_group = group && found->line > group->begin && found->line < group->end;
        if (in_group && ed.lines[found->line].text_length() == 0) {
            delete_line(ed, found->line);
            group->end -= 1;
            if (group->keep_lines) {
                insert_line_below(ed, group->end - 1);
                group->end += 1;
            }
            // The following line now has this index, so it is searched from column 0.
            column = 0;
            continue;
        }
        if (flag.format != FlagFormat::none) {
            // A reformat can join or split lines, so the change in the file's record count is
            // added to the group's end to keep it on .EGROUP.
            const std::size_t before = ed.cur().record_count();
            apply_format(ed, found->line, flag.format);
            if (group)
                group->end += static_cast<std::ptrdiff_t>(ed.cur().record_count()) -
                              static_cast<std::ptrdiff_t>(before);
            // The reformatted line's text has moved, so the search starts again at the line's
            // start.
            column = 0;
        }
    }
    return true;
}

// Fills every flag: group by group, then the rest. False when the host stopped.
bool fill_flags(Editor& ed, const MergeDefinition& d, const MergeRecord& record, MergeHost& host) {
    // Each pass handles the first .GROUP left in the text and deletes its macro lines, so the next
    // pass finds the next group. When none is left, the remaining flags of the whole text are
    // filled and the loop ends.
    while (true) {
        const FileState& f = ed.cur();
        std::optional<Group> group;
        if (auto g = macro_line(ed, Macro::group, f.first + 1, f.end)) {
            const auto e = macro_line(ed, Macro::end_group, *g + 1, f.end);
            // Without a .EGROUP the group runs to the file's end, and R cannot apply.
            group = Group{*g, e.value_or(f.end), e && group_keeps_lines(ed.lines[*e].text_view())};
        }
        // Within each group, [ flags are filled before < flags.
        if (!fill_kind(ed, d, record, host, '[', group)) return false;
        if (!fill_kind(ed, d, record, host, '<', group)) return false;
        if (!group) return true;
        // .EGROUP is deleted first, so the .GROUP index above it is still right when that line
        // goes.
        if (group->end != ed.cur().end) delete_line(ed, group->end);
        delete_line(ed, group->begin);
    }
}

void write_label(Editor& ed, platform::DosFile* labels) {
    const FileState& f = ed.cur();
    // Only the first .LABEL and the first .ELABEL after it are used. Without both, nothing is
    // written and the lines stay.
    const auto begin = macro_line(ed, Macro::label, f.first + 1, f.end);
    if (!begin) return;
    const auto end = macro_line(ed, Macro::end_label, *begin + 1, f.end);
    if (!end) return;
    std::vector<std::string> lines;
    // The lines between the macros stay in the letter; special lines among them are left out of
    // the record.
    for (RecordIndex r = *begin + 1; r < *end; ++r)
        if (is_text_line(ed, r)) lines.push_back(text_of(ed, r));
    // A null or closed label file only skips the write; the two macro lines are deleted either
    // way.
    if (labels != nullptr && labels->is_open()) {
        const std::string rec = label_record(lines);
        (void)labels->write(
            std::span(reinterpret_cast<const std::uint8_t*>(rec.data()), rec.size()));
    }
    // .ELABEL goes first so the .LABEL index stays valid.
    delete_line(ed, *end);
    delete_line(ed, *begin);
}

// Every .IF, then every .INCLUDE: the file put in when it applies, the macro line deleted.
// Lines put in are left for the next round. True when a file was put in.
bool run_macros(Editor& ed, const MergeDefinition& d, const MergeRecord& record,
                bool insert_files) {
    bool inserted = false;
    // Every .IF line is handled before any .INCLUDE line.
    for (const Macro m : {Macro::if_file, Macro::include}) {
        RecordIndex from = ed.cur().first + 1;
        while (const auto line = macro_line(ed, m, from, ed.cur().end)) {
            const std::string text = text_of(ed, *line);
            // The macro text starts at its period, so anything before the macro on the same line
            // is ignored.
            const std::string_view macro_text = std::string_view(text).substr(*find_macro(text, m));
            std::optional<std::string> file;
            if (m == Macro::include) {
                file = read_include(macro_text);
            } else if (const auto macro = read_if(macro_text)) {
                // A field name the definition lacks, or a record too short, gives an empty value.
                // if_agrees then agrees with any string, so the file goes in.
                const int field = find_field(d.fields, macro->field);
                const std::string value =
                    field >= 0 && static_cast<std::size_t>(field) < record.size()
                        ? std::string(trim_blanks(record[static_cast<std::size_t>(field)]))
                        : std::string();
                if (if_agrees(value, macro->text)) file = macro->fspec;
            }
            std::size_t added = 0;
            // On the last round insert_files is false: the macro line is still deleted, but no
            // file goes in.
            if (file && insert_files) added = insert_file_after(ed, *line, *file);
            inserted |= added > 0;
            delete_line(ed, *line);
            from = *line + static_cast<std::ptrdiff_t>(added);
        }
    }
    return inserted;
}

}  // namespace

std::optional<FlagTarget> resolve_flag(const MergeDefinition& d, std::string_view name) {
    using K = FlagTarget::Kind;
    // Exact names win over prefixes, and at each step forces win over fields.
    for (std::size_t i = 0; i < d.forces.size(); ++i)
        if (same_name(d.forces[i].name, name)) return FlagTarget{K::force, static_cast<int>(i), {}};
    for (std::size_t i = 0; i < d.fields.size(); ++i)
        if (same_name(d.fields[i], name)) return FlagTarget{K::field, static_cast<int>(i), {}};
    for (std::size_t i = 0; i < d.forces.size(); ++i)
        if (prefix_names(d.forces[i].name, name))
            return FlagTarget{K::force, static_cast<int>(i), {}};
    for (std::size_t i = 0; i < d.fields.size(); ++i)
        if (prefix_names(d.fields[i], name)) return FlagTarget{K::field, static_cast<int>(i), {}};
    const std::string upper = [&] {
        std::string u(name);
        for (char& c : u)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return u;
    }();
    // Keywords are compared in upper case. A KEYIN prompt keeps its own case and is cut to 70
    // characters after "KEYIN ".
    if (upper == "KEYIN*") return FlagTarget{K::keyin, 0, std::string(merge_message::keyin_prompt)};
    if (upper.starts_with("KEYIN "))
        return FlagTarget{K::keyin, 0, std::string(name.substr(6, 70))};
    if (upper == "DATE*") return FlagTarget{K::date, 0, {}};
    if (upper == "TIME*") return FlagTarget{K::time, 0, {}};
    return std::nullopt;
}

std::optional<DefinitionBlock> find_definition_block(const Editor& ed) {
    const FileState& f = ed.cur();
    // Only the first Begin line counts. Its end is the first End line after it, or f.end when
    // there is none.
    for (RecordIndex r = f.first + 1; r < f.end; ++r) {
        if (ed.lines[r].type() != SpecialLineType::begin_mail_merge) continue;
        RecordIndex e = r + 1;
        while (e < f.end && ed.lines[e].type() != SpecialLineType::end_mail_merge)
            ++e;
        return DefinitionBlock{r, e};
    }
    return std::nullopt;
}

std::vector<std::string> block_lines(const Editor& ed, const DefinitionBlock& block) {
    std::vector<std::string> out;
    for (RecordIndex r = block.begin + 1; r < block.end; ++r)
        out.push_back(is_text_line(ed, r) ? text_of(ed, r) : std::string());
    return out;
}

std::vector<std::string> flag_names(const Editor& ed, const DefinitionBlock& block) {
    std::vector<std::string> names;
    const FileState& f = ed.cur();
    // < flags are listed before [ flags; check_text and fill_kind use the opposite order.
    for (const char open : {'<', '['}) {
        for (RecordIndex r = f.first + 1; r < f.end; ++r) {
            // The block, both its end lines included, and special lines are skipped. A name used
            // twice is listed twice.
            if ((r >= block.begin && r <= block.end) || !is_text_line(ed, r)) continue;
            const std::string_view text = ed.lines[r].text_view();
            for (auto flag = find_flag(text, open); flag;
                 flag = find_flag(text, open, flag->at + flag->length))
                names.push_back(flag->name);
        }
    }
    return names;
}

TextCheck check_text(const Editor& ed, const DefinitionBlock& block, const MergeDefinition& d) {
    TextCheck out;
    const FileState& f = ed.cur();
    // True for a line to skip: inside the block, on its Begin or End line, or special.
    auto outside = [&](RecordIndex r) {
        return (r >= block.begin && r <= block.end) || !is_text_line(ed, r);
    };
    // Only the first problem is returned. The checks run in this order: flags, the no-flag case,
    // .IF, .INCLUDE, then .LABEL.
    auto fail = [&](std::string_view message, RecordIndex r) {
        out.problem = TextProblem{message, r};
        return out;
    };
    bool any_flag = false;
    for (const char open : {'[', '<'}) {
        for (RecordIndex r = f.first + 1; r < f.end; ++r) {
            if (outside(r)) continue;
            const std::string_view text = ed.lines[r].text_view();
            for (auto flag = find_flag(text, open); flag;
                 flag = find_flag(text, open, flag->at + flag->length)) {
                any_flag = true;
                if (!resolve_flag(d, flag->name)) return fail(merge_message::unknown_name, r);
                // flag->at + 1 is the period's column counted from 1. Example: with the left
                // margin at 5, a flag whose period is at index 3 (column 4) fails.
                if (static_cast<int>(flag->at) + 1 < ed.margins.left.value)
                    return fail(merge_message::outside_margin, r);
            }
        }
    }
    if (!any_flag) {
        out.problem = TextProblem{merge_message::no_flags, std::nullopt};
        return out;
    }
    // A name that find returns but that is a directory does not count as an existing file.
    auto exists = [&](const std::string& name) {
        const auto found = ed.sys.files.find(name);
        return found && !(found.value.attributes & platform::dos_attr::directory);
    };
    for (RecordIndex r = f.first + 1; r < f.end; ++r) {
        if (outside(r)) continue;
        const std::string text = text_of(ed, r);
        const auto at = find_macro(text, Macro::if_file);
        if (!at) continue;
        const auto macro = read_if(std::string_view(text).substr(*at));
        if (!macro) return fail(merge_message::bad_if, r);
        if (find_field(d.fields, macro->field) < 0) return fail(merge_message::unknown_name, r);
        if (!exists(macro->fspec)) return fail(merge_message::bad_file, r);
    }
    for (RecordIndex r = f.first + 1; r < f.end; ++r) {
        if (outside(r)) continue;
        const std::string text = text_of(ed, r);
        const auto at = find_macro(text, Macro::include);
        if (!at) continue;
        const auto name = read_include(std::string_view(text).substr(*at));
        if (!name) return fail(merge_message::bad_include, r);
        if (!exists(*name)) return fail(merge_message::bad_file, r);
    }
    for (RecordIndex r = f.first + 1; r < f.end; ++r) {
        if (outside(r)) continue;
        const std::string text = text_of(ed, r);
        const auto at = find_macro(text, Macro::label);
        if (!at) continue;
        // The +6 steps past the six characters of ".label"; the label file is the first word after
        // them.
        const std::string_view rest = trim_blanks(std::string_view(text).substr(*at + 6));
        out.label_file = std::string(rest.substr(0, rest.find(' ')));
        out.label_line = r;
        // label_file and label_line are set before these checks, so they are present even when a
        // problem is returned.
        if (out.label_file->empty()) return fail(merge_message::cannot_open_label, r);
        if (!macro_line(ed, Macro::end_label, r + 1, f.end))
            return fail(merge_message::no_elabel, r);
        // Only the first .LABEL line is checked.
        break;
    }
    return out;
}

bool merge_record(Editor& ed, const MergeDefinition& d, const MergeRecord& record, MergeHost& host,
                  platform::DosFile* labels) {
    if (const auto block = find_definition_block(ed)) {
        // When the block has no End line, its end is the file's End record, which is kept.
        const RecordIndex last = block->end == ed.cur().end ? block->end - 1 : block->end;
        // Deleting from the bottom up keeps the indexes of the lines still to delete valid.
        for (RecordIndex r = last; r >= block->begin; --r)
            delete_line(ed, r);
    }
    for (int round = 0; round < max_include_rounds; ++round) {
        // A stop by the host returns at once and leaves the text partly filled.
        if (!fill_flags(ed, d, record, host)) return false;
        write_label(ed, labels);
        // Files put in may hold flags, labels and macros of their own, which the next round fills.
        // The rounds stop as soon as a round puts no file in.
        if (!run_macros(ed, d, record, round + 1 < max_include_rounds)) break;
    }
    return true;
}

void account_inserted(Editor& ed, RecordIndex at, std::size_t count) {
    FileState& f = ed.cur();
    const auto added = static_cast<std::ptrdiff_t>(count);
    // The mark is told once per line, each time at the same index, as if the lines went in one by
    // one at `at`.
    for (std::ptrdiff_t i = 0; i < added; ++i)
        ed.mark.record_inserted(at);
    f.end += added;
    // Files after the current one in the file table shift by the same count.
    ed.files.shift_after(ed.files.current, added);
    // Nothing inserted leaves the modified state as it was.
    if (added > 0) f.modified = true;
}

bool record_matches(const MergeDefinition& d, const MergeRecord& record) {
    // Every match must pass, so with no matches every record passes. A match whose field index is
    // negative or past the record's end fails the record.
    for (const NamedString& m : d.matches) {
        const auto i = static_cast<std::size_t>(m.field);
        if (m.field < 0 || i >= record.size()) return false;
        if (!match_accepts(trim_blanks(record[i]), m.text)) return false;
    }
    return true;
}

std::string label_record(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        // Example: {"  Ann", "", "5 Main St"} gives "Ann","5 Main St" followed by CR LF. An empty
        // list gives CR LF alone.
        const std::string_view text = trim_blanks(line);
        if (text.empty()) continue;
        if (!out.empty()) out += ',';
        out += '"';
        out += text;
        out += '"';
    }
    return out + "\r\n";
}

}  // namespace kalmir
