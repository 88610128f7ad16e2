/*
 * Tells the time from the system's clock, or from stoppedAt once Set has frozen it. LocalNow and
 * Advance go through Now, so a stopped clock holds for them too. Split turns a time stamp into
 * calendar fields, in local time or UTC.
 */
#include "platform/services/Calendar.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace ember::Calendar {
namespace {

constexpr double kStartOfYear1 = -62'135'596'800;
constexpr double kEndOfYear9999 = 253'402'300'799;
constexpr int kTmBaseYear = 1900;

std::atomic<double> stoppedAt = NAN;  ///< NaN while the clock runs.

DateTime Split(double timeStamp, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    // NaN counts as 0, and the limits keep the rounding and the conversion below in range.
    const double clamped = std::isnan(timeStamp) ? 0 : std::clamp(timeStamp, kStartOfYear1, kEndOfYear9999);
    const std::chrono::milliseconds time(std::llround(clamped * 1000));
    // Rounds down, not towards zero, so that milliseconds stay 0 to 999 before 1970 too: -0.25 s
    // is -250 ms, which gives second -1 and 750 ms.
    const auto whole = std::chrono::floor<std::chrono::seconds>(time);
    const std::time_t seconds = whole.count();
    std::tm parts{};
    convert(&seconds, &parts);
    return {.year = parts.tm_year + kTmBaseYear,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .millisecond = static_cast<int>((time - whole).count())};
}

}  // namespace

double Now() {
    // Read once into a local, so a Reset on another thread between test and return cannot let NaN
    // out.
    if (const double stopped = stoppedAt; !std::isnan(stopped))
        return stopped;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

DateTime LocalNow() {
    return Split(Now(), localtime_r);
}

DateTime ToUtc(double timeStamp) {
    return Split(timeStamp, gmtime_r);
}

void Set(double timeStamp) {
    stoppedAt = timeStamp;
}

void SetLocal(const DateTime& local) {
    std::tm parts{};
    parts.tm_year = local.year - kTmBaseYear;
    parts.tm_mon = local.month - 1;
    parts.tm_mday = local.day;
    parts.tm_hour = local.hour;
    parts.tm_min = local.minute;
    parts.tm_sec = local.second;
    // Lets mktime work out whether daylight saving time applies on that date.
    parts.tm_isdst = -1;
    Set(static_cast<double>(std::mktime(&parts)) + local.millisecond / 1000.0);
}

void Advance(double seconds) {
    Set(Now() + seconds);
}

void Reset() {
    stoppedAt = NAN;
}

}  // namespace ember::Calendar
