/*
 * Adds a stored switch to a component; the owning game object reads it through isSwitchedOn when
 * deciding whether the component lives.
 */
#pragma once
#include "engine/core/Component.h"

// A component with an on/off switch.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSwitchedOn() const override { return enabled_; }
    bool isActiveAndEnabled() const { return isAlive(); }

private:
    bool enabled_ = true;
};
