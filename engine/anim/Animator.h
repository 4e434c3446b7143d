#pragma once
#include "engine/core/Behaviour.h"

#include <map>
#include <string>
#include <vector>

template <class T>
class Reflect;

// Drives a rig by named parameters. There are no animation clips in this engine: the animator keeps its
// parameters and the last state asked for, and records every trigger so that scenes and tests can follow it.
class Animator : public Behaviour {
public:
    static void reflect(Reflect<Animator>& r);

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;
    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    float getFloat(const std::string& name) const;
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const;
    void setInteger(const std::string& name, int value) { ints_[name] = value; }
    int getInteger(const std::string& name) const;
    void play(const std::string& state);
    const std::string& currentState() const { return state_; }
    float speed = 1.0f;

    // Every trigger set, in order.
    const std::vector<std::string>& triggerHistory() const { return history_; }

private:
    std::map<std::string, float> floats_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> triggers_;
    std::vector<std::string> history_;
    std::string state_;
};
