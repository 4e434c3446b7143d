#pragma once
#include "tools/levels/WorldLevelPlans.h"

#include <yaml-cpp/yaml.h>

// A whole level scene: camera, input, the track, the sound service, the HUD, its pay and, last so that it finds
// everything else when it wakes, the ride controller.
class LevelScene {
public:
    static YAML::Node build(const WorldLevelPlans::Level& level);

private:
    static SceneNode camera(const WorldLevelPlans::Level& level);
    static SceneNode par(const WorldLevelPlans::Level& level);
    static SceneNode controller();
};
