/*
 * Takes the ride overlays through whole flows with taps, touches, keys and raised events, and
 * checks what the player would see: which overlay is active, what its labels say and which scene
 * is loaded. The fixture owns the runtime and a profile of two scenes; its helpers find objects by
 * their path below IngameUI and tap at their centres. A test loads the level first, and to reach
 * the HUD on an early start it then has to tap the tutorial away. AlreadyShownCount in PlayerPrefs
 * survives a scene reload, so the starts within one test add up.
 */
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/Kiv.h"
#include "game/base/KivButton.h"
#include "game/base/KivEvents.h"
#include "game/ride/GameEnd.h"
#include "game/ride/INGameUI.h"
#include "game/ride/InputController.h"
#include "tests/support/TestRuntime.h"

#include "engine/input/KeyCode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The ride overlays prefab in a level of its own, on a 1280 x 720 screen, with a main menu to leave to.
class HudScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before a scene loads, because centreOf and the layout checks work in pixels of this
        // screen size.
        Screen::setResolution(1280, 720, true);
        rt.runtime().scenes().setProfile(
            {"hud",
             {{"HudLevel", TestRuntime::sourcePath("tests/game/ride/fixtures/HudLevel.yaml")},
              {"MainMenu", TestRuntime::sourcePath("tests/game/ride/fixtures/MainMenu.yaml")}}});
    }

    void loadLevel() {
        ASSERT_TRUE(SceneManager::loadScene("HudLevel"));
        rt.stepFrames(1);
        ASSERT_NE(ui(""), nullptr) << "the prefab did not load";
    }

    // An empty path means the root itself; "HUD/Pause" becomes "IngameUI/HUD/Pause". shown() and
    // text() use the result unchecked, so their path must exist.
    GameObject* ui(const std::string& path) const { return rt.object(path.empty() ? "IngameUI" : "IngameUI/" + path); }
    bool shown(const std::string& path) const { return ui(path)->activeInHierarchy(); }
    std::string text(const std::string& path) const { return ui(path)->getComponent<Text>()->text(); }

    static Vector2 centreOf(GameObject* o) {
        const auto r = Canvas::screenRectOf(static_cast<RectTransform&>(o->transform()));
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // A tap lands in one frame and lifts in the next; a scene it loads comes in the frame after.
    void tap(const std::string& path) {
        // The tap goes to a screen position, not to the object, so with a hidden target it would
        // land on whatever else is there.
        ASSERT_TRUE(shown(path)) << path << " is not on screen";
        rt.tapAt(centreOf(ui(path)));
        rt.stepFrames(3);
    }

    void passTheTutorial() {
        // Each tap() asserts that the overlay is still up, so a tutorial that closes in fewer than
        // seven taps fails here.
        for (int i = 0; i < 7; ++i) tap("TutorialMenu");
    }

    TestRuntime rt;
};

// The handler writes through a reference, so the vector must outlive every raise it listens to.
// Repeats are kept, so its size tells how often the event came.
void heardOn(KivEvent& event, std::vector<std::string>& into) {
    event.subscribe(&into, [&into](const Sender& s, const EventArgs&) { into.push_back(s.text()); });
}

}  // namespace

// A card names its keys as "UP / W"; the arrows are spelt as words.
static std::vector<KeyCode> keysOn(const std::string& card) {
    std::vector<KeyCode> keys;
    std::string rest = card;
    // The 0 is there just to enter the loop. "UP / W" has its separator at 2, which gives "UP" and
    // leaves "W"; the next pass finds none, takes all that is left as the last word and ends the
    // loop.
    for (size_t cut = 0; cut != std::string::npos;) {
        cut = rest.find(" / ");
        const std::string word = rest.substr(0, cut);
        rest = cut == std::string::npos ? "" : rest.substr(cut + 3);
        // "UP" is looked up as "UPArrow", but "W" as it stands.
        const bool arrow = word == "UP" || word == "DOWN" || word == "LEFT" || word == "RIGHT";
        if (auto key = KeyCodes::fromName(arrow ? word + "Arrow" : word))
            keys.push_back(*key);
        else
            ADD_FAILURE() << "no key named " << word << " on " << card;
    }
    return keys;
}

TEST_F(HudScene, EveryKeyOnTheTutorialCardsDoesWhatItsCardSays) {
    loadLevel();
    auto* input = rt.make("InputController")->addComponent<InputController>();
    struct Card {
        const char* name;
        float vertical, horizontal;  // what a held key does; 2 means "either way"
    } cards[] = {{"ThrottleCard", 1.0f, 0.0f}, {"BrakeCard", -1.0f, 0.0f}, {"LeanCard", 0.0f, 2.0f}};
    for (const Card& c : cards) {
        const std::string card = std::string("TutorialMenu/TutorialContainer/") + c.name;
        const std::vector<KeyCode> keys = keysOn(text(card + "/Key"));
        // Without this check a card with no keys would pass, since the loop below would not run.
        EXPECT_FALSE(keys.empty()) << c.name;
        for (KeyCode key : keys) {
            SCOPED_TRACE(std::string(c.name) + " " + text(card + "/Key"));
            rt.pressKey(key);
            // The first frame sets the controller's target, the second brings it to the axis.
            rt.stepFrames(2);
            EXPECT_EQ(input->VerticalAxis, c.vertical);
            if (c.horizontal == 2.0f)
                EXPECT_NE(input->horizontalAxis, 0.0f);
            else
                EXPECT_EQ(input->horizontalAxis, c.horizontal);
            rt.releaseKey(key);
            // Brings both axes back to zero, so the next key is measured from rest.
            rt.stepFrames(2);
        }
    }
}

TEST_F(HudScene, ARideGoesFromTutorialToHudToTheScoreCardAndPlayAgainReloads) {
    loadLevel();
    EXPECT_TRUE(shown("TutorialMenu/TutorialContainer"));
    for (const char* hidden : {"HUD", "ResumeMenu", "LevelCompleteMenu", "GameOverMenu", "GratificationMenu"})
        EXPECT_FALSE(shown(hidden)) << hidden;

    passTheTutorial();
    EXPECT_TRUE(shown("HUD"));
    EXPECT_FALSE(shown("TutorialMenu"));
    Kiv::RetryCountLeft = 2;
    rt.stepSeconds(3.0);
    EXPECT_EQ(text("HUD/RetryCount"), "2 / 5");
    // The text is refreshed in steps, so after three seconds it may still hold a value just under
    // 3 s; both are accepted.
    EXPECT_THAT(text("HUD/LevelTime"), ::testing::MatchesRegex("0M:  (2|3)S:  [0-9]+Ms"));

    KivEvents::raise(KivEvents::OnGameComplete);
    EXPECT_TRUE(rt.log().contains("yeah"));
    EXPECT_FALSE(shown("HUD"));
    EXPECT_TRUE(shown("LevelCompleteMenu"));
    EXPECT_NEAR(INGameUI::currentRaceTime, 3.0f, 0.1f);
    // The buttons are not up yet when the card opens. The tap on PlayAgain below asserts that they
    // have come by then.
    EXPECT_FALSE(shown("LevelCompleteMenu/Card/buttonGroup"));
    rt.stepFrames(6);
    const float score = ui("LevelCompleteMenu")->getComponent<GameEnd>()->RaceScore;
    EXPECT_EQ(text("LevelCompleteMenu/Card/finalScore"), GameEnd::decimalText(score));
    EXPECT_EQ(text("LevelCompleteMenu/Card/Retrytext"), "2");
    // The key is the scene's name plus "BestScore", and the cast drops the fraction: a score of
    // 812.7 is stored as 812.
    EXPECT_EQ(PlayerPrefs::getInt("HudLevelBestScore"), static_cast<int>(score));

    tap("LevelCompleteMenu/Card/buttonGroup/PlayAgain");
    EXPECT_EQ(SceneManager::getActiveScene().name(), "HudLevel");
    EXPECT_TRUE(shown("TutorialMenu/TutorialContainer"));
    EXPECT_FALSE(shown("LevelCompleteMenu"));
    // One start for the first load and one for the reload.
    EXPECT_EQ(PlayerPrefs::getInt("AlreadyShownCount"), 2);
}

TEST_F(HudScene, PauseFreezesTheClockAndResumeRestartsIt) {
    loadLevel();
    std::vector<std::string> pressed, released;
    // Subscribed before the tutorial, so the exact lists below also prove that the tutorial taps
    // raised no button event.
    heardOn(KivButton::buttonDown, pressed);
    heardOn(KivButton::buttonUp, released);
    passTheTutorial();
    rt.stepSeconds(1.0);
    tap("HUD/Pause");
    EXPECT_EQ(pressed, std::vector<std::string>{"Pause"});
    EXPECT_EQ(released, std::vector<std::string>{"Pause"});
    EXPECT_TRUE(shown("ResumeMenu"));
    EXPECT_FALSE(shown("HUD"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // Read after the pause has taken hold, because the clock may still move during the tap's own
    // frames. The HUD is inactive by now, but its text can be read.
    const std::string frozen = text("HUD/LevelTime");
    rt.stepSeconds(2.0);
    EXPECT_EQ(text("HUD/LevelTime"), frozen);

    tap("ResumeMenu/Resume");
    EXPECT_FALSE(shown("ResumeMenu"));
    EXPECT_TRUE(shown("HUD"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    rt.stepSeconds(0.5);
    EXPECT_NE(text("HUD/LevelTime"), frozen);
}

// A pedal holds its input while a finger is on it and lets go when the finger slides off or the HUD hides
// under it (a second finger pauses): the lift that follows lands on the pause screen, not on the pedal.
TEST_F(HudScene, APedalLetsGoWhenItsFingerSlidesOffOrThePauseHidesIt) {
    loadLevel();
    auto* input = rt.make("InputController")->addComponent<InputController>();
    passTheTutorial();
    auto& fingers = rt.runtime().module<InputSystem>();
    // The axes each pedal gives while held. The one it does not drive must stay at 0.
    const struct {
        const char* pedal;
        float vertical, horizontal;
    } pedals[] = {{"Throttle", 1, 0}, {"Brake", -1, 0}, {"LeanForward", 0, 1}, {"LeanBack", 0, -1}};
    for (const auto& p : pedals) {
        SCOPED_TRACE(p.pedal);
        const Vector2 on = centreOf(ui(std::string("HUD/Pedals/") + p.pedal));
        auto holds = [&](bool held) {
            EXPECT_EQ(input->VerticalAxis, held ? p.vertical : 0.0f);
            EXPECT_EQ(input->horizontalAxis, held ? p.horizontal : 0.0f);
        };
        fingers.touch(1, TouchPhase::Began, on);
        rt.stepFrames(2);
        holds(true);
        // The middle of the screen, off the pedal, with the finger still down. Sliding back must
        // take hold again without a new Began.
        fingers.touch(1, TouchPhase::Moved, {640, 360});
        rt.stepFrames(2);
        holds(false);
        fingers.touch(1, TouchPhase::Moved, on);
        rt.stepFrames(2);
        holds(true);

        // Finger 1 stays on the pedal while finger 2 presses and lifts on Pause, which takes the
        // HUD away under it.
        fingers.touch(2, TouchPhase::Began, centreOf(ui("HUD/Pause")));
        rt.stepFrames(1);
        fingers.touch(2, TouchPhase::Ended, centreOf(ui("HUD/Pause")));
        rt.stepFrames(3);
        ASSERT_TRUE(shown("ResumeMenu"));
        holds(false);
        fingers.touch(1, TouchPhase::Ended, on);
        rt.stepFrames(2);
        tap("ResumeMenu/Resume");
        // The pedal is back on screen but no finger is on it, so the old hold must not return.
        holds(false);
    }
}

TEST_F(HudScene, SoundButtonsSwapAndMainmenuLeaves) {
    loadLevel();
    std::vector<std::string> muted, played;
    heardOn(KivEvents::MuteSound, muted);
    heardOn(KivEvents::playSound, played);
    passTheTutorial();
    tap("HUD/Pause");
    // The two sound buttons take turns: tapping SoundOFF raises MuteSound and brings up SoundON,
    // and tapping that raises playSound and swaps them back.
    tap("ResumeMenu/SoundOFF");
    EXPECT_EQ(muted.size(), 1u);
    EXPECT_TRUE(shown("ResumeMenu/SoundON"));
    EXPECT_FALSE(shown("ResumeMenu/SoundOFF"));
    tap("ResumeMenu/SoundON");
    EXPECT_EQ(played.size(), 1u);
    EXPECT_FALSE(shown("ResumeMenu/SoundON"));
    EXPECT_TRUE(shown("ResumeMenu/SoundOFF"));
    tap("ResumeMenu/Mainmenu");
    EXPECT_EQ(SceneManager::getActiveScene().name(), "MainMenu");
}

TEST_F(HudScene, GameOverOffersRetryWhichStillRunsTheTutorialCheck) {
    loadLevel();
    passTheTutorial();
    KivEvents::raise(KivEvents::OnGameEnd);
    EXPECT_TRUE(shown("GameOverMenu"));
    for (const char* hidden : {"HUD", "ResumeMenu", "LevelCompleteMenu"}) EXPECT_FALSE(shown(hidden)) << hidden;

    // tap() would step three frames and run past the moment checked here. After two the restart
    // flag is set; after the third the level has reloaded and the flag is cleared.
    rt.tapAt(centreOf(ui("GameOverMenu/Retry")));
    rt.stepFrames(2);
    EXPECT_TRUE(Kiv::GameRestart);
    rt.stepFrames(1);
    EXPECT_FALSE(Kiv::GameRestart);
    EXPECT_TRUE(shown("TutorialMenu/TutorialContainer"));
    EXPECT_EQ(PlayerPrefs::getInt("AlreadyShownCount"), 2);
}

TEST_F(HudScene, FromTheSixthStartTheRideBeginsAtOnce) {
    // Has to be set before the load, because the level's start reads the count and raises it, here
    // from 5 to 6.
    PlayerPrefs::setInt("AlreadyShownCount", 5);
    loadLevel();
    EXPECT_FALSE(shown("TutorialMenu"));
    EXPECT_TRUE(shown("HUD"));
    EXPECT_EQ(PlayerPrefs::getInt("AlreadyShownCount"), 6);
}

// What the screenshots rely on: every label and button of every overlay lies on a 1280 x 720 screen,
// labels are big enough to read, and the buttons of one overlay do not cover each other.
TEST_F(HudScene, EveryOverlayIsLaidOutOnTheScreen) {
    loadLevel();
    // A rect ending exactly at 1280 or 720 passes. An empty one fails, as it would fit the screen
    // without being visible.
    const auto onScreen = [](const RectTransform::Rect& r) {
        return r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= 1280 && r.y + r.height <= 720;
    };
    const auto rectOf = [](const Component* c) {
        return Canvas::screenRectOf(static_cast<const RectTransform&>(c->transform()));
    };
    for (const char* overlay : {"HUD", "TutorialMenu", "ResumeMenu", "LevelCompleteMenu", "GameOverMenu"}) {
        // Passing true takes in inactive children, so the overlays need not be opened to be
        // measured.
        for (const Text* label : ui(overlay)->getComponentsInChildren<Text>(true)) {
            EXPECT_TRUE(onScreen(rectOf(label))) << overlay << ": " << label->name();
            EXPECT_GE(label->fontSize(), 18) << label->name();
        }
        const auto buttons = ui(overlay)->getComponentsInChildren<Button>(true);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const auto a = rectOf(buttons[i]);
            EXPECT_TRUE(onScreen(a)) << buttons[i]->name();
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                // Buttons whose own active flags differ, such as the sound pair, are not up
                // together and may overlap.
                if (buttons[i]->gameObject().activeSelf() != buttons[j]->gameObject().activeSelf()) continue;
                const auto b = rectOf(buttons[j]);
                // A gap along one axis is enough, and a shared edge counts as apart: one button
                // ending at x = 200 and another starting there pass.
                const bool apart =
                    a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << buttons[i]->name() << " covers " << buttons[j]->name();
            }
        }
    }
}
