#pragma once
// Keeps the standard error stream shut for a while, so that what a library writes there
// (warnings about its own data files) does not land on the full-screen display.
namespace platform {

// While it lives, writes to the standard error stream go nowhere; the stream comes back
// when it ends.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace platform
