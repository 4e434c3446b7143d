#pragma once
#include "engine/core/Ref.h"

#include <string>
#include <variant>

// Who raised a hub notification: nobody, a text (a button's or a clip's name), a number, or an object.
class Sender {
public:
    Sender() = default;
    Sender(const char* text) : value_(std::string(text)) {}
    Sender(std::string text) : value_(std::move(text)) {}
    Sender(double number) : value_(number) {}
    Sender(int number) : value_(static_cast<double>(number)) {}
    Sender(Object* object) : value_(Ref<Object>(object)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isObject() const { return std::holds_alternative<Ref<Object>>(value_); }

    // The sender's text: the text itself, the number in decimal, the object's name, or "" for nobody.
    std::string text() const;
    double number() const { return isNumber() ? std::get<double>(value_) : 0.0; }
    Object* object() const { return isObject() ? std::get<Ref<Object>>(value_).get() : nullptr; }

private:
    std::variant<std::monostate, std::string, double, Ref<Object>> value_;
};

// The argument of every hub notification: always empty.
struct EventArgs {
    static const EventArgs& empty() {
        static const EventArgs e;
        return e;
    }
};
