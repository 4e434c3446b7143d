#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class Text;

// The menu ride's level-complete panel: pays the level's coins, opens the mode's next level, offers the
// rate prompt on level 3, leaves the game paused and silent, and asks for the in-play interstitial.
class CompletePanal : public MonoBehaviour {
public:
    std::vector<int> levelScores;   // by level − 1
    std::vector<int> levelRewards;  // by level − 1
    Ref<Text> score;
    Ref<Text> reward;
    Ref<Text> total;
    Ref<Text> levelnum;
    Ref<GameObject> rateuspanal;
    Ref<GameObject> controls;

    static void reflect(Reflect<CompletePanal>& r);

    void rate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void payLevel(int level);
};
