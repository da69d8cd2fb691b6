#pragma once
// The few messages that opening a database shows on the label program's screen. The
// database only says what to show and where; the screen layer draws it.
#include <string_view>

namespace marquet {

struct DatabaseMessage {
    int row = 24;
    int column = 0;
    std::string_view text;
    bool clear_row_first = false;  // the whole row is blanked before the text is drawn
    bool intense = true;           // drawn in the intensified attribute
};

inline constexpr DatabaseMessage header_not_opened_message{
    24, 20, "Cannot access database.HDR file", true, true};
inline constexpr DatabaseMessage index_memory_message{24, 31, "Not enough RAM", true, true};
inline constexpr DatabaseMessage index_not_opened_message{24, 20, "Can't get the index", true,
                                                          true};
// The row is not cleared first: it is shown over whatever row 24 holds.
inline constexpr DatabaseMessage data_not_opened_message{24, 20, "Cannot access the database",
                                                         false, true};

// Receives the messages of a database being opened (the screen layer implements it).
class DatabaseMessages {
  public:
    virtual ~DatabaseMessages() = default;
    virtual void show(const DatabaseMessage& message) = 0;
};

// Shows nothing: for callers without a screen (tests, tools, the fuzzers).
class SilentDatabaseMessages : public DatabaseMessages {
  public:
    void show(const DatabaseMessage&) override {}
};

}  // namespace marquet
