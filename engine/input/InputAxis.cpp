/*
 * Smooths key presses into an axis value between -1 and 1, moving it once per update by a step
 * scaled with deltaTime.
 */
#include "engine/input/InputAxis.h"

#include <algorithm>
#include <cmath>

namespace {
float moveTowards(float current, float target, float maxDelta) {
    // Landing on a target within reach prevents overshooting it.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}
}  // namespace

InputAxis::InputAxis(std::string name, std::vector<KeyCode> negative, std::vector<KeyCode> positive)
    : name_(std::move(name)), negative_(std::move(negative)), positive_(std::move(positive)) {}

bool InputAxis::anyHeld(const std::vector<KeyCode>& keys, const std::function<bool(KeyCode)>& held) {
    return std::ranges::any_of(keys, held);
}

void InputAxis::update(const std::function<bool(KeyCode)>& held, float deltaTime) {
    // Both directions held cancel to 0, so the value then falls back as if nothing were pressed.
    raw_ = static_cast<float>(anyHeld(positive_, held)) - static_cast<float>(anyHeld(negative_, held));
    if (raw_ == 0.0f) {
        value_ = moveTowards(value_, 0.0f, gravity * deltaTime);
        return;
    }
    if (value_ != 0.0f && std::signbit(value_) != std::signbit(raw_)) value_ = 0.0f;
    // With a deltaTime of 1/60 the step is 0.05, so going from 0 to 1 takes about 20 updates.
    value_ = moveTowards(value_, raw_, sensitivity * deltaTime);
}
