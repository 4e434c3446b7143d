/*
 * Maps the pressed button's name to a stored steering value, then hands over to the loading
 * screen. Other names return early, so they change neither the setting nor the menu.
 */
#include "game/menus/ControllerSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/base/KivEvents.h"
#include "game/menus/Menus.h"
#include "game/progress/PlayerProgress.h"

namespace {
constexpr int tiltMode = 0;
constexpr int touchMode = 1;
}  // namespace

void ControllerSelection::reflect(Reflect<ControllerSelection>& r) {
    r.inherit<Kiv>()
        .field("LoadingScreen", &ControllerSelection::LoadingScreen)
        .field("LevelSelection", &ControllerSelection::LevelSelection)
        .method("LoadingScene", &ControllerSelection::LoadingScene);
}

void ControllerSelection::OnButtonClick(const Sender& sender, const EventArgs&) {
    if (sender.isNone()) return;
    const std::string name = sender.text();
    if (name == "TiltMode")
        PlayerProgress::Controller.set(tiltMode);
    else if (name == "TouchMode")
        PlayerProgress::Controller.set(touchMode);
    else
        return;
    LoadingScene();
}

void ControllerSelection::LoadingScene() {
    // Activating a screen that is already active would not enable it again, so its tween is raised
    // instead. With no screen assigned, the menu state still advances.
    if (LoadingScreen && LoadingScreen->activeSelf())
        KivEvents::raise(KivEvents::PlayMenuTween, "Loading");
    else if (LoadingScreen)
        LoadingScreen->setActive(true);
    KivEvents::raise(KivEvents::PlayMenuTween, "ControllerSelection");
    Menus::currentMenu = MenuStates::loading;
    // Records level selection, not this screen, as the previous menu.
    Menus::previousMenu = MenuStates::LevelSelection;
}

STUNTLINE_COMPONENT(ControllerSelection);
