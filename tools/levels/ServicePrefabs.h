#pragma once
#include "tools/common/SceneNode.h"

// The small prefabs every level shares: the checkpoint trigger and the sound service.
class ServicePrefabs {
public:
    // "CheckPoint": a tall trigger whose first child is the respawn point.
    static SceneNode checkpoint();
    // "SoundController": the one-shots of the ride and a loop source per child.
    static SceneNode soundController();
};
