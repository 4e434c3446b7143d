/*
 * Keeps each kind of parameter in a map of its own, so a float and a bool may share a name. The
 * getters look a name up without adding it, and an unset one reads as 0 or false.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Reflect.h"

void Animator::reflect(Reflect<Animator>& r) {
    r.field("speed", &Animator::speed).method("SetTrigger", &Animator::setTrigger).method("Play", &Animator::play);
}

void Animator::setTrigger(const std::string& name) {
    // Setting a trigger that is already set changes nothing here but still adds a history entry;
    // resetTrigger lowers the flag and leaves the history alone.
    triggers_[name] = true;
    history_.push_back(name);
}

void Animator::resetTrigger(const std::string& name) { triggers_[name] = false; }

bool Animator::isTriggerSet(const std::string& name) const {
    const auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

float Animator::getFloat(const std::string& name) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Animator::getBool(const std::string& name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::getInteger(const std::string& name) const {
    const auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::play(const std::string& state) { state_ = state; }

STUNTLINE_COMPONENT(Animator);
