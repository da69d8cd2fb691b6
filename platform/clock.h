#pragma once
// Date, time and pauses. Tests use a fixed clock so that stamps and screens repeat.
#include <chrono>
#include <cstdint>

namespace platform {

struct DosDateTime {
    int year = 1980;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int weekday = 2;  // 0 Sunday .. 6 Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredths = 0;
    friend bool operator==(const DosDateTime&, const DosDateTime&) = default;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DosDateTime now() = 0;
    virtual void sleep(std::chrono::milliseconds duration) = 0;
};

// The local time of the machine. KALMIR_CLOCK="YYYY-MM-DD HH:MM:SS" fixes it (for tests).
class SystemClock : public Clock {
  public:
    DosDateTime now() override;
    void sleep(std::chrono::milliseconds duration) override;
};

// Always the same moment; sleeping returns at once.
class FixedClock : public Clock {
  public:
    explicit FixedClock(DosDateTime when) : when_(when) {}
    DosDateTime now() override { return when_; }
    void sleep(std::chrono::milliseconds) override {}

  private:
    DosDateTime when_;
};

// The weekday of a date (0 Sunday).
int weekday_of(int year, int month, int day);

}  // namespace platform
