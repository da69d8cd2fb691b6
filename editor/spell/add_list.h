#pragma once
// The user's add list "kalmir.add": the words the user has told the checker to accept, one
// a line in the editor's bytes (CR LF between lines). It is only ever appended to, and each
// word reaches the disk before the add is reported done.
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_files.h"

namespace kalmir::spell {

class AddList {
  public:
    struct Opened;

    AddList() = default;

    // Opens the add list of that DOS name for reading and writing, creating it empty when
    // it is missing, and reads its words.
    static Opened open(const platform::DosFileSystem& files, std::string_view dos_name);

    bool is_open() const { return file_.is_open(); }
    // Appends one word as a line of its own (after a line break, should the file end
    // without one) and commits it to the disk.
    platform::DosError append(std::string_view word);
    void close() { file_.close(); }

  private:
    platform::DosFile file_;
    bool ends_with_line_break_ = true;
};

struct AddList::Opened {
    platform::DosError error = platform::DosError::none;
    AddList list;
    bool created = false;            // the file was not there and has been made
    std::vector<std::string> words;  // the words of an existing list
};

// The words of an add list's bytes: one a line, blanks around them, empty lines and lines
// too long for a word left out.
std::vector<std::string> add_list_words(std::string_view bytes);

}  // namespace kalmir::spell
