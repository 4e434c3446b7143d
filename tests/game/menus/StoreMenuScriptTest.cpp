/*
 * Checks that only a button named exactly "ok" sends the pop-up and store tweens, in that order.
 */
#include "game/base/KivButton.h"
#include "game/menus/StoreMenuScript.h"
#include "tests/game/menus/MenuTweenRecorder.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StoreMenuScript, OkSlidesTheMissingCoinsPopUpAwayAndTheStoreBackAndNothingElseDoes) {
    TestRuntime rt;
    MenuTweenRecorder tweens;
    rt.make("Store")->addComponent<StoreMenuScript>();
    rt.stepFrames(1);
    // Wrong case, another button's name and no name at all must each leave the recorder empty.
    for (const Sender& button : {Sender("OK"), Sender("StoreBack"), Sender()})
        KivButton::buttonUp.raise(button, EventArgs::empty());
    EXPECT_TRUE(tweens.names.empty());
    KivButton::buttonUp.raise(Sender("ok"), EventArgs::empty());
    EXPECT_EQ(tweens.names, (std::vector<std::string>{"InsufficientPopUp", "Store"}));
}
