/*
 * Tests one upgrade row of the store: what it shows for a stored level, when a press buys, and
 * what happens with too little money or a level outside its lists. The level is kept in
 * PlayerPrefs under the row object's own name, and the balance in the TotalCurrency wallet, which
 * also writes it to PlayerPrefs. The fixture leaves the row inactive; open() stores both values
 * and then shows it, and press() sends the button event.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/KivButton.h"
#include "game/menus/StoreUpgradeHandler.h"
#include "game/progress/TotalCurrency.h"
#include "tests/game/menus/MenuTweenRecorder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class UpgradeRow : public ::testing::Test {
protected:
    // The level indexes both lists: purchaseCurrency[level] is the price of the next step and
    // ProgressFillAmount[level] the bar's fill. Three prices therefore need four fills, and level
    // 3 means complete.
    UpgradeRow() {
        rt.make("Coins")->addComponent<TotalCurrency>();
        GameObject* object = rt.make("EngineUpgrade");
        object->setActive(false);
        row = object->addComponent<StoreUpgradeHandler>();
        row->purchaseCurrency = {100, 250, 400};
        row->ProgressFillAmount = {0.0f, 0.3f, 0.6f, 1.0f};
        row->ProgressFill = rt.make("Bar")->addComponent<Image>();
        row->CurrentUpgradeCurrency = rt.make("Price")->addComponent<Text>();
        row->BuyButtonName = "EngineBuy";
        row->NoCurrenPopUp = rt.make("InsufficientPopUp");
        row->NoCurrenPopUp->setActive(false);
        row->OnCompleteDisableObject = rt.make("EngineBuy");
        row->onCompleteStringText = rt.make("Status")->addComponent<Text>();
        row->stringToWriteOnComplete = "MAX";
    }
    // Both values must be stored before the row is activated and the frame runs, because the
    // wallet and the row pick them up then. A test calls this once, after any change to the lists.
    void open(int balance, int level) {
        PlayerPrefs::setInt("TotalCurrency", balance);
        PlayerPrefs::setInt("EngineUpgrade", level);
        row->gameObject().setActive(true);
        rt.stepFrames(1);
    }
    // Rows react to the press of a button, not its release, so this raises buttonDown.
    static void press(const char* button) { KivEvents::raise(KivButton::buttonDown, button); }
    // Reads the live wallet; the stored balance is checked separately through PlayerPrefs.
    int balance() const { return TotalCurrency::Static->totalCurrency; }
    int level() const { return PlayerPrefs::getInt("EngineUpgrade"); }
    float fill() const { return row->ProgressFill->fillAmount(); }
    std::string price() const { return row->CurrentUpgradeCurrency->text(); }

    TestRuntime rt;
    MenuTweenRecorder tweens;
    StoreUpgradeHandler* row = nullptr;
};

}  // namespace

TEST_F(UpgradeRow, AFreshRowShowsAnEmptyBarAndTheFirstPriceAndTheExactPriceBuysIt) {
    open(100, 0);
    EXPECT_EQ(fill(), 0.0f);
    EXPECT_EQ(price(), "100");

    press("EngineBuy");
    EXPECT_EQ(balance(), 0);
    // The purchase must reach storage at once, not only the wallet's own field.
    EXPECT_EQ(PlayerPrefs::getInt("TotalCurrency"), 0);
    EXPECT_EQ(level(), 1);
    EXPECT_NEAR(fill(), 0.3f, 1e-6);
    EXPECT_EQ(price(), "250");
    EXPECT_TRUE(tweens.names.empty());
}

TEST_F(UpgradeRow, EachPurchaseClimbsOneStepUntilTheBarIsFullThenPressesAreIgnored) {
    open(1000, 0);
    // Three presses climb from level 0 to 3 and cost 750 of the 1000 coins. The last two find no
    // further step, and the 250 left show that they charged nothing.
    for (int i = 0; i < 5; ++i) press("EngineBuy");
    EXPECT_EQ(level(), 3);
    EXPECT_EQ(balance(), 1000 - 100 - 250 - 400);
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_EQ(price(), "400") << "a complete row keeps its last price";
    EXPECT_FALSE(row->OnCompleteDisableObject->activeSelf());
    EXPECT_EQ(row->onCompleteStringText->text(), "MAX");
}

TEST_F(UpgradeRow, AStoredCompleteRowShowsItselfCompleteWhenShown) {
    // Level 3 equals the number of prices, so the row has to hide its buy button on opening,
    // without a purchase to trigger it.
    open(5000, 3);
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_EQ(price(), "400");
    EXPECT_FALSE(row->OnCompleteDisableObject->activeSelf());
    press("EngineBuy");
    EXPECT_EQ(balance(), 5000);
    EXPECT_EQ(level(), 3);
}

TEST_F(UpgradeRow, TooLittleMoneyOpensThePopUpThenSlidesItBackInAndAlwaysReturnsToTheStore) {
    // One coin short of the first price, 100.
    open(99, 0);
    press("EngineBuy");
    EXPECT_TRUE(row->NoCurrenPopUp->activeSelf());
    EXPECT_EQ(tweens.names, std::vector<std::string>{"Store"});
    // The pop-up is already active now, so this press raises its tween before the store's, where
    // the first press raised the store's alone.
    press("EngineBuy");
    EXPECT_EQ(tweens.names, (std::vector<std::string>{"Store", "InsufficientPopUp", "Store"}));
    EXPECT_EQ(balance(), 99);
    EXPECT_EQ(level(), 0);
}

TEST_F(UpgradeRow, OnlyAPressOfItsOwnBuyButtonWhileShownBuys) {
    open(1000, 0);
    press("BrakeBuy");
    KivEvents::raise(KivButton::buttonUp, "EngineBuy");
    EXPECT_EQ(level(), 0) << "another row's button, or a release";
    // The row looks for its buy button's name inside the sender's name, so a longer name with
    // EngineBuy in it counts as its own.
    press("Canvas_EngineBuyButton");
    EXPECT_EQ(level(), 1) << "a name that contains the buy button's";
    row->gameObject().setActive(false);
    press("EngineBuy");
    EXPECT_EQ(level(), 1) << "a hidden row hears nothing";
}

TEST_F(UpgradeRow, ALevelBeyondTheListsIsReportedAndBuysNothing) {
    // With three fills and three prices, level 4 lies past the end of both lists. The row then
    // shows the last entry of each, 0.9 and 400, and logs the problem instead of indexing out of
    // range.
    row->ProgressFillAmount = {0.0f, 0.5f, 0.9f};
    open(1000, 4);
    EXPECT_TRUE(rt.log().contains("EngineUpgrade: upgrade level 4 has no fill step"));
    EXPECT_NEAR(fill(), 0.9f, 1e-6);
    EXPECT_EQ(price(), "400");
    press("EngineBuy");
    EXPECT_TRUE(rt.log().contains("EngineUpgrade: upgrade level 4 has no price; nothing bought"));
    EXPECT_EQ(balance(), 1000);
    EXPECT_EQ(level(), 4);
}

TEST(UpgradeRowScene, APressOnTheRowsOwnKivButtonBuysFromTheSceneData) {
    TestRuntime rt;
    // Stored before the scene loads, so the wallet in it starts with 900 coins.
    PlayerPrefs::setInt("TotalCurrency", 900);
    ASSERT_TRUE(rt.loadScene("tests/game/menus/fixtures/scenes/UpgradeRow.yaml"));
    rt.stepFrames(1);
    auto* buy = rt.find<KivButton>("BrakeUpgrade/BrakeBuy");
    // Goes through the real button component, so the scene's button name has to match the row's.
    // Two purchases use up the 900 coins, the second at the 600 still shown, and the third press
    // changes nothing.
    for (int press = 0; press < 3; ++press) buy->onPointerDown();
    EXPECT_EQ(PlayerPrefs::getInt("BrakeUpgrade"), 2);
    EXPECT_EQ(PlayerPrefs::getInt("TotalCurrency"), 0);
    EXPECT_EQ(rt.find<Text>("BrakeUpgrade/Status")->text(), "Fully upgraded");
    EXPECT_EQ(rt.find<Text>("BrakeUpgrade/Price")->text(), "600");
    EXPECT_FALSE(rt.object("BrakeUpgrade/BrakeBuy")->activeSelf());
}
