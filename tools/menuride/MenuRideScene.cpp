#include "tools/menuride/MenuRideScene.h"

#include "tools/common/PromoIcon.h"
#include "tools/menuride/MenuRideLevelPlans.h"
#include "tools/menuride/MotorcycleTemplate.h"
#include "tools/menuride/RidePanels.h"

#include <string>

namespace {

constexpr float introSeconds = 2.5f;
// Deep enough for a bike falling into a pit to reach the pit's fall zone first.
constexpr float stopBelowGround = 6.0f;

YAML::Node sequence() { return YAML::Node(YAML::NodeType::Sequence); }

SceneNode mainCamera() {
    SceneNode cam("Main Camera");
    YAML::Node camera = SceneNode::component("Camera");
    camera["fieldOfView"] = 55;
    // A narrower screen keeps the look ahead, and the bike stays clear of the pads, which scale by width.
    camera["widthFitAspect"] = SceneNode::number(16.0f / 9.0f);
    camera["farClipPlane"] = 400;
    camera["clearFlags"] = "SolidColor";
    camera["backgroundColor"] = SceneNode::list({0.55f, 0.72f, 0.9f});
    YAML::Node follow = SceneNode::component("CameraController");
    // The wide view shows the hazard ahead; the tracks switch to the near one where it helps.
    follow["changeOffset"] = true;
    cam.tag("MainCamera").at(-1.85f, 2.0f, -6.0f).add(camera).add(follow).add(SceneNode::component("AudioListener"));
    return cam;
}

// The intro shot looks over the start from afar, then hands over to the ride.
SceneNode introCamera() {
    SceneNode cam("IntroCamera");
    YAML::Node camera = SceneNode::component("Camera");
    camera["fieldOfView"] = 50;
    camera["widthFitAspect"] = SceneNode::number(16.0f / 9.0f);
    camera["farClipPlane"] = 400;
    camera["depth"] = 1;
    camera["clearFlags"] = "SolidColor";
    camera["backgroundColor"] = SceneNode::list({0.55f, 0.72f, 0.9f});
    YAML::Node action = SceneNode::component("KivAction");
    action["SelectionState"] = "OnEnable";
    action["SelectionActionType"] = 1;  // scene callbacks
    action["DelayInAction"] = SceneNode::number(introSeconds);
    action["actions"].push_back(SceneNode::call("GamePlayManager", "startGame"));
    cam.at(14.0f, 6.0f, -22.0f).rotated(10.0f, -20.0f, 0.0f).add(camera).add(action);
    return cam;
}

YAML::Node textures(const std::string& stem, int count) {
    YAML::Node list = sequence();
    for (int i = 1; i <= count; ++i) list.push_back("textures/panel/" + stem + std::to_string(i) + ".png");
    return list;
}

SceneNode rideController() {
    SceneNode manager("GamePlayManager");
    YAML::Node c = SceneNode::component("GamePlayManager");
    YAML::Node levels = sequence(), levels1 = sequence(), spawn = sequence(), spawn1 = sequence();
    for (int level = 1; level <= MenuRideLevelPlans::levelsPerMode; ++level) {
        levels.push_back(MenuRideLevelPlans::name(1, level));
        levels1.push_back(MenuRideLevelPlans::name(2, level));
        spawn.push_back(MenuRideLevelPlans::name(1, level) + "/StartSpawnPoint");
        spawn1.push_back(MenuRideLevelPlans::name(2, level) + "/StartSpawnPoint");
    }
    YAML::Node male = sequence(), female = sequence();
    for (int b = 0; b < MotorcycleTemplate::positions; ++b) {
        male.push_back(SceneNode::prefab("panel/" + MotorcycleTemplate::name(true, b)));
        female.push_back(SceneNode::prefab("panel/" + MotorcycleTemplate::name(false, b)));
    }
    c["levels"] = levels;
    c["levels1"] = levels1;
    c["SpawnPoint"] = spawn;
    c["SpawnPoint1"] = spawn1;
    c["BikesMale"] = male;
    c["BikesFemale"] = female;
    c["MaleMaterialShirt"] = "MaleShirt";
    c["MaleMaterialHelmet"] = "MaleHelmet";
    c["FeMaleMaterialShirt"] = "FemaleShirt";
    c["MaleTexturesShirt"] = textures("male_shirt_", 4);
    c["MaleTexturesHelmet"] = textures("male_helmet_", 4);
    c["FeMaleTexturesShirt"] = textures("female_shirt_", 3);
    const std::string canvas = RidePanels::canvas;
    c["pausePannal"] = canvas + "/PausePanal";
    c["completepanal"] = canvas + "/CompletePanal";
    c["failPanal"] = canvas + "/FailPanal";
    c["controls"] = canvas + "/controls";
    c["cinmaCam"] = "IntroCamera";
    c["target"] = 60;
    manager.add(c);
    return manager;
}

// The one camera serves every level: shown, a level tells it where its ground ends. A bike below the
// lowest ground can only be falling through a pit, and there the camera stops.
SceneNode cameraLimit(const MenuTrack& track) {
    YAML::Node action = SceneNode::component("KivAction");
    action["SelectionState"] = "OnEnable";
    action["SelectionActionType"] = 1;  // scene callbacks
    YAML::Node call = SceneNode::call("Main Camera#CameraController", "SetHeightToStop");
    call["arg"] = SceneNode::number(track.lowest() - stopBelowGround);
    action["actions"].push_back(call);
    return SceneNode("CameraLimit").add(action);
}

SceneNode level(int mode, int number) {
    const MenuTrack track = MenuRideLevelPlans::build(mode, number);
    SceneNode root(MenuRideLevelPlans::name(mode, number));
    root.active(false);
    for (const SceneNode& o : track.objects()) root.child(o);
    root.child(cameraLimit(track));
    return root;
}

}  // namespace

YAML::Node MenuRideScene::build() {
    YAML::Node scene;
    YAML::Node objects = sequence();
    objects.push_back(mainCamera().node());
    objects.push_back(introCamera().node());
    objects.push_back(rideController().node());
    objects.push_back(SceneNode("AdCallingHelper").add(SceneNode::component("AdCallingHelper")).node());
    objects.push_back(PromoIcon::setUp("GameplayPrefab").node());
    for (int mode = 1; mode <= MenuRideLevelPlans::modes; ++mode)
        for (int number = 1; number <= MenuRideLevelPlans::levelsPerMode; ++number)
            objects.push_back(level(mode, number).node());
    objects.push_back(RidePanels::build().node());
    scene["objects"] = objects;
    return scene;
}
