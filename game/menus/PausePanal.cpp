/*
 * Swaps the ride controls for the pause panel while it is open, and keeps the rate prompt hidden
 * once rate has set the stored rateusDone flag.
 */
#include "game/menus/PausePanal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/ads/config/AGameUtils.h"
#include "game/ads/mediation/AdLoadWarning.h"
#include "game/progress/GameMenuManager.h"
#include "game/progress/PlayerProgress.h"

void PausePanal::reflect(Reflect<PausePanal>& r) {
    r.field("levelnum", &PausePanal::levelnum)
        .field("rateuspanal", &PausePanal::rateuspanal)
        .field("controls", &PausePanal::controls)
        .method("rate", &PausePanal::rate);
}

void PausePanal::OnEnable() {
    if (controls) controls->setActive(false);
    if (levelnum) levelnum->setText(std::to_string(GameMenuManager::levelNum));
    // With no warning object the panel still opens, just without the ad call.
    if (AdLoadWarning* warning = AdLoadWarning::Instance()) warning->CallAdWarning(AdLoadWarning::AdType::SELECTION);
    if (PlayerProgress::rateusDone.get() == 1 && rateuspanal) rateuspanal->setActive(false);
}

void PausePanal::OnDisable() {
    if (controls) controls->setActive(true);
}

void PausePanal::rate() {
    AGameUtils::rateUsLink();
    // Set as soon as the link has been called; whether the player really rated is not known here.
    PlayerProgress::rateusDone.set(1);
    if (rateuspanal) rateuspanal->setActive(false);
}

STUNTLINE_COMPONENT(PausePanal);
