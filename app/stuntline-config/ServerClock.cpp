/*
 * Gives the time as text, from the system clock in UTC when no clock file is named, otherwise from
 * the file's first line. The file is opened anew on each call, and its line is returned only after
 * its shape has been checked.
 */
#include "app/stuntline-config/ServerClock.h"

#include <cctype>
#include <ctime>
#include <fstream>

namespace {

// "2026-12-25/10:00:00": digits where the form has digits, its separators elsewhere.
bool wellFormed(const std::string& text) {
    static const std::string form = "dddd-dd-dd/dd:dd:dd";
    if (text.size() != form.size()) return false;
    // A 'd' in the form asks for a digit, anything else for that very character. The size check
    // above keeps text[i] in range.
    for (size_t i = 0; i < form.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (form[i] == 'd' ? !digit : text[i] != form[i]) return false;
    }
    return true;
}

std::string systemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d/%H:%M:%S", &utc);
    return text;
}

}  // namespace

std::optional<std::string> ServerClock::now(std::string& error) const {
    if (clockFile_.empty()) return systemNow();
    std::ifstream in(clockFile_);
    std::string line;
    if (!in || !std::getline(in, line)) {
        error = "cannot read the clock file " + clockFile_;
        return std::nullopt;
    }
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (!wellFormed(line)) {
        error = "the clock file " + clockFile_ + " holds no YYYY-MM-DD/HH:MM:SS time";
        return std::nullopt;
    }
    return line;
}
