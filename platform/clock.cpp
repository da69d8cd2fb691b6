/*
 * Supplies the date and time as a DosDateTime, taken from the KALMIR_CLOCK environment variable
 * when it parses and from local time otherwise. It also provides a blocking sleep.
 */
#include "platform/clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace platform {

int weekday_of(int year, int month, int day) {
    // Sakamoto's method
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as months of the previous year, which is what the offsets in t
    // assume.
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + t[(month - 1) % 12] + day) % 7;
}

DosDateTime SystemClock::now() {
    DosDateTime d;
    if (const char* fixed = std::getenv("KALMIR_CLOCK")) {
        // Only the date must parse. Missing time fields keep their default of 0, and hundredths
        // stays 0, so a fixed clock repeats exactly.
        if (std::sscanf(fixed, "%d-%d-%d %d:%d:%d", &d.year, &d.month, &d.day, &d.hour, &d.minute,
                        &d.second) >= 3) {
            d.weekday = weekday_of(d.year, d.month, d.day);
            return d;
        }
    }
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.weekday = tm.tm_wday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Hundredths within the current second: a millisecond count ending in 987 gives 98.
    d.hundredths = static_cast<int>((ms / 10) % 100);
    return d;
}

void SystemClock::sleep(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace platform
