#include "tools/levels/LevelScene.h"

#include "tools/levels/BikePrefab.h"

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
    scene["objects"].push_back(controller().node());
    return scene;
}

SceneNode LevelScene::camera(const WorldLevelPlans::Level& level) {
    SceneNode camera("Main Camera");
    YAML::Node lens = SceneNode::component("Camera");
    lens["fieldOfView"] = "55";
    lens["farClipPlane"] = "400";
    lens["clearFlags"] = "SolidColor";
    lens["backgroundColor"] = SceneNode::list({level.sky[0], level.sky[1], level.sky[2]});
    YAML::Node follow = SceneNode::component("CameraController");
    follow["offset"] = SceneNode::list({-1.85f, 1.0f, -6.0f});
    camera.tag("MainCamera")
        .at(-1.85f, 1.9f, -6.0f)
        .rotated(0.0f, 34.0f, 0.0f)
        .add(lens)
        .add(follow)
        .add(SceneNode::component("AudioListener"));
    return camera;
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
