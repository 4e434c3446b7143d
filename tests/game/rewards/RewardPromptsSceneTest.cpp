// Where the player looks: the panel menu's reward prompts and the promotion dialog, on a 1280 x 720 screen,
// each with every word readable, every button on the screen and nothing laid over a button.
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/config/AdIDs.h"
#include "game/ads/config/CorvaneAds.h"
#include "game/rewards/DailyReward.h"
#include "game/startup/PopupView.h"
#include "tests/support/TestRuntime.h"
#include "tests/support/TextContrast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ZemAdSdk::AdIDs;
using ZemAdSdk::CorvaneAds;

namespace {

using Rect = RectTransform::Rect;

Rect rectOf(const GameObject& o) { return Canvas::screenRectOf(*o.getComponent<RectTransform>()); }

// Strict comparisons let two rectangles share an edge: one from x 0 with width 100 and one
// starting at x 100 give 100 < 100, which is false, so touching buttons pass.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The borders count as on the screen: a button at x 1180 with width 100 ends at 1280 and passes,
// and one pixel further right fails.
bool inside(const Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(Screen::width()) &&
           r.y + r.height <= static_cast<float>(Screen::height());
}

// A fresh install's first menu start, every prompt switched on.
class RewardPrompts : public ::testing::Test {
protected:
    RewardPrompts() {
        // These switches are static and are set before the scene loads, so the menu finds them on
        // from its first frame.
        CorvaneAds::AD_WellcomeRewardFlag = CorvaneAds::RatePanelMainD = CorvaneAds::AD_DailyRewardFlag = true;
        EXPECT_TRUE(rt.useProfile("assets/profiles/panel.yaml"));
        Screen::setResolution(1280, 720, false);
        EXPECT_TRUE(SceneManager::loadScene("MainMenu"));
        rt.stepSeconds(1.0);
    }

    // Taps the middle of the button, e.g. x 600 for one that starts at 500 and is 200 wide, then
    // runs 0.6 seconds so the next prompt can open. A failed ASSERT leaves just this helper, so
    // the calling test goes on to its next check.
    void tap(const std::string& path) {
        GameObject* button = rt.object(path);
        ASSERT_TRUE(button && button->activeInHierarchy()) << path;
        const Rect r = rectOf(*button);
        rt.tapAt({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        rt.stepSeconds(0.6);
    }

    // The prompt under `root` is up and reads; its buttons lie on the screen, apart, under no other words.
    void expectLooksRight(const std::string& root) {
        GameObject* prompt = rt.object(root);
        ASSERT_TRUE(prompt && prompt->activeInHierarchy()) << root;
        // The contrast check isn't told which prompt is meant; the root is just added to the
        // failure message.
        EXPECT_EQ(TextContrast::failures(), "") << root;
        std::vector<const GameObject*> buttons;
        for (const Button* b : Object::findObjectsOfType<Button>())
            if (b->gameObject().activeInHierarchy() && b->transform().isChildOf(prompt->transform()))
                buttons.push_back(&b->gameObject());
        // With an empty list the loops below would check nothing and the prompt would pass.
        ASSERT_FALSE(buttons.empty()) << root;
        for (const GameObject* b : buttons) {
            EXPECT_TRUE(inside(rectOf(*b))) << b->path() << " leaves the screen";
            for (const GameObject* other : buttons) {
                if (other == b) continue;
                EXPECT_FALSE(overlap(rectOf(*b), rectOf(*other))) << b->path() << " " << other->path();
            }
            for (const Text* t : Object::findObjectsOfType<Text>()) {
                const GameObject& label = t->gameObject();
                // A button's own label lies on it by design, and hidden text can't be in the way.
                if (!label.activeInHierarchy() || label.transform().isChildOf(b->transform())) continue;
                // Words outside this prompt, such as the menu behind it, may share the button's
                // place on the screen.
                if (!label.transform().isChildOf(prompt->transform())) continue;
                EXPECT_FALSE(overlap(rectOf(label), rectOf(*b))) << label.path() << " over " << b->path();
            }
        }
    }

    TestRuntime rt;
};

}  // namespace

// The prompts come one after another: each of the first two taps closes one and brings up the
// next, so the steps can't be reordered.
TEST_F(RewardPrompts, TheWelcomeThenTheRatePromptThenTheDailyRewardInBothLooks) {
    expectLooksRight("Canvas/WelcomePanel");
    tap("Canvas/WelcomePanel/WelcomeOk");
    EXPECT_FALSE(rt.object("Canvas/WelcomePanel")->activeSelf());
    expectLooksRight("Canvas/RateMePanel");
    tap("Canvas/RateMePanel/RateMeLater");
    EXPECT_FALSE(rt.object("Canvas/RateMePanel")->activeSelf());
    EXPECT_TRUE(rt.object("Canvas/MainMenu/DailyRewardButton")->activeInHierarchy());
    expectLooksRight("Canvas/DailyRewardPanel");
    EXPECT_TRUE(rt.object("Canvas/DailyRewardPanel/DailyClaim")->activeInHierarchy()) << "ready on a fresh install";
    // Turns the claim button off by hand, so the same panel can be checked in its waiting look
    // without claiming first.
    rt.find<DailyReward>("Canvas/DailyRewardPanel")->disableButton();
    rt.stepFrames(2);
    expectLooksRight("Canvas/DailyRewardPanel");
    tap("Canvas/DailyRewardPanel/DailyOk");
    EXPECT_FALSE(rt.object("Canvas/DailyRewardPanel")->activeSelf());
    EXPECT_TRUE(rt.object("Main Camera")->activeSelf()) << "the waiting look films the menu again";
}

TEST_F(RewardPrompts, ThePromotionDialogOverTheMenu) {
    // The dialog's words are static strings, filled in before the view is created and opened.
    AdIDs::NativeTitle = "New Game Available";
    AdIDs::NativeBodyText = "Do you want to download a new version ?";
    AdIDs::NativeGameName = "Stuntline Rally";
    AdIDs::NativeURL = "com.stuntline.promo.rally";
    PopupView* view = rt.make("PopupView")->addComponent<PopupView>();
    rt.stepFrames(1);
    view->OnDialogPopUp();
    rt.stepFrames(2);
    expectLooksRight("AndroidDialogPopup");
}
