#pragma once
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"

// A world's level menu: a press on an Airport, Forest or Water level button stores that level's scene
// name, slides the level menus out and shows the loading screen.
class LevelSelectScript : public Kiv {
public:
    Ref<GameObject> LoadingScene;

    static void reflect(Reflect<LevelSelectScript>& r);

    static bool startsLoading(const std::string& buttonName);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;
};
