#pragma once
// MARQUETO SOURCE DEFINITION: choosing and opening the label source (a FOLIARK database,
// an editor labels file, a comma-delimited file or a pure ASCII file), with the fields,
// layout and record selection a database or comma-delimited file needs.
#include "foliark/database_messages.h"
#include "labels/print_run.h"
#include "labels/screen.h"

namespace marquet {

// The menu texts of the four kinds of source.
inline constexpr std::string_view source_kind_texts[] = {
    " FOLIARK database        ", " KALMIRE labels file     ", " WS comma delimited file ",
    " Pure ASCII labels file  "};

// Shows what opening a database has to say, on the label program's screen.
class ScreenDatabaseMessages : public DatabaseMessages {
  public:
    explicit ScreenDatabaseMessages(Screen& screen) : screen_(screen) {}
    void show(const DatabaseMessage& message) override;

  private:
    Screen& screen_;
};

// True when a source is open and ready; false when the user gave up (nothing is open).
bool define_source(PrintContext& context);

}  // namespace marquet
