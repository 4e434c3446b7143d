/*
 * Tests the component that shows the currency balance and writes changes back to PlayerPrefs. The
 * fixture stores 250, attaches a label and runs one frame, so each test starts from a component
 * that has already loaded its balance.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/progress/TotalCurrency.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class Currency : public ::testing::Test {
protected:
    Currency() {
        PlayerPrefs::setInt("TotalCurrency", 250);
        // Time is stopped first, so reading a scale of 1 later proves that the component restarted
        // it.
        Time::setTimeScale(0.0f);
        display = rt.make("Coins")->addComponent<TotalCurrency>();
        display->TotalCurrencytext = display->gameObject().addComponent<Text>();
        rt.stepFrames(1);
    }

    TestRuntime rt;
    TotalCurrency* display = nullptr;
};

}  // namespace

TEST_F(Currency, StartsShowingTheStoredBalanceAsTheLiveInstanceWithTimeRunning) {
    EXPECT_EQ(TotalCurrency::Static.get(), display);
    EXPECT_EQ(display->totalCurrency, 250);
    EXPECT_EQ(display->TotalCurrencytext->text(), "250");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Currency, AddAndSubtractStoreAndShowWithNoFloorAndLeaveTheCoinsAlone) {
    display->AddCurrency(1000);
    EXPECT_EQ(display->getCurrencyCount(), 1250);
    // 1250 minus 2000 gives -750, which is stored and shown as it is.
    display->SubtractCurrency(2000);
    EXPECT_EQ(PlayerPrefs::getInt("TotalCurrency"), -750);
    EXPECT_EQ(display->TotalCurrencytext->text(), "-750");
    EXPECT_FALSE(PlayerPrefs::hasKey("TotalCoins"));
}

TEST_F(Currency, TheDeveloperKeyAddsAHundredThousandOncePerPress) {
    rt.pressKey(KeyCode::P);
    // The key stays down for three frames but counts once: 250 plus 100000 is 100250.
    rt.stepFrames(3);
    rt.releaseKey(KeyCode::P);
    rt.stepFrames(1);
    EXPECT_EQ(display->totalCurrency, 100250);
}
