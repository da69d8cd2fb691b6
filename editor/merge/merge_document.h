#pragma once
// The merge on the text of the file being edited: finding and reading the definition
// block, checking the flags and macros before anything is printed, and turning the text
// into one record's letter (flags filled, groups closed up, the label record written,
// .IF and .INCLUDE files put in). The merge run saves the text first and puts it back
// after every record.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/merge/merge_definition.h"
#include "editor/merge/merge_flags.h"
#include "editor/merge/merge_source.h"
#include "editor/text/record_index.h"
#include "platform/dos_files.h"

namespace kalmir {

struct Editor;

// Where a flag's value comes from.
struct FlagTarget {
    enum class Kind { force, field, keyin, date, time };
    Kind kind = Kind::field;
    int index = 0;       // of the force or the field
    std::string prompt;  // of a KEYIN flag
};
// A force equal to the name, a field equal to it, a force or field of which it is a prefix
// or which is a prefix of it, then KEYIN*, KEYIN prompt, DATE* and TIME*.
std::optional<FlagTarget> resolve_flag(const MergeDefinition& d, std::string_view name);

// A problem found in the text, with the line it concerns.
struct TextProblem {
    std::string_view message;
    std::optional<RecordIndex> line;
};

struct DefinitionBlock {
    RecordIndex begin;  // the Begin Mail Merge Definition line
    RecordIndex end;    // its End line, or the file's End record when there is none
};
std::optional<DefinitionBlock> find_definition_block(const Editor& ed);
std::vector<std::string> block_lines(const Editor& ed, const DefinitionBlock& block);

// The names of the flags in text order (all < flags, then all [ flags), outside the block.
std::vector<std::string> flag_names(const Editor& ed, const DefinitionBlock& block);

// The checks before the merge: flags, .IF, .INCLUDE and .LABEL. On success, the label
// file's name when the text has a .LABEL line.
struct TextCheck {
    std::optional<TextProblem> problem;
    std::optional<std::string> label_file;
    RecordIndex label_line;
};
TextCheck check_text(const Editor& ed, const DefinitionBlock& block, const MergeDefinition& d);

// What the merge of one record needs from the run: values for the flags that ask, and a
// look at the keys between flags.
class MergeHost {
  public:
    virtual ~MergeHost() = default;
    // The value typed for a KEYIN flag.
    virtual std::string keyin(std::string_view prompt) = 0;
    virtual std::string date_text() = 0;
    virtual std::string time_text() = 0;
    // False when the user chose to stop filling this record (skip or abort).
    virtual bool keep_going() = 0;
};

// Turns the text into the letter for `record` (one value per field of `d`). Writes the
// label record to `labels` when open. False when the host stopped the filling.
bool merge_record(Editor& ed, const MergeDefinition& d, const MergeRecord& record, MergeHost& host,
                  platform::DosFile* labels);

// Lines put into the current file before `at`: the file table and the marked area follow.
void account_inserted(Editor& ed, RecordIndex at, std::size_t count);

// A .match passes when the named field's value begins with its string (case ignored).
bool record_matches(const MergeDefinition& d, const MergeRecord& record);

// The label file record of the lines from `first` to before `last`: each non-empty line
// from its first non-blank, in double quotes, separated by commas, ended by CR LF.
std::string label_record(const std::vector<std::string>& lines);

}  // namespace kalmir
