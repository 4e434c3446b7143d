#pragma once
#include <yaml-cpp/yaml.h>

// The menu ride scene "scene1": cameras, the ride controller with every level and bike template, the
// twenty levels (inactive until chosen) and the ride's canvas.
class MenuRideScene {
public:
    static YAML::Node build();
};
