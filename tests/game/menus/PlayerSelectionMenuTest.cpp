/*
 * Drives the rider selection menu through button events and direct calls, then checks labels,
 * pop-ups, stored progress and the tween names it raises. SelectionScreen builds the menu in code
 * and records two tween events in order, so a test can compare the whole sequence at the end.
 * Rider index, ownership and balance live in PlayerProgress, outside the menu. The TestRuntime
 * must be created before the SelectionScreen, which makes its objects in it and is destroyed
 * first.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/KivButton.h"
#include "game/base/KivEvents.h"
#include "game/menus/Menus.h"
#include "game/menus/PlayerSelectionMenu.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/TotalCurrency.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// The selection screen with three riders (prices 0, 500, 900), two info labels, two stat bars and its pop-ups.
struct SelectionScreen {
    TestRuntime& rt;
    PlayerSelectionMenu* menu = nullptr;
    std::vector<std::string> menuTweens, tweenCalls;
    int token = 0;

    // The order matters. The balance is stored and the object kept inactive while its lists are
    // filled, because the menu shows its first rider as soon as it is activated. The recorders
    // subscribe before that activation too, so tweens raised on opening would be caught.
    explicit SelectionScreen(TestRuntime& runtime, int balance = 0) : rt(runtime) {
        PlayerProgress::TotalCurrency.set(balance);
        GameObject* o = rt.make("PlayerSelection");
        o->setActive(false);
        menu = o->addComponent<PlayerSelectionMenu>();
        const int prices[] = {0, 500, 900};
        for (int i = 0; i < 3; ++i) {
            GameObject* model = rt.make("Rider" + std::to_string(i));
            // Values differ by rider so a label or bar reveals whose data it shows: rider 2 gets
            // 0.1 * 3 = 0.3 on the first bar, 0.5 on the second, and the texts Speed2 and Grip.
            menu->AllPlayers.push_back(
                {model, prices[i], {0.1f * float(i + 1), 0.5f}, {"Speed" + std::to_string(i), "Grip"}});
        }
        menu->priceText = label("Price");
        menu->popUpPriceText = label("PopUpPrice");
        menu->selectButtonText = label("SelectLabel");
        menu->infoTexts = {label("Info0"), label("Info1")};
        for (const char* bar : {"Bar0", "Bar1"}) menu->FillImages.push_back(rt.make(bar)->addComponent<Image>());
        menu->SelectionMenu = screen("SelectionMenu", false);
        // Both pop-ups start open, so finding them closed after activation shows that the menu
        // closed them.
        menu->PurchacePopUp = screen("PurchacePopUp", true);
        menu->InsufficientFundPopUp = screen("InsufficientFundPopUp", true);
        menu->LevelSelect = screen("LevelSelect", false);
        menu->WatchVideoObj = screen("WatchVideo", false);
        KivEvents::PlayMenuTween.subscribe(
            &token, [this](const Sender& s, const EventArgs&) { menuTweens.push_back(s.text()); });
        KivEvents::KivTweenCall.subscribe(
            &token, [this](const Sender& s, const EventArgs&) { tweenCalls.push_back(s.text()); });
        o->setActive(true);
    }
    // The recorders capture this while the events are static, so a later raise would reach a
    // destroyed screen if they stayed subscribed. The address of token is the key that finds them
    // again.
    ~SelectionScreen() {
        KivEvents::PlayMenuTween.unsubscribe(&token);
        KivEvents::KivTweenCall.unsubscribe(&token);
    }

    Ref<Text> label(const std::string& name) { return rt.make(name)->addComponent<Text>(); }
    Ref<GameObject> screen(const std::string& name, bool active) {
        GameObject* s = rt.make(name);
        s->setActive(active);
        return s;
    }
    void press(const char* button) { KivEvents::raise(KivButton::buttonUp, button); }
    std::string button() const { return menu->selectButtonText->text(); }
    std::string price() const { return menu->priceText->text(); }
    // Gives the index of the one active model, -1 if none is active and -2 if several are. With
    // riders 0 and 2 active the scan goes -1, 0, -2, and once at -2 it stays there, so a model
    // left visible after paging fails the comparison with any real index.
    int shownRider() const {
        int shown = -1;
        for (size_t i = 0; i < menu->AllPlayers.size(); ++i)
            if (menu->AllPlayers[i].playerObject->activeSelf()) shown = shown == -1 ? int(i) : -2;
        return shown;
    }
};

}  // namespace

TEST(PlayerSelectionMenu, OpensOnTheFirstRiderOwnedWithThePopUpsClosed) {
    TestRuntime rt;
    // A stored choice from earlier must not survive: opening puts the index back to 0.
    PlayerProgress::PlayerIndex.set(2);
    SelectionScreen s(rt);
    EXPECT_EQ(s.shownRider(), 0);
    EXPECT_EQ(PlayerProgress::characterOwned(0).get(), 1);
    EXPECT_EQ(PlayerProgress::PlayerIndex.get(), 0);
    EXPECT_EQ(s.button(), "select");
    EXPECT_EQ(s.price(), "Purchased");
    EXPECT_FALSE(s.menu->PurchacePopUp->activeSelf());
    EXPECT_FALSE(s.menu->InsufficientFundPopUp->activeSelf());
    EXPECT_TRUE(s.menu->SelectionMenu->activeSelf());
}

TEST(PlayerSelectionMenu, PagingWrapsBothWaysAndStoresEveryShownRider) {
    TestRuntime rt;
    SelectionScreen s(rt);
    // Going back from rider 0 wraps to the last one, rider 2, who costs 900 and is not owned,
    // hence the Buy label.
    s.press("Previous");
    EXPECT_EQ(s.shownRider(), 2);
    EXPECT_EQ(PlayerProgress::PlayerIndex.get(), 2);  // browsing alone picks the ride's rider
    EXPECT_EQ(s.price(), "900");
    EXPECT_EQ(s.menu->popUpPriceText->text(), "Do you want to purchace this for 900?");
    EXPECT_EQ(s.button(), "Buy");
    EXPECT_EQ(s.menu->infoTexts[0]->text(), "Speed2");
    EXPECT_FLOAT_EQ(s.menu->FillImages[0]->fillAmount(), 0.3f);
    // One paging press raises this pair of tweens, so the two presses in this test make the four
    // counted at the end.
    EXPECT_EQ(s.tweenCalls, (std::vector<std::string>{"PricePopUp", "SelectPoPUp"}));
    s.press("Next");
    EXPECT_EQ(s.shownRider(), 0);
    s.menu->OnNext();
    EXPECT_EQ(s.shownRider(), 1);
    s.menu->OnPrevious();
    EXPECT_EQ(s.shownRider(), 0);
    EXPECT_EQ(s.tweenCalls.size(), 4u);  // the direct calls raise no tweens
}

TEST(PlayerSelectionMenu, ARiderPricedAtTheWholeBalanceIsBoughtAndTheBalanceIsZero) {
    TestRuntime rt;
    GameObject* wallet = rt.make("TotalCurrency");
    wallet->addComponent<TotalCurrency>();
    SelectionScreen s(rt, 500);
    rt.stepFrames(1);  // the wallet takes its place at its first frame
    // Rider 1 costs 500, exactly the balance, so this covers the equal case of the price
    // comparison.
    s.press("Next");
    s.press("Select");
    EXPECT_TRUE(s.menu->PurchacePopUp->activeSelf());
    EXPECT_TRUE(rt.log().contains("select"));
    s.press("PYes");
    EXPECT_EQ(PlayerProgress::TotalCurrency.get(), 0);
    EXPECT_EQ(PlayerProgress::characterOwned(1).get(), 1);
    EXPECT_EQ(s.button(), "select");
    EXPECT_EQ(s.price(), "Purchased");
    // The vector is compared in order and covers the whole test, from the Select press to the
    // confirmed purchase.
    EXPECT_EQ(s.menuTweens, (std::vector<std::string>{"PlayerSelection", "PlayerSelectBuy", "PlayerSelection"}));
    EXPECT_FALSE(s.menu->LevelSelect->activeSelf());
}

TEST(PlayerSelectionMenu, SelectOnAnUnaffordableRiderOpensTheShortfallAndNeverTheWorlds) {
    TestRuntime rt;
    // One coin less than rider 2's price of 900, the nearest balance that must still be refused.
    SelectionScreen s(rt, 899);
    s.press("Previous");
    s.press("Select");
    s.press("Select");  // the open pop-up now slides back in
    EXPECT_TRUE(s.menu->InsufficientFundPopUp->activeSelf());
    EXPECT_FALSE(s.menu->PurchacePopUp->activeSelf());
    EXPECT_FALSE(s.menu->LevelSelect->activeSelf());
    // The current menu staying at mainMenu shows that neither press moved on to the level step.
    EXPECT_EQ(Menus::currentMenu, MenuStates::mainMenu);
    EXPECT_EQ(s.menuTweens, (std::vector<std::string>{"PlayerSelection", "PlayerSelectInfficient", "PlayerSelection"}));
    // Declining leaves both the balance and the ownership alone, so the button still offers to
    // buy.
    s.press("PNo");
    EXPECT_EQ(PlayerProgress::TotalCurrency.get(), 899);
    EXPECT_EQ(s.button(), "Buy");
}

TEST(PlayerSelectionMenu, SelectOnAnOwnedRiderGoesOnToTheWorldMenu) {
    TestRuntime rt;
    SelectionScreen s(rt);
    // Rider 0 is owned from the moment the screen opens, so no purchase is needed before going on.
    s.press("Select");
    EXPECT_TRUE(s.menu->LevelSelect->activeSelf());
    EXPECT_EQ(Menus::currentMenu, MenuStates::LevelSelection);
    EXPECT_EQ(Menus::previousMenu, MenuStates::PlaySelections);
    EXPECT_EQ(s.menuTweens, (std::vector<std::string>{"LevelSelection", "PlayerSelection", "TotalCurrency"}))
        << "the coin display slides away, and back with the world menu's back";
}

TEST(PlayerSelectionMenu, FreeCoinsOpensTheVideoScreenOrSlidesItBackIn) {
    TestRuntime rt;
    SelectionScreen s(rt);
    s.press("FreeCoin");
    EXPECT_TRUE(s.menu->WatchVideoObj->activeSelf());
    EXPECT_EQ(Menus::currentMenu, MenuStates::FreeCoinsScene);
    EXPECT_EQ(Menus::previousMenu, MenuStates::PlaySelections);
    // The video screen is already open at this second press, so it is slid in by tween rather than
    // activated.
    s.press("FreeCoin");
    s.press("backToplayerMenu");
    s.press("select");  // names match exactly
    // A sender without a name must be ignored as well; neither this nor the lower-case name adds
    // to the five tweens below.
    KivEvents::raise(KivButton::buttonUp, Sender());
    EXPECT_EQ(s.menuTweens, (std::vector<std::string>{"PlayerSelection", "PlayerSelection", "FreeCurrency",
                                                      "PlayerSelection", "PlayerSelectInfficient"}));
}

TEST(PlayerSelectionMenu, ShortRiderListsLeaveTheExtraLabelsAsTheyWere) {
    TestRuntime rt;
    SelectionScreen s(rt);
    // Rider 1 is cut short while rider 0 is on show, so the labels and bars hold rider 0's values.
    // Paging overwrites only the first label; the second keeps Grip, and with no percentages the
    // first bar keeps rider 0's 0.1.
    s.menu->AllPlayers[1].info = {"Only"};
    s.menu->AllPlayers[1].percentage = {};
    s.menu->OnNext();
    EXPECT_EQ(s.menu->infoTexts[0]->text(), "Only");
    EXPECT_EQ(s.menu->infoTexts[1]->text(), "Grip");
    EXPECT_FLOAT_EQ(s.menu->FillImages[0]->fillAmount(), 0.1f);
}
