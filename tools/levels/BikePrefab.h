#pragma once
#include "tools/common/SceneNode.h"

#include <string>

// The framework bike with its rider: one rigid body on two wheel colliders, the visible wheels,
// fork and swing arm, the camera target, and the rider prefab with its ragdoll. Tuned for the levels.
class BikePrefab {
public:
    // Wheel collider geometry, in the bike's space: the top of the suspension travel and its length.
    static constexpr float wheelTop = 0.557f;
    static constexpr float wheelTravel = 0.27f;
    static constexpr float wheelRadius = 0.34f;
    static constexpr float wheelBase = 1.5f;
    // Bikes with riders 0 and 1, one per selectable character.
    static constexpr int riders = 2;

    // "Player_<index>", tagged "Player", riding rider <index>.
    static SceneNode build(int index);
    static std::string name(int index) { return "Player_" + std::to_string(index); }

private:
    static YAML::Node controller(const std::string& root);
    static YAML::Node ragdollCopier(const std::string& root);
    static SceneNode wheelCollider(const std::string& name, float z);
    static SceneNode visibleWheel(const std::string& name);
    static SceneNode frame();
};
