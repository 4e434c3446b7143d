#pragma once
#include "tools/menuride/SceneObject.h"

#include <string>

// The menu ride's jointed motorcycle with its rider: body, two forks and two wheels of the layer
// "Motorcycle", and a rider of the layer "Ragdoll" held on by hands, feet and hips; the body sensor
// sits on the rider's torso. One template per rider and carousel position.
class MotorcycleTemplate {
public:
    static constexpr int positions = 4;

    static std::string name(bool male, int position);
    static SceneObject build(bool male, int position);

private:
    struct Point {
        float x, y;
    };

    static YAML::Node controller(const std::string& root, int position);
    static SceneObject wheel(const std::string& name, float x, const std::string& forkPath);
    static SceneObject fork(const std::string& name, float x, float y, const std::string& bodyPath);
    static SceneObject frame(int position);
    static SceneObject rider(const std::string& root, bool male);
    static SceneObject limb(const std::string& root, const std::string& name, Point torsoEnd, Point bikeEnd,
                            const std::string& material);
};
