#pragma once
#include "engine/core/Ref.h"
#include "game/base/Kiv.h"

#include <string>

class Text;

// The panel that opens the next level for a watched rewarded video. Its info text names the offered
// level in place of the "#####" placeholder while the panel is shown.
class videoUnlockLevel : public Kiv {
public:
    static constexpr const char* placeholder = "#####";

    Ref<Text> infoText;
    Ref<Text> buttonText;
    Ref<GameObject> LevelSelMenu;
    std::string nextLevel;

    static void reflect(Reflect<videoUnlockLevel>& r);

    void OnButtonClick(const Sender& sender, const EventArgs& args) override;
    // The requested video was watched to the end: the offered level is done with three stars.
    void OnVideoWatched();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void replaceInInfo(const std::string& from, const std::string& to);
    void unlockOfferedLevel();
    void backToLevels();
};
