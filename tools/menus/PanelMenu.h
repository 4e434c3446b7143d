#pragma once
#include "tools/menus/MenuUi.h"

// The panel flow's "MainMenu": coins, rider and outfit, the bike carousel, two modes of ten levels with locks
// and skip markers, the rate and exit prompts and the loading overlay before "scene1".
class PanelMenu {
public:
    static YAML::Node build();

private:
    struct Grid {
        SceneNode panel;
        YAML::Node fields;  // the manager's locks, skips and level buttons of this grid
    };

    static YAML::Node manager(const YAML::Node& grid1, const YAML::Node& grid2, const YAML::Node& stars);
    static SceneNode showroom();
    static SceneNode bikeModel(int index);
    static SceneNode riderModel(const std::string& name, float x, const YAML::Node& shirt, const YAML::Node& helmet);
    static MenuUi::Children outfitCards(const std::string& prefix, int count, const std::string& method, float y);
    static SceneNode markers(const std::string& prefix, int count, float y);
    static SceneNode riderChoice(const std::string& rider, const std::string& other);
    static MenuUi::Children statPanels();
    static SceneNode nextLevel();
    static SceneNode settings();
    static SceneNode mainMenu();
    static SceneNode bikeMenu();
    static SceneNode unlockBikesPanel();
    static SceneNode modeMenu();
    static Grid levelGrid(int mode);
    static MenuUi::Children scrollControls();
    static MenuUi::Children levelSelectionPromo(const std::string& path);
    static SceneNode ratePanel();
    static SceneNode exitPanel();
    static SceneNode coins();
    static SceneNode loadingOverlay();
};
