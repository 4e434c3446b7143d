#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct XmlElement;

namespace ZemAdSdk {

// The value rules of the configuration documents, over the attributes of one element. The first failing
// read (a missing required attribute, a bad integer) fails the reader; every read after it does nothing,
// so the document stops at that attribute and later fields keep their values.
class ConfigAttributeReader {
public:
    // Reads the attributes in place: the element must outlive the reader.
    explicit ConfigAttributeReader(const XmlElement& element);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    void fail(std::string error);

    // The attribute's value, or none when absent (never a failure).
    std::optional<std::string> find(std::string_view name) const;
    // Text, required: none (and the reader failed) when absent.
    std::optional<std::string> required(std::string_view name);
    void required(std::string_view name, std::string& target);
    // Text, default D.
    void text(std::string_view name, std::string& target, std::string_view fallback);
    // Text, keep: absent leaves the target alone.
    void keep(std::string_view name, std::string& target);
    // Text, else the attribute `fallbackName`, which must then be present.
    void textElse(std::string_view name, std::string_view fallbackName, std::string& target);
    // Flag with the letter test; `absent` when missing.
    void flag(std::string_view name, bool& target, bool absent);
    void requiredFlag(std::string_view name, bool& target);
    // Integer: absent gives 0; none (and the reader failed) when not a decimal 32-bit integer.
    std::optional<int> integer(std::string_view name);

    // The letter test of flags: true exactly when the value holds `letter` in either case.
    static bool hasLetter(std::string_view value, char letter);
    static std::optional<int> parseInteger(std::string_view text);

private:
    const std::string* lookup(std::string_view name) const;

    std::vector<std::pair<std::string_view, const std::string*>> attributes_;  // by name
    std::string error_;
};

}  // namespace ZemAdSdk
