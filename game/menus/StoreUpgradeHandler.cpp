/*
 * Keeps one upgrade row in step with a stored level and sells the next level. The level serves as
 * index into both the price list and the fill list, and a fill of 1 or more marks the row
 * complete. While enabled, the row listens to the shared button event; a matching press leads
 * either to a purchase or to the offer of more coins. ShowProgress redraws everything from the
 * stored level, so it has to run after each change to that level.
 */
#include "game/menus/StoreUpgradeHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/KivButton.h"
#include "game/base/KivEvents.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/TotalCurrency.h"

#include <algorithm>

void StoreUpgradeHandler::reflect(Reflect<StoreUpgradeHandler>& r) {
    r.field("purchaseCurrency", &StoreUpgradeHandler::purchaseCurrency)
        .field("ProgressFillAmount", &StoreUpgradeHandler::ProgressFillAmount)
        .field("ProgressFill", &StoreUpgradeHandler::ProgressFill)
        .field("CurrentUpgradeCurrency", &StoreUpgradeHandler::CurrentUpgradeCurrency)
        .field("BuyButtonName", &StoreUpgradeHandler::BuyButtonName)
        .field("NoCurrenPopUp", &StoreUpgradeHandler::NoCurrenPopUp)
        .field("OnCompleteDisableObject", &StoreUpgradeHandler::OnCompleteDisableObject)
        .field("onCompleteStringText", &StoreUpgradeHandler::onCompleteStringText)
        .field("stringToWriteOnComplete", &StoreUpgradeHandler::stringToWriteOnComplete)
        .method("ShowProgress", &StoreUpgradeHandler::ShowProgress);
}

void StoreUpgradeHandler::OnEnable() {
    KivButton::buttonDown.subscribe(this, &StoreUpgradeHandler::OnButtonDown);
    ShowProgress();
}

// Mirrors the subscription in OnEnable, so a disabled row does not react to presses and a
// re-enabled one is not subscribed twice.
void StoreUpgradeHandler::OnDisable() { KivButton::buttonDown.unsubscribe(this, &StoreUpgradeHandler::OnButtonDown); }

// The object's name is the save key: renaming a row in the scene detaches it from its stored
// level, and two rows of one name share a level.
int StoreUpgradeHandler::level() const { return PlayerProgress::IntKey(name()).get(); }

// A level past the end of the fill steps is bad scene data; the row then shows its last step.
float StoreUpgradeHandler::fillFor(int level) const {
    // Level 0 means nothing bought and is always empty, whatever the first list entry says. With
    // steps 0, 0.5 and 1, level 1 gives 0.5, level 2 gives 1 and completes the row, and level 3 is
    // logged and also gives 1.
    if (level <= 0 || ProgressFillAmount.empty()) return 0.0f;
    if (level >= static_cast<int>(ProgressFillAmount.size())) {
        Debug::logError(name() + ": upgrade level " + std::to_string(level) + " has no fill step");
        return ProgressFillAmount.back();
    }
    return ProgressFillAmount[level];
}

void StoreUpgradeHandler::ShowProgress() {
    const int current = level();
    const float fill = fillFor(current);
    if (ProgressFill) ProgressFill->setFillAmount(fill);
    if (fill >= 1.0f) {
        if (OnCompleteDisableObject) OnCompleteDisableObject->setActive(false);
        if (onCompleteStringText) onCompleteStringText->setText(stringToWriteOnComplete);
    }
    // A complete row keeps showing its last price.
    if (CurrentUpgradeCurrency && !purchaseCurrency.empty()) {
        // The level is the index of the next price. With prices 100 and 200, level 0 shows 100 and
        // level 1 shows 200; level 2 is clamped back to 200.
        const int step = std::clamp(current, 0, static_cast<int>(purchaseCurrency.size()) - 1);
        CurrentUpgradeCurrency->setText(std::to_string(purchaseCurrency[step]));
    }
}

void StoreUpgradeHandler::OnButtonDown(const Sender& sender, const EventArgs&) {
    // A partial match is enough, so a row set to "Buy" would also answer a button named "Buy2";
    // rows need names that do not contain one another.
    if (sender.text().find(BuyButtonName) == std::string::npos) return;
    const int current = level();
    // Completion is tested before the price lookup, because a finished row normally has no further
    // price and would otherwise log an error.
    if (fillFor(current) >= 1.0f) return;
    if (current < 0 || current >= static_cast<int>(purchaseCurrency.size())) {
        Debug::logError(name() + ": upgrade level " + std::to_string(current) + " has no price; nothing bought");
        return;
    }
    if (!TotalCurrency::Static) {
        Debug::logError(name() + ": no coin balance in this scene; nothing bought");
        return;
    }
    if (TotalCurrency::Static->totalCurrency >= purchaseCurrency[current])
        buy(current);
    else
        offerMoreCoins();
}

void StoreUpgradeHandler::buy(int current) {
    // OnButtonDown has already checked the balance object, the price index and the funds; this
    // method relies on all three.
    TotalCurrency::Static->SubtractCurrency(purchaseCurrency[current]);
    PlayerProgress::IntKey(name()).set(current + 1);
    ShowProgress();
}

// An open pop-up slides back in rather than being opened twice.
void StoreUpgradeHandler::offerMoreCoins() {
    if (NoCurrenPopUp && NoCurrenPopUp->activeSelf())
        KivEvents::raise(KivEvents::PlayMenuTween, "InsufficientPopUp");
    else if (NoCurrenPopUp)
        NoCurrenPopUp->setActive(true);
    // Raised whichever way the pop-up appeared; StoreMenuScript raises "Store" again on "ok" to
    // bring the store back.
    KivEvents::raise(KivEvents::PlayMenuTween, "Store");
}

STUNTLINE_COMPONENT(StoreUpgradeHandler);
