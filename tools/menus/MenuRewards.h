#pragma once
#include "tools/menus/MenuUi.h"

// The rewards of both main menus. The panel menu: the first-run welcome, the one-time rate prompt and the
// daily reward (its opener, its panel and the time service's client), and the second camera of the
// reward's look. The framework menu: the free-coins video and its bridge to the ad mediation.
class MenuRewards {
public:
    // Root objects of the panel menu.
    static std::vector<SceneNode> panelObjects();
    // The panel menu's reward screens, drawn over its other screens.
    static MenuUi::Children panelScreens();
    // The main menu's opener of the daily reward, shown when the reward is on offer.
    static SceneNode dailyRewardButton();

    // The framework's free-coins screen: its parts and its components.
    static MenuUi::Children freeCoinsParts();
    static MenuUi::Components freeCoinsComponents();
    // The bridge that answers a screen's video requests with its method `reward`; it goes on the screen's
    // object before the screen's component.
    static YAML::Node videoBridge(const std::string& screen, const std::string& component, const std::string& reward);

private:
    static SceneNode rewardCamera();
    static SceneNode welcomePanel();
    static SceneNode rateMePanel();
    static SceneNode dailyRewardPanel();
    static YAML::Node dailyReward();
};
