/*
 * Builds the values that need more than a one-line constructor and converts scalar text to numbers
 * and booleans on demand. A conversion that does not fit gives nullopt rather than a default, so
 * the caller decides what to do. Map entries stay in a vector in insertion order, and lookups scan
 * it.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Nine significant digits are enough to restore a float: 0.5f gives "0.5" and 0.1f gives
// "0.100000001". A double is rounded to the same nine digits.
std::string shortest(double d) {
    std::ostringstream out;
    out.precision(9);
    out << d;
    return out.str();
}

}  // namespace

Value::Value(float f) : kind_(Kind::Scalar), text_(shortest(f)) {}
Value::Value(double d) : kind_(Kind::Scalar), text_(shortest(d)) {}

Value Value::list(std::vector<Value> items) {
    Value v;
    v.kind_ = Kind::List;
    v.items_ = std::move(items);
    return v;
}

Value Value::map(std::vector<Entry> entries) {
    Value v;
    v.kind_ = Kind::Map;
    v.entries_ = std::move(entries);
    return v;
}

std::optional<long long> Value::asInteger() const {
    if (kind_ != Kind::Scalar || text_.empty()) return std::nullopt;
    // strtoll sets errno on overflow but does not clear it on success, so an old error has to be
    // wiped first.
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(text_.c_str(), &end, 10);
    if (errno == 0 && *end == '\0') return n;
    // "3.0" is an integer too; "3.5" is not.
    const auto d = asNumber();
    // Reached by text such as "1e3", where strtoll stops at the e and asNumber gives 1000. The
    // bound keeps the cast within long long, whose limit is about 9.22e18.
    if (d && std::floor(*d) == *d && std::abs(*d) < 9.0e18) return static_cast<long long>(*d);
    return std::nullopt;
}

std::optional<double> Value::asNumber() const {
    if (kind_ != Kind::Scalar || text_.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double d = std::strtod(text_.c_str(), &end);
    // Refuses trailing characters ("3px"), out-of-range numbers, and the words "inf" and "nan",
    // which strtod would accept.
    if (errno != 0 || *end != '\0' || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<bool> Value::asBool() const {
    if (kind_ != Kind::Scalar) return std::nullopt;
    if (text_ == "true" || text_ == "True" || text_ == "1") return true;
    if (text_ == "false" || text_ == "False" || text_ == "0") return false;
    return std::nullopt;
}

const Value* Value::find(const std::string& key) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
}

// Turns a value of another kind into a map. An existing key keeps its place and takes the new
// value, so set adds no duplicates.
void Value::set(std::string key, Value value) {
    kind_ = Kind::Map;
    for (auto& [k, v] : entries_) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

std::string Value::describe() const {
    switch (kind_) {
        case Kind::Null: return "nothing";
        case Kind::Scalar: return "'" + text_ + "'";
        case Kind::List: return "a list";
        case Kind::Map: return "a map";
    }
    return "";
}
