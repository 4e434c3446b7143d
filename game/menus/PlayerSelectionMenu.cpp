/*
 * Lets the player browse the riders, buy one and go on to the levels. Enabling, browsing and
 * buying all call updateInfo, which wraps playerIndex, shows that rider and stores the index.
 * OnSelectPress goes by the select button's text, which updateInfo sets from the ownership entry:
 * an owned rider leads to the level selection, another to the purchase or the insufficient funds
 * pop-up. OnPlayerConfirmation completes a purchase. Screens move by tween notifications that
 * reverse a panel, so each way out needs the same names raised again on the way back.
 */
#include "game/menus/PlayerSelectionMenu.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/KivEvents.h"
#include "game/menus/Menus.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/TotalCurrency.h"

#include <algorithm>
#include <string>

namespace {

void menuTween(const char* menu) { KivEvents::raise(KivEvents::PlayMenuTween, menu); }

// An open screen slides back in; a closed one opens (and slides in on its own).
void showOrTween(const Ref<GameObject>& screen, const char* menu) {
    if (!screen) return;
    if (screen->activeSelf())
        menuTween(menu);
    else
        screen->setActive(true);
}

// An unset label contains no word, so OnSelectPress does nothing without selectButtonText.
bool contains(const Ref<Text>& label, const char* word) {
    return label && label->text().find(word) != std::string::npos;
}

}  // namespace

void PlayerSelectionMenu::reflect(Reflect<PlayerSelectionMenu>& r) {
    r.inherit<Kiv>()
        .field("AllPlayers", &PlayerSelectionMenu::AllPlayers)
        .field("playerIndex", &PlayerSelectionMenu::playerIndex)
        .field("priceText", &PlayerSelectionMenu::priceText)
        .field("popUpPriceText", &PlayerSelectionMenu::popUpPriceText)
        .field("selectButtonText", &PlayerSelectionMenu::selectButtonText)
        .field("infoTexts", &PlayerSelectionMenu::infoTexts)
        .field("FillImages", &PlayerSelectionMenu::FillImages)
        .field("MainMenu", &PlayerSelectionMenu::MainMenu)
        .field("SelectionMenu", &PlayerSelectionMenu::SelectionMenu)
        .field("PurchacePopUp", &PlayerSelectionMenu::PurchacePopUp)
        .field("InsufficientFundPopUp", &PlayerSelectionMenu::InsufficientFundPopUp)
        .field("LevelSelect", &PlayerSelectionMenu::LevelSelect)
        .field("WatchVideoObj", &PlayerSelectionMenu::WatchVideoObj)
        .method("OnNext", &PlayerSelectionMenu::OnNext)
        .method("OnPrevious", &PlayerSelectionMenu::OnPrevious)
        .method("OnSelectPress", &PlayerSelectionMenu::OnSelectPress)
        .method("OnPlayerConfirmation", &PlayerSelectionMenu::OnPlayerConfirmation)
        .method("updateInfo", &PlayerSelectionMenu::updateInfo);
}

void PlayerSelectionMenu::OnEnable() {
    Kiv::OnEnable();
    // Each opening starts again at the first rider, whatever was shown before.
    playerIndex = 0;
    // The first rider needs no purchase. The entry is set before updateInfo reads it, or the
    // button could offer this rider for sale.
    PlayerProgress::characterOwned(0).set(1);
    updateInfo();
    if (PurchacePopUp) PurchacePopUp->setActive(false);
    if (InsufficientFundPopUp) InsufficientFundPopUp->setActive(false);
    if (SelectionMenu) SelectionMenu->setActive(true);
}

void PlayerSelectionMenu::OnButtonClick(const Sender& sender, const EventArgs&) {
    if (sender.isNone()) return;
    const std::string name = sender.text();
    if (name == "Select") {
        OnSelectPress();
        Debug::log("select");
    } else if (name == "Next") {
        browse(+1);
    } else if (name == "Previous") {
        browse(-1);
    } else if (name == "backToplayerMenu") {
        // Reverses the two panels that OnSelectPress moved when the balance was too low.
        menuTween("PlayerSelection");
        menuTween("PlayerSelectInfficient");
    } else if (name == "PYes" || name == "PNo") {
        // A yes buys first; both answers then slide the purchase pop-up out and the rider screen
        // back in.
        if (name == "PYes") OnPlayerConfirmation();
        menuTween("PlayerSelectBuy");
        menuTween("PlayerSelection");
    } else if (name == "FreeCoin") {
        openFreeCoins();
    }
}

void PlayerSelectionMenu::browse(int step) {
    KivEvents::raise(KivEvents::KivTweenCall, "PricePopUp");
    KivEvents::raise(KivEvents::KivTweenCall, "SelectPoPUp");
    // The step may leave the list at either end; updateInfo brings the index back into range
    // before it is used.
    playerIndex += step;
    updateInfo();
}

void PlayerSelectionMenu::openFreeCoins() {
    Menus::currentMenu = MenuStates::FreeCoinsScene;
    // Makes back from the free coins screen return to the riders instead of the main menu.
    Menus::previousMenu = MenuStates::PlaySelections;
    menuTween("PlayerSelection");
    showOrTween(WatchVideoObj, "FreeCurrency");
}

// Moves on like browse, but without the price and select button tweens.
void PlayerSelectionMenu::OnNext() {
    ++playerIndex;
    updateInfo();
}

void PlayerSelectionMenu::OnPrevious() {
    --playerIndex;
    updateInfo();
}

void PlayerSelectionMenu::limitBoundsForIndex() {
    const int last = static_cast<int>(AllPlayers.size()) - 1;
    // Browsing goes round: with four riders, index 4 becomes 0 and -1 becomes 3. The list must not
    // be empty, which updateInfo checks first.
    if (playerIndex > last) playerIndex = 0;
    if (playerIndex < 0) playerIndex = last;
}

void PlayerSelectionMenu::updateInfo() {
    // A screen with no riders has nothing to show or store.
    if (AllPlayers.empty()) return;
    limitBoundsForIndex();
    // All riders are hidden before the chosen one is enabled, so the one shown last does not stay
    // beside it.
    for (const players& p : AllPlayers)
        if (p.playerObject) p.playerObject->setActive(false);
    const players& shown = AllPlayers[static_cast<size_t>(playerIndex)];
    // Has to run before the ownership check: it writes the price, which "Purchased" then replaces
    // for an owned rider.
    showInfoOf(shown);
    if (PlayerProgress::characterOwned(playerIndex).get() == 1) {
        if (selectButtonText) selectButtonText->setText("select");
        if (priceText) priceText->setText("Purchased");
    } else if (selectButtonText) {
        selectButtonText->setText("Buy");
    }
    if (shown.playerObject) shown.playerObject->setActive(true);
    // Stored only after the index was wrapped, so the saved value is a position in AllPlayers.
    PlayerProgress::PlayerIndex.set(playerIndex);
}

void PlayerSelectionMenu::showInfoOf(const players& shown) {
    const std::string price = std::to_string(shown.price);
    if (priceText) priceText->setText(price);
    if (popUpPriceText) popUpPriceText->setText("Do you want to purchace this for " + price + "?");
    // Labels and bars beyond a rider's lists keep what they showed.
    const size_t labels = std::min(infoTexts.size(), shown.info.size());
    for (size_t i = 0; i < labels; ++i)
        if (infoTexts[i]) infoTexts[i]->setText(shown.info[i]);
    const size_t bars = std::min(FillImages.size(), shown.percentage.size());
    for (size_t i = 0; i < bars; ++i)
        if (FillImages[i]) FillImages[i]->setFillAmount(shown.percentage[i]);
}

void PlayerSelectionMenu::OnSelectPress() {
    // The label's text decides what the button does. The match is case-sensitive, so "select" and
    // "Buy" must stay the same here and in updateInfo, or the press has no effect.
    if (contains(selectButtonText, "select")) {
        menuTween("LevelSelection");
        menuTween("PlayerSelection");
        // The coin display steps aside for the worlds; back from them brings it in again.
        menuTween("TotalCurrency");
        Menus::currentMenu = MenuStates::LevelSelection;
        // backFromLevelSelection slides the rider screen in again only when it finds this value.
        Menus::previousMenu = MenuStates::PlaySelections;
        if (LevelSelect) LevelSelect->setActive(true);
    }
    if (contains(selectButtonText, "Buy") && !AllPlayers.empty()) {
        // A balance equal to the price is enough: 500 coins buy a rider that costs 500. The index
        // relies on updateInfo having wrapped it.
        if (AllPlayers[static_cast<size_t>(playerIndex)].price <= balance())
            showOrTween(PurchacePopUp, "PlayerSelectBuy");
        else
            showOrTween(InsufficientFundPopUp, "PlayerSelectInfficient");
        // The rider screen slides away under either pop-up, and the pop-up's buttons bring it
        // back.
        menuTween("PlayerSelection");
    }
}

void PlayerSelectionMenu::OnPlayerConfirmation() {
    if (AllPlayers.empty()) return;
    // The price was compared with the balance in OnSelectPress, so this belongs after that check,
    // as the answer to the purchase pop-up.
    PlayerProgress::characterOwned(playerIndex).set(1);
    const int price = AllPlayers[static_cast<size_t>(playerIndex)].price;
    // Pays from the same source that balance reads: the currency object when there is one,
    // otherwise the stored total. A price of 300 is then added as -300.
    if (TotalCurrency::Static)
        TotalCurrency::Static->SubtractCurrency(price);
    else
        PlayerProgress::TotalCurrency.add(-static_cast<long long>(price));
    // Redraws the rider as owned, so the button changes from "Buy" to "select" and the next press
    // leads to the levels.
    updateInfo();
}

int PlayerSelectionMenu::balance() const {
    return TotalCurrency::Static ? TotalCurrency::Static->getCurrencyCount() : PlayerProgress::TotalCurrency.get();
}

STUNTLINE_COMPONENT(PlayerSelectionMenu);
