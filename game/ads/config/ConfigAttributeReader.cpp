/*
 * Reads one element's attributes as text, flags and integers under the rules of the configuration
 * documents. The constructor builds an index sorted by name that points into the element, and
 * lookup searches it for the other reads. The reads that fill a target first check ok(), so one
 * failure recorded through fail turns the rest into no-ops, while find goes on answering.
 */
#include "game/ads/config/ConfigAttributeReader.h"

#include "game/ads/config/XmlElement.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace ZemAdSdk {

namespace {

using Attribute = std::pair<std::string_view, const std::string*>;

bool lessByName(const Attribute& a, const Attribute& b) { return a.first < b.first; }

// The white space a decimal integer may have around it.
bool isIntegerSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string quoted(std::string_view name) {
    std::string text(1, '"');
    text.append(name).push_back('"');
    return text;
}

}  // namespace

ConfigAttributeReader::ConfigAttributeReader(const XmlElement& element) {
    // The parser refuses duplicated names, so each name is there at most once.
    for (const auto& [name, value] : element.attributes) attributes_.emplace_back(name, &value);
    // lookup's binary search relies on this order and must use the same comparison.
    std::sort(attributes_.begin(), attributes_.end(), lessByName);
}

void ConfigAttributeReader::fail(std::string error) {
    // Keeps the first error only. The text must not be empty, since ok() takes an empty error for
    // success.
    if (ok()) error_ = std::move(error);
}

const std::string* ConfigAttributeReader::lookup(std::string_view name) const {
    // The null value in the probe is harmless because only names are compared. The search yields
    // the first name not less than the one asked for, hence the equality test that follows.
    const auto it = std::lower_bound(attributes_.begin(), attributes_.end(), Attribute{name, nullptr}, lessByName);
    return it != attributes_.end() && it->first == name ? it->second : nullptr;
}

std::optional<std::string> ConfigAttributeReader::find(std::string_view name) const {
    const std::string* value = lookup(name);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

std::optional<std::string> ConfigAttributeReader::required(std::string_view name) {
    if (!ok()) return std::nullopt;
    auto value = find(name);
    if (!value) fail("missing attribute " + quoted(name));
    return value;
}

void ConfigAttributeReader::required(std::string_view name, std::string& target) {
    if (auto value = required(name)) target = std::move(*value);
}

// The fallback is for an absent attribute only; one that is present but empty sets the target to
// empty text.
void ConfigAttributeReader::text(std::string_view name, std::string& target, std::string_view fallback) {
    if (!ok()) return;
    const std::string* value = lookup(name);
    target = value ? *value : std::string(fallback);
}

void ConfigAttributeReader::keep(std::string_view name, std::string& target) {
    if (!ok()) return;
    if (const std::string* value = lookup(name)) target = *value;
}

// The first name wins even when its value is empty; the error names both attributes.
void ConfigAttributeReader::textElse(std::string_view name, std::string_view fallbackName, std::string& target) {
    if (!ok()) return;
    if (const std::string* value = lookup(name)) {
        target = *value;
    } else if (const std::string* fallback = lookup(fallbackName)) {
        target = *fallback;
    } else {
        fail("missing attribute " + quoted(name) + " and its fallback " + quoted(fallbackName));
    }
}

void ConfigAttributeReader::flag(std::string_view name, bool& target, bool absent) {
    if (!ok()) return;
    const std::string* value = lookup(name);
    // "true" and "T" give true; "false", "1" and "yes" hold no t and give false.
    target = value ? hasLetter(*value, 't') : absent;
}

void ConfigAttributeReader::requiredFlag(std::string_view name, bool& target) {
    if (const auto value = required(name)) target = hasLetter(*value, 't');
}

std::optional<int> ConfigAttributeReader::integer(std::string_view name) {
    if (!ok()) return std::nullopt;
    const std::string* value = lookup(name);
    // Absent is 0, but present and blank is a failure, because parseInteger finds no digits in it.
    if (!value) return 0;
    const auto number = parseInteger(*value);
    if (!number) fail("attribute " + quoted(name) + " is not a decimal integer: " + quoted(*value));
    return number;
}

bool ConfigAttributeReader::hasLetter(std::string_view value, char letter) {
    // The cast to unsigned char matters: the C case functions are undefined for negative values
    // other than EOF.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return value.find(lower) != std::string_view::npos || value.find(upper) != std::string_view::npos;
}

// Accepts " +7 " as 7 but refuses "- 5", since white space is allowed only outside the sign.
std::optional<int> ConfigAttributeReader::parseInteger(std::string_view text) {
    while (!text.empty() && isIntegerSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isIntegerSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checked at each digit so that a long number cannot overflow the 64-bit value. The extra
        // 1 lets 2147483648 through for the sake of -2147483648.
        if (magnitude > std::int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Without a minus sign, 2147483648 passes the loop and is refused here.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace ZemAdSdk
