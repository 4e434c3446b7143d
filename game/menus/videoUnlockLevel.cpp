/*
 * Offers the stored next level in exchange for a rewarded video. Enabling the panel reads the
 * level and writes it into the info text; disabling reverses that. A watched video stores the
 * unlock, advances the stored offer and returns to the level menu.
 */
#include "game/menus/videoUnlockLevel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelName.h"
#include "game/progress/PlayerProgress.h"

void videoUnlockLevel::reflect(Reflect<videoUnlockLevel>& r) {
    r.inherit<Kiv>()
        .field("infoText", &videoUnlockLevel::infoText)
        .field("buttonText", &videoUnlockLevel::buttonText)
        .field("LevelSelMenu", &videoUnlockLevel::LevelSelMenu)
        .field("nextLevel", &videoUnlockLevel::nextLevel)
        .method("OnVideoWatched", &videoUnlockLevel::OnVideoWatched);
}

void videoUnlockLevel::OnEnable() {
    Kiv::OnEnable();
    if (buttonText) buttonText->setText(IsVideoAdAvailable() ? "Watch Video " : "Not Available NOW");
    // The member keeps the name that was written into the text, and OnDisable needs that same name
    // to find it again. unlockOfferedLevel therefore advances only the stored value.
    nextLevel = PlayerProgress::nextLevel.get();
    replaceInInfo(placeholder, nextLevel);
}

// The placeholder goes back so that the next showing can name the level again.
void videoUnlockLevel::OnDisable() {
    Kiv::OnDisable();
    replaceInInfo(nextLevel, placeholder);
}

void videoUnlockLevel::replaceInInfo(const std::string& from, const std::string& to) {
    // An empty search string would match at every position and the loop below would never end.
    if (!infoText || from.empty()) return;
    std::string text = infoText->text();
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // string is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    infoText->setText(std::move(text));
}

void videoUnlockLevel::OnButtonClick(const Sender& sender, const EventArgs&) {
    const std::string name = sender.text();
    if (name.find("watchVideo") != std::string::npos) ShowVideoReWard();
    if (name.find("backToLevelSelection") != std::string::npos) backToLevels();
}

void videoUnlockLevel::OnVideoWatched() {
    unlockOfferedLevel();
    backToLevels();
}

// The offer then moves one level on from the one just opened, whatever the player has ridden since.
void videoUnlockLevel::unlockOfferedLevel() {
    // The number is checked before anything is stored, so a name without one changes neither the
    // level nor the offer.
    const std::optional<int> opened = LevelName::number(nextLevel);
    if (!opened) {
        Debug::logError("videoUnlockLevel: the offered level '" + nextLevel +
                        "' has no level number; nothing unlocked");
        return;
    }
    PlayerProgress::IntKey(nextLevel).set(3);
    // If the offered level has number 4, the offer becomes the one numbered 5.
    PlayerProgress::nextLevel.set(LevelName::join("Level", *opened + 1));
}

void videoUnlockLevel::backToLevels() {
    if (LevelSelMenu) LevelSelMenu->setActive(true);
    // Deactivating the panel also brings on OnDisable, which restores the placeholder.
    gameObject().setActive(false);
}

STUNTLINE_COMPONENT(videoUnlockLevel);
