/*
 * Turns "hours:minutes:seconds" text into a number of seconds. The text is cut at its colons and
 * each field goes through a strict digit reader; one bad field refuses the whole text.
 */
#include "game/rewards/TimeSpan.h"

#include <charconv>
#include <vector>

namespace {

// The pieces are views into the caller's text and must not outlive it.
std::vector<std::string_view> fields(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', start)) {
        parts.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<long long> wholeNumber(std::string_view text) {
    long long value = 0;
    // Nine digits give at most 999999999, so the value cannot overflow. The first-character test
    // refuses the minus sign that from_chars would accept.
    if (text.empty() || text.size() > 9 || text.front() < '0' || text.front() > '9') return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Seconds with an optional fraction: "07" or "07.25", never a sign or an exponent.
std::optional<double> seconds(std::string_view text) {
    const size_t dot = text.find('.');
    // Without a dot the length is npos, which takes the whole text.
    const auto whole = wholeNumber(text.substr(0, dot));
    if (!whole) return std::nullopt;
    if (dot == std::string_view::npos) return static_cast<double>(*whole);
    const auto fraction = wholeNumber(text.substr(dot + 1));
    if (!fraction) return std::nullopt;
    const std::string_view digits = text.substr(dot + 1);
    double scale = 1.0;
    // The scale counts the digits, leading zeros included: "07.25" gives 7 + 25 / 100 = 7.25, and
    // "07.05" gives 7 + 5 / 100 = 7.05.
    for (size_t i = 0; i < digits.size(); ++i) scale *= 10.0;
    return static_cast<double>(*whole) + static_cast<double>(*fraction) / scale;
}

}  // namespace

std::optional<TimeSpan> TimeSpan::parse(std::string_view text) {
    const auto parts = fields(text);
    if (parts.size() != 3) return std::nullopt;
    const auto hours = wholeNumber(parts[0]);
    const auto minutes = wholeNumber(parts[1]);
    const auto secs = seconds(parts[2]);
    if (!hours || !minutes || !secs || *minutes >= 60 || *secs >= 60.0) return std::nullopt;
    // For example, "1:02:03.5" gives 3600 + 120 + 3.5 = 3723.5.
    return TimeSpan(static_cast<double>(*hours) * 3600.0 + static_cast<double>(*minutes) * 60.0 + *secs);
}
