#pragma once
#include <optional>
#include <string>

// The time service's answer, "YYYY-MM-DD/HH:MM:SS" in UTC: the system clock, or the line a clock file holds,
// so a test can move the server's clock by rewriting the file.
class ServerClock {
public:
    explicit ServerClock(std::string clockFile) : clockFile_(std::move(clockFile)) {}

    // None, with `error`, when the clock file is unreadable or holds no time in that form.
    std::optional<std::string> now(std::string& error) const;

private:
    std::string clockFile_;
};
