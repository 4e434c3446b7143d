#pragma once
#include "engine/input/KeyCode.h"

#include <functional>
#include <string>
#include <vector>

// A virtual axis driven by keys, as the component engine smooths it: the value moves toward the
// pressed direction at `sensitivity` units a second, falls back to 0 at `gravity`, and snaps to 0
// first when the opposite direction is pressed. The raw value is -1, 0 or 1.
class InputAxis {
public:
    InputAxis(std::string name, std::vector<KeyCode> negative, std::vector<KeyCode> positive);

    const std::string& name() const { return name_; }
    void update(const std::function<bool(KeyCode)>& held, float deltaTime);
    float value() const { return value_; }
    float raw() const { return raw_; }

    static constexpr float sensitivity = 3.0f;
    static constexpr float gravity = 3.0f;

private:
    static bool anyHeld(const std::vector<KeyCode>& keys, const std::function<bool(KeyCode)>& held);

    std::string name_;
    std::vector<KeyCode> negative_;
    std::vector<KeyCode> positive_;
    float value_ = 0.0f;
    float raw_ = 0.0f;
};
