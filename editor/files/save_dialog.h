#pragma once
// The save's questions and progress messages on the message line, for the file-name panel.
#include "editor/files/save_file.h"

namespace kalmir {

class MessageLineSaveDialog : public SaveDialog {
  public:
    explicit MessageLineSaveDialog(Editor& ed) : ed_(ed) {}
    // Waits for Y or N (by keyboard position); other keys are ignored.
    bool ask(SaveQuestion question) override;
    void show(std::string_view message) override;
    void beep() override;

  private:
    Editor& ed_;
};

}  // namespace kalmir
