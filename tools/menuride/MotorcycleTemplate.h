#pragma once
#include "tools/common/SceneNode.h"

#include <string>

// The menu ride's jointed motorcycle with its rider: body, two forks and two wheels of the layer
// "Motorcycle", and a rider of the layer "Ragdoll" held on by hands, feet and hips, its arms and legs bent at elbows
// and knees; the body sensor sits on the rider's torso. One template per rider and carousel position.
class MotorcycleTemplate {
public:
    static constexpr int positions = 4;

    static std::string name(bool male, int position);
    static SceneNode build(bool male, int position);

    struct Point {
        float x, y;
    };

private:
    static YAML::Node controller(const std::string& root, int position);
    static SceneNode wheel(const std::string& name, float x, const std::string& forkPath);
    static SceneNode fork(const std::string& name, float x, float y, const std::string& bodyPath);
    static SceneNode frame(int position);
    static SceneNode rider(const std::string& root, bool male);
    static void limb(SceneNode& rider, const std::string& root, const std::string& name, Point torsoEnd, Point bend,
                     Point bikeEnd, const std::string& material);
    static SceneNode limbPiece(const std::string& name, Point top, Point bottom, const YAML::Node& look);
    static float halfLength(Point a, Point b);
};
