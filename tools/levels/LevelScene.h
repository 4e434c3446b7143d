#pragma once
#include "tools/levels/LevelPlans.h"

#include <yaml-cpp/yaml.h>

// A whole level scene: camera, input, the track, the sound service, the HUD and, last so that it finds
// everything else when it wakes, the ride controller.
class LevelScene {
public:
    static YAML::Node build(const LevelPlans::Level& level);

private:
    static SceneNode camera(const LevelPlans::Level& level);
    static SceneNode controller();
};
