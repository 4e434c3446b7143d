#include "tools/levels/LevelScene.h"

#include "tools/levels/BikePrefab.h"

#include <cmath>
#include <string>

namespace {

constexpr float stopBelowGround = 4.0f;
constexpr float firstLevelParCoins = 40.0f;
constexpr float parCoinsPerLevel = 2.0f;

int levelNumber(const std::string& scene) { return std::stoi(scene.substr(scene.rfind('_') + 1)); }

// The score card pays multiplier / t² coins for a ride of t seconds: a ride at par pays the level's par
// coins, a faster one more, on short and long levels alike.
float scoreMultiplier(const WorldLevelPlans::Level& level) {
    const float par = level.parSeconds;
    const float coins = firstLevelParCoins + parCoinsPerLevel * static_cast<float>(levelNumber(level.scene) - 1);
    return std::round(coins * par * par);
}

}  // namespace

YAML::Node LevelScene::build(const WorldLevelPlans::Level& level) {
    YAML::Node scene;
    scene["objects"].push_back(camera(level).node());
    SceneNode input("InputController");
    input.add(SceneNode::component("InputController"));
    scene["objects"].push_back(input.node());
    for (const SceneNode& o : level.track.objects()) scene["objects"].push_back(o.node());
    scene["objects"].push_back(Scenery::along(level.track, level.world).node());
    scene["objects"].push_back(SceneNode::instance("framework/SoundController", "SoundController").node());
    scene["objects"].push_back(SceneNode::instance("framework/IngameUI", "IngameUI").node());
    scene["objects"].push_back(par(level).node());
    scene["objects"].push_back(controller().node());
    return scene;
}

SceneNode LevelScene::camera(const WorldLevelPlans::Level& level) {
    SceneNode camera("Main Camera");
    YAML::Node lens = SceneNode::component("Camera");
    lens["fieldOfView"] = "55";
    // A narrower screen keeps the look ahead, and the bike stays clear of the HUD's pedals, which scale by width.
    lens["widthFitAspect"] = SceneNode::number(16.0f / 9.0f);
    lens["farClipPlane"] = "400";
    lens["clearFlags"] = "SolidColor";
    lens["backgroundColor"] = SceneNode::list({level.sky[0], level.sky[1], level.sky[2]});
    YAML::Node follow = SceneNode::component("CameraController");
    follow["offset"] = SceneNode::list({-1.85f, 1.0f, -6.0f});
    // Below the level's lowest ground the bike can only be falling: there the camera stops.
    follow["HeightToStop"] = SceneNode::number(level.track.lowest() - stopBelowGround);
    camera.tag("MainCamera")
        .at(-1.85f, 1.9f, -6.0f)
        .rotated(0.0f, 34.0f, 0.0f)
        .add(lens)
        .add(follow)
        .add(SceneNode::component("AudioListener"));
    return camera;
}

// The score card is shared by every level; the level hands it its own pay.
SceneNode LevelScene::par(const WorldLevelPlans::Level& level) {
    YAML::Node action = SceneNode::component("KivAction");
    action["SelectionState"] = "OnEnable";
    action["SelectionActionType"] = 1;  // scene callbacks
    YAML::Node call = SceneNode::call("IngameUI/LevelCompleteMenu#GameEnd", "SetScoreMultiplier");
    call["arg"] = SceneNode::number(scoreMultiplier(level));
    action["actions"].push_back(call);
    return SceneNode("Par").add(action);
}

SceneNode LevelScene::controller() {
    SceneNode controller("GameController");
    YAML::Node c = SceneNode::component("GameController");
    c["SoundControllerprefab"] = SceneNode::prefab("framework/SoundController");
    c["UiPrefab"] = SceneNode::prefab("framework/IngameUI");
    for (int i = 0; i < BikePrefab::riders; ++i)
        c["Playersprefab"].push_back(SceneNode::prefab("framework/" + BikePrefab::name(i)));
    controller.add(c);
    return controller;
}
