/*
 * Drives pointers, touches and keys through InputSystem and checks which events reach the buttons
 * under them. The fixture's buttons append "name:event" to one shared list, so a test compares the
 * whole sequence and its order in one go. Input is only queued by the calls; the frames stepped
 * afterwards let the event system handle it, so a test steps before it looks at the list. Rounds
 * that loop over several setups clear the list and destroy their canvas, so that nothing carries
 * over.
 */
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/Probe.h"
#include "tests/support/ScreenElement.h"
#include "tests/support/TestRuntime.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A 800 × 600 screen with a canvas; controls are placed by their centre and size in pixels.
class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::setResolution(800, 600, true); }

    GameObject* canvas(int sortingOrder = 0) {
        GameObject* o = GameObject::createUI("Canvas");
        o->addComponent<Canvas>()->setSortingOrder(sortingOrder);
        return o;
    }

    // With the default centre the button covers x 300..500 and y 250..350, which the points in the
    // tests rely on. The Image gives the raycast a graphic to hit. The lambdas capture name by
    // value because they outlive the call, while the parameter may refer to a temporary string.
    Button* button(GameObject* parent, const std::string& name, Vector2 centre = {400, 300}) {
        GameObject* o = screenElement(parent, name, centre, {200, 100});
        o->addComponent<Image>();
        auto* b = o->addComponent<Button>();
        b->onPointerDown.listeners.subscribe(this, [this, name] { heard.push_back(name + ":down"); });
        b->onPointerUp.listeners.subscribe(this, [this, name] { heard.push_back(name + ":up"); });
        b->onPointerExit.listeners.subscribe(this, [this, name] { heard.push_back(name + ":exit"); });
        b->onPointerEnter.listeners.subscribe(this, [this, name] { heard.push_back(name + ":enter"); });
        b->onClick.listeners.subscribe(this, [this, name] { heard.push_back(name + ":click"); });
        b->onSubmit.listeners.subscribe(this, [this, name] { heard.push_back(name + ":submit"); });
        return b;
    }

    // At 300 × 60 the label is wider than a button but lower: centred on (400, 300) it covers y
    // 270..330 and leaves strips of the button free above and below.
    Text* label(GameObject* parent, Vector2 centre, bool raycastTarget) {
        auto* text = screenElement(parent, "Label", centre, {300, 60})->addComponent<Text>();
        text->setText("PLAY");
        text->setRaycastTarget(raycastTarget);
        return text;
    }

    InputSystem& input() { return rt.runtime().module<InputSystem>(); }

    void tap(Vector2 point) {
        rt.tapAt(point);
        rt.stepFrames(2);
    }

    TestRuntime rt;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(EventSystemTest, ATapOnAButtonRaisesDownUpAndClickThenItsSceneCalls) {
    Button* play = button(canvas(), "Play");
    Probe* probe = rt.make("Menu")->addComponent<Probe>();
    probe->label = "menu";
    play->onClick.calls.add({&probe->gameObject(), "", "Poke", {}});
    // The journal is static and so shared beyond this test; clearing it makes the count below
    // cover only this tap.
    Probe::journal().clear();

    tap({400, 300});
    EXPECT_EQ(heard, (std::vector<std::string>{"Play:down", "Play:up", "Play:click"}));
    EXPECT_EQ(std::ranges::count(Probe::journal(), std::string("menu:Poke")), 1);

    heard.clear();
    // The first point is 50 px above the button's top edge at y 350, the second far off in the
    // corner.
    tap({400, 400});
    tap({10, 10});
    EXPECT_TRUE(heard.empty()) << "taps beside the button";
}

TEST_F(EventSystemTest, ALabelOverTheButtonBlocksTapsUnlessItIgnoresThem) {
    for (const bool raycastTarget : {false, true}) {
        heard.clear();
        GameObject* c = canvas();
        button(c, "Play");
        // The label is a sibling added after the button, so it lies on top. It is no child of the
        // button, so a hit on it does not pass to the button.
        label(c, {400, 300}, raycastTarget);
        tap({400, 300});
        EXPECT_EQ(heard.size(), raycastTarget ? 0u : 3u) << "raycastTarget " << raycastTarget;
        // The canvas is destroyed and a frame stepped before the next round puts a new one in the
        // same place.
        Object::destroy(c);
        rt.stepFrames(1);
    }
}

TEST_F(EventSystemTest, AHitOnAChildReachesTheNearestButtonAbove) {
    Button* play = button(canvas(), "Play");
    // The centre is measured within the parent here: (100, 50) is the middle of the 200 × 100
    // button, so the label lies under the tap at (400, 300).
    label(&play->gameObject(), {100, 50}, true);
    tap({400, 300});
    EXPECT_EQ(heard, (std::vector<std::string>{"Play:down", "Play:up", "Play:click"}));
}

TEST_F(EventSystemTest, ButtonsThatCannotBeUsedHearNothing) {
    // Four separate ways to lock a button, applied before the tap. None may let even a "down"
    // through.
    const std::vector<std::pair<const char*, std::function<void(Button&)>>> locks = {
        {"inactive", [](Button& b) { b.gameObject().setActive(false); }},
        {"not interactable", [](Button& b) { b.setInteractable(false); }},
        {"switched off", [](Button& b) { b.setEnabled(false); }},
        {"locked by a group", [](Button& b) { b.gameObject().addComponent<CanvasGroup>()->setInteractable(false); }},
    };
    for (const auto& [what, lock] : locks) {
        heard.clear();
        GameObject* c = canvas();
        lock(*button(c, "Play"));
        tap({400, 300});
        EXPECT_TRUE(heard.empty()) << what;
        Object::destroy(c);
        rt.stepFrames(1);
    }
}

TEST_F(EventSystemTest, TheTopCanvasTakesTheTap) {
    // The front canvas is made first, so its win comes from sorting order 5 against 0 and not from
    // creation order. Lowering it to -1 turns the result round.
    GameObject* front = canvas(5);
    GameObject* back = canvas(0);
    button(back, "Back");
    button(front, "Front");
    tap({400, 300});
    EXPECT_EQ(heard, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));
    front->getComponent<Canvas>()->setSortingOrder(-1);
    heard.clear();
    tap({400, 300});
    EXPECT_EQ(heard.front(), "Back:down");
}

TEST_F(EventSystemTest, AHeldPressHearsItSlideOffAndBackAndLiftingAwayIsNoClick) {
    button(canvas(), "Play");
    input().pointerDown({400, 300});
    rt.stepFrames(1);
    // (700, 500) is outside the button. Two frames pass there, yet only one exit may be heard,
    // since the event marks the crossing and not the state.
    input().pointerMove({700, 500});
    rt.stepFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"Play:down", "Play:exit"})) << "once, however long it stays off";
    input().pointerMove({420, 310});
    rt.stepFrames(1);
    input().pointerMove({700, 500});
    rt.stepFrames(1);
    input().pointerUp({700, 500});
    rt.stepFrames(1);
    // Coming back over the button while held raises enter, but the first press raised no enter
    // before its down. Lifting outside still gives the pressed button its up, without a click.
    EXPECT_EQ(heard, (std::vector<std::string>{"Play:down", "Play:exit", "Play:enter", "Play:exit", "Play:up"}));
}

// A pedal held by a finger while its panel hides must let go: the finger's lifting will not reach it.
TEST_F(EventSystemTest, AButtonThatStopsTakingTapsUnderAHeldFingerHearsItLeaveOnce) {
    // Hiding, locking or disabling the button ends the press with an exit alone: no up and no
    // click follow, even though the finger lifts right over it.
    const std::vector<std::pair<const char*, std::function<void(Button&)>>> locks = {
        {"hidden", [](Button& b) { b.gameObject().setActive(false); }},
        {"not interactable", [](Button& b) { b.setInteractable(false); }},
        {"switched off", [](Button& b) { b.setEnabled(false); }},
    };
    for (const bool liftInTheSameFrame : {false, true}) {
        for (const auto& [what, lock] : locks) {
            heard.clear();
            GameObject* c = canvas();
            Button* play = button(c, "Play");
            input().touch(3, TouchPhase::Began, {400, 300});
            rt.stepFrames(1);
            lock(*play);
            // When held on, two frames pass between the lock and the lift, so the exit must come
            // while the finger is still down and must not repeat. Otherwise the lock and the lift
            // fall in the same frame and must give the same two events.
            if (!liftInTheSameFrame) rt.stepFrames(2);
            input().touch(3, TouchPhase::Ended, {400, 300});
            rt.stepFrames(2);
            EXPECT_EQ(heard, (std::vector<std::string>{"Play:down", "Play:exit"}))
                << what << (liftInTheSameFrame ? ", lifted at once" : ", held on");
            Object::destroy(c);
            rt.stepFrames(1);
        }
    }
}

TEST_F(EventSystemTest, ACancelledTouchLetsGoWithoutAClick) {
    button(canvas(), "Play");
    input().touch(2, TouchPhase::Began, {400, 300});
    rt.stepFrames(1);
    input().touch(2, TouchPhase::Canceled, {400, 300});
    rt.stepFrames(2);
    // Unlike a button hidden under the finger, a cancelled touch ends in up, but it counts as no
    // click.
    EXPECT_EQ(heard, (std::vector<std::string>{"Play:down", "Play:up"}));
}

TEST_F(EventSystemTest, SubmitPressesTheLastButtonPressed) {
    Button* play = button(canvas(), "Play");
    tap({400, 300});
    // The selection outlasts the tap, which is how the Return key finds its target. Submit is
    // heard before the click it causes.
    EXPECT_EQ(EventSystem::current().selected(), play);
    heard.clear();
    input().pressKey(KeyCode::Return);
    rt.stepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Play:submit", "Play:click"}));
}

TEST_F(EventSystemTest, RaycastsFindTheTopTargetAndReportThePointerOverTheUi) {
    GameObject* c = canvas();
    Button* play = button(c, "Play");
    Text* over = label(c, {400, 300}, true);
    EventSystem& events = EventSystem::current();
    EXPECT_EQ(events.raycast({400, 300}), over);
    // y 260 is inside the button (250..350) but below the label (270..330), so the ray reaches the
    // button's image.
    EXPECT_EQ(events.raycast({400, 260}), play->getComponent<Image>());
    EXPECT_EQ(events.raycast({10, 10}), nullptr);
    EXPECT_EQ(events.controlAt({400, 300}), nullptr) << "the label is not part of the button";
    input().pointerMove({400, 300});
    // The pointer's position takes effect with the frame, so the step must come before the query.
    rt.stepFrames(1);
    EXPECT_TRUE(events.isPointerOverGameObject());
}
