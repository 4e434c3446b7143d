#pragma once
#include "tools/menuride/SceneObject.h"

#include <string>
#include <vector>

// The menu ride's canvas, "RideCanvas", laid out for 1280 x 720: the score and result texts, the
// on-screen controls, and the pause, level-complete and level-failed panels with the revive offer.
// Buttons are named as the panels expect and call the scene's "GamePlayManager".
class RidePanels {
public:
    static constexpr const char* canvas = "RideCanvas";

    static SceneObject build();
    // Coins paid for finishing each level: its score and its reward, by level − 1.
    static std::vector<int> levelScores();
    static std::vector<int> levelRewards();

private:
    static SceneObject controls();
    static SceneObject pausePanel();
    static SceneObject completePanel();
    static SceneObject failPanel();
    static SceneObject revive();
    static SceneObject rateUs(const std::string& panel);
};
