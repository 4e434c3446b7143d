#pragma once
#include "tools/common/SceneNode.h"

#include <string>
#include <vector>

// The menu ride's canvas, "RideCanvas", laid out for 1280 x 720: the score and result texts, the
// on-screen controls, and the pause, level-complete and level-failed panels with the revive offer.
// Buttons are named as the panels expect and call the scene's "GamePlayManager".
class RidePanels {
public:
    static constexpr const char* canvas = "RideCanvas";

    static SceneNode build();
    // Coins paid for finishing each level: its score and its reward, by level − 1.
    static std::vector<int> levelScores();
    static std::vector<int> levelRewards();

private:
    static SceneNode controls();
    static SceneNode pausePanel();
    static SceneNode completePanel();
    static SceneNode failPanel();
    static SceneNode revive();
    static SceneNode rateUs(const std::string& panel);
};
