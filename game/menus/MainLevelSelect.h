#pragma once
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"
#include "game/menus/MenuStates.h"

#include <string>

// The world menu: "Airport", "Jungle", "Water" or "Sky" stores the world under "Area", slides the world
// menu out and brings in that world's level menu.
class MainLevelSelect : public Kiv {
public:
    Ref<GameObject> AirportMenu;
    Ref<GameObject> JungleMenu;
    Ref<GameObject> WaterLevels;
    Ref<GameObject> SkyLevels;
    Ref<GameObject> PlayerSelection;

    static void reflect(Reflect<MainLevelSelect>& r);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;
    void LoadAirportLevels();
    void LoadJungleLevels();
    void LoadWaterLevels();
    void LoadSkyLevels();

private:
    struct World {
        int area;
        Ref<GameObject>& menu;
        const char* tween;
        MenuStates state;
    };
    void openWorld(const World& world);
};
