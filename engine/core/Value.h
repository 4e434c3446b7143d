#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A loosely typed tree: what a scene file says of a field, a callback's argument, or a message's argument.
// Scalars keep their text; readers convert on demand and say when they cannot.
class Value {
public:
    enum class Kind { Null, Scalar, List, Map };
    using Entry = std::pair<std::string, Value>;

    Value() = default;
    Value(const char* text) : kind_(Kind::Scalar), text_(text) {}
    Value(std::string text) : kind_(Kind::Scalar), text_(std::move(text)) {}
    Value(bool b) : kind_(Kind::Scalar), text_(b ? "true" : "false") {}
    Value(int n) : kind_(Kind::Scalar), text_(std::to_string(n)) {}
    Value(float f);
    Value(double d);

    static Value list(std::vector<Value> items = {});
    static Value map(std::vector<Entry> entries = {});

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isScalar() const { return kind_ == Kind::Scalar; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    const std::string& text() const { return text_; }
    std::optional<long long> asInteger() const;
    std::optional<double> asNumber() const;
    std::optional<bool> asBool() const;

    const std::vector<Value>& items() const { return items_; }
    const std::vector<Entry>& entries() const { return entries_; }
    const Value* find(const std::string& key) const;
    void push(Value item) { items_.push_back(std::move(item)); }
    void set(std::string key, Value value);

    // The source line (1-based) the value came from, 0 when it was made in code.
    int line() const { return line_; }
    void setLine(int line) { line_ = line; }
    std::string describe() const;

private:
    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<Value> items_;
    std::vector<Entry> entries_;
    int line_ = 0;
};
