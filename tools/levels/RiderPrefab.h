#pragma once
#include "tools/common/SceneNode.h"

#include <array>
#include <string>
#include <vector>

// A rider: the live pose the bike carries and, hidden beside it, a ragdoll of the same bones.
class RiderPrefab {
public:
    struct Bone {
        std::string name;
        std::array<float, 3> position;  // in the bike's space
        float pitch;                    // degrees about the bike's X axis
        std::array<float, 3> size;
        bool suit;  // suit colour, else skin or helmet colour
    };

    static const std::vector<Bone>& bones();
    // Rider `index`: "Rider" with "Pose" (the live rider, with the "FootDown" animator) and "Ragdoll".
    static SceneNode build(int index);

private:
    static SceneNode bone(const Bone& bone, const std::array<float, 3>& colour, bool ragdoll);
};
