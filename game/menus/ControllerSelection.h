#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Sender.h"
#include "game/base/Kiv.h"

// The steering choice after a level is picked: tilt or touch, remembered, then on to the loading screen.
class ControllerSelection : public Kiv {
public:
    Ref<GameObject> LoadingScreen;
    Ref<GameObject> LevelSelection;

    static void reflect(Reflect<ControllerSelection>& r);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;
    void LoadingScene();
};
