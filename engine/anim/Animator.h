#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

#include <array>
#include <map>
#include <string>
#include <vector>

template <class T>
class Reflect;

// The limbs an inverse-kinematics pass can place.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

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

    // Inverse-kinematics goals: where a limb should reach and how strongly (0 to 1). They are kept for the
    // rig and for tests; with no clips there is no pose to blend them into.
    void setIKPositionWeight(AvatarIKGoal goal, float weight) { ik(goal).positionWeight = weight; }
    void setIKRotationWeight(AvatarIKGoal goal, float weight) { ik(goal).rotationWeight = weight; }
    void setIKPosition(AvatarIKGoal goal, const Vector3& position) { ik(goal).position = position; }
    void setIKRotation(AvatarIKGoal goal, const Quaternion& rotation) { ik(goal).rotation = rotation; }
    float getIKPositionWeight(AvatarIKGoal goal) const { return ik(goal).positionWeight; }
    float getIKRotationWeight(AvatarIKGoal goal) const { return ik(goal).rotationWeight; }
    Vector3 getIKPosition(AvatarIKGoal goal) const { return ik(goal).position; }
    Quaternion getIKRotation(AvatarIKGoal goal) const { return ik(goal).rotation; }

    // Every trigger set, in order.
    const std::vector<std::string>& triggerHistory() const { return history_; }

private:
    struct IKGoal {
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    IKGoal& ik(AvatarIKGoal goal) { return ik_[static_cast<size_t>(goal)]; }
    const IKGoal& ik(AvatarIKGoal goal) const { return ik_[static_cast<size_t>(goal)]; }

    std::array<IKGoal, 4> ik_{};
    std::map<std::string, float> floats_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> triggers_;
    std::vector<std::string> history_;
    std::string state_;
};
