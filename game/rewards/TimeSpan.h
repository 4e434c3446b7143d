#pragma once
#include <optional>
#include <string>
#include <string_view>

// A length of time read from "hours:minutes:seconds" text, as the time service and the reward's wait give it.
// Hours may pass 24, so a day-long wait reads as "24:0:0".
class TimeSpan {
public:
    TimeSpan() = default;
    static TimeSpan fromSeconds(double seconds) { return TimeSpan(seconds); }
    // None unless the text is three ":"-separated decimal fields, minutes and seconds below 60 (the seconds may
    // carry a fraction).
    static std::optional<TimeSpan> parse(std::string_view text);

    double totalSeconds() const { return seconds_; }
    TimeSpan operator-(const TimeSpan& other) const { return TimeSpan(seconds_ - other.seconds_); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    explicit TimeSpan(double seconds) : seconds_(seconds) {}
    double seconds_ = 0.0;
};
