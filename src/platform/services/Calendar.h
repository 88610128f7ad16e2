#pragma once

namespace ember {

struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const DateTime&) const = default;
};

/// The wall clock. A time stamp counts seconds from 1970-01-01 00:00:00 UTC.
namespace Calendar {

double Now();
DateTime LocalNow();
/// Time stamps outside the years 1 to 9999 are clamped to them.
DateTime ToUtc(double timeStamp);

/// For tests: stops the clock at this time.
void Set(double timeStamp);
void SetLocal(const DateTime& local);
/// For tests: stops the clock this many seconds from now.
void Advance(double seconds);
/// Follows the system's clock again.
void Reset();

}  // namespace Calendar
}  // namespace ember
