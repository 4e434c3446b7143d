/*
 * Tests the panel main menu: level grids, bike carousel, outfit shop, rating, exit prompt and the
 * delayed load of a ride. Ownership, coins and progress live in PlayerPrefs, while the current
 * bike, player, outfits, level and mode are static fields of GameMenuManager, so tests set either
 * directly. The manager reads stored values on its first frame and refreshes many of its labels
 * and lists on later ones. Most tests therefore call start() first, change state, and then step a
 * frame or call a menu method before checking.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/ads/config/AGameUtils.h"
#include "game/progress/GameMenuManager.h"
#include "platform/android/UrlOpener.h"
#include "tests/game/menus/AdStandIns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Objects = std::vector<Ref<GameObject>>;

// The panel main menu with every list it drives, built in code; the manager starts on the first frame.
class PanelMainMenu : public ::testing::Test {
protected:
    // The manager sits on an active object but does its setup on the first frame, so the lists can
    // still be filled here. No frame may be stepped before this constructor is done.
    PanelMainMenu() : ads(rt) {
        EXPECT_TRUE(rt.useProfile("tests/game/menus/fixtures/profile.yaml"));
        GameObject* object = rt.make("GameMenuManager");
        menu = object->addComponent<GameMenuManager>();
        // Locks start shown, skip markers hidden and level buttons disabled, so whatever a test
        // finds open was opened by the menu.
        menu->locks = objects("Lock", 10);
        menu->skips = objects("Skip", 10, false);
        menu->levels = buttons("Level", 10);
        menu->locks1 = objects("LockB", 10);
        menu->skips1 = objects("SkipB", 10, false);
        menu->levels1 = buttons("LevelB", 10);
        menu->lockbikersmale = objects("MaleLock", 4);
        menu->selectedbikersmale = objects("MaleSelected", 4, false);
        menu->Usebikermale = objects("MaleUse", 4, false);
        menu->lockbikersfemale = objects("FemaleLock", 3);
        menu->selectedbikerfemale = objects("FemaleSelected", 3, false);
        menu->Usebikerfemale = objects("FemaleUse", 3, false);
        // Six bikes are listed although the carousel pages through four; the last two are reached
        // only by setting bikenum.
        menu->bikes = objects("Bike", 6, false);
        menu->bikesValues = objects("BikeValues", 6, false);
        menu->Buy = rt.make("Buy");
        menu->Play = rt.make("Play");
        menu->lockImage = rt.make("LockImage");
        menu->buyText = rt.make("BuyText")->addComponent<Text>();
        menu->coinText = rt.make("Coins")->addComponent<Text>();
        menu->MaleMaterialShirt = std::make_shared<Material>();
        menu->MaleMaterialHelmet = std::make_shared<Material>();
        menu->FeMaleMaterialShirt = std::make_shared<Material>();
        menu->MaleTexturesShirt = textures(4);
        menu->MaleTexturesHelmet = textures(4);
        menu->FeMaleTexturesShirt = textures(3);
        menu->stars = objects("Star", 5, false);
        // This loop makes and hides the five panels; the calls below find the same objects again
        // by name.
        for (const char* name : {"mainMenu", "rateuspanal", "Loading", "levelSelection1", "levelSelection2"})
            panel(name)->setActive(false);
        menu->mainMenu = panel("mainMenu");
        menu->rateuspanal = panel("rateuspanal");
        menu->Loading = panel("Loading");
        menu->levelSelection1 = panel("levelSelection1");
        menu->levelSelection2 = panel("levelSelection2");
        menu->ClaimImage = rt.make("ClaimImage");
        menu->MainMenuImage = rt.make("MainMenuImage");
        menu->ClaimImage->setActive(false);
        menu->MainMenuImage->setActive(false);
        menu->scroller = rt.make("Scroller")->addComponent<Scrollbar>();
    }

    // Names are numbered from 0 like the list, so Lock3 is the entry at index 3 and stands for
    // level 4.
    Objects objects(const std::string& name, int count, bool active = true) {
        Objects list;
        for (int i = 0; i < count; ++i) {
            GameObject* o = rt.make(name + std::to_string(i));
            o->setActive(active);
            list.emplace_back(o);
        }
        return list;
    }
    std::vector<Ref<Button>> buttons(const std::string& name, int count) {
        std::vector<Ref<Button>> list;
        for (int i = 0; i < count; ++i) {
            Button* b = rt.make(name + std::to_string(i))->addComponent<Button>();
            b->setInteractable(false);
            list.emplace_back(b);
        }
        return list;
    }
    static std::vector<std::shared_ptr<Texture2D>> textures(int count) {
        std::vector<std::shared_ptr<Texture2D>> list;
        for (int i = 0; i < count; ++i) list.push_back(std::make_shared<Texture2D>(2, 2));
        return list;
    }
    // Finds before it makes, so repeated calls give the same object and never a second one with
    // the same name.
    GameObject* panel(const std::string& name) {
        if (GameObject* o = rt.object(name)) return o;
        return rt.make(name);
    }
    // The active flags of a list, as "10.1" (1 shown, 0 hidden).
    static std::string shown(const Objects& list) {
        std::string s;
        for (const auto& o : list) s += o->activeSelf() ? '1' : '0';
        return s;
    }
    static std::string interactable(const std::vector<Ref<Button>>& list) {
        std::string s;
        for (const auto& b : list) s += b->interactable() ? '1' : '0';
        return s;
    }
    // Runs the manager's setup, then clears the log so that tests see only what comes later. A
    // test that checks setup itself steps the frame on its own.
    void start() {
        rt.stepFrames(1);
        rt.log().clear();
    }
    // A store where nothing but the first outfit and bike is owned: the state before the start's gift,
    // which the purchase rules still serve.
    static void disown() {
        // Call this after start(), which sets all of these keys to 1. The numbers begin at 2
        // because the first outfit of each kind and the first bike have no price.
        for (const char* key : {"Malebiker2", "Malebiker3", "Malebiker4", "FeMalebiker2", "FeMalebiker3", "bike2",
                                "bike3", "bike4", "bike5", "bike6"})
            PlayerPrefs::setInt(key, 0);
    }

    // Must stay declared before ads, whose constructor takes it: members are built in the order of
    // declaration.
    TestRuntime rt;
    AdStandIns ads;
    GameMenuManager* menu = nullptr;
};

}  // namespace

TEST_F(PanelMainMenu, StartOwnsEveryOutfitAndBikeAndResetsTheSelection) {
    // Static fields outlive a menu, so all four get values other than the defaults to make the
    // reset visible.
    GameMenuManager::bikenum = 3;
    GameMenuManager::player = 2;
    GameMenuManager::maleriders = 4;
    GameMenuManager::femaleriders = 3;
    Time::setTimeScale(0.0f);
    rt.stepFrames(1);

    for (const char* key : {"Malebiker2", "Malebiker3", "Malebiker4", "FeMalebiker2", "FeMalebiker3", "bike2", "bike3",
                            "bike4", "bike5", "bike6"})
        EXPECT_EQ(PlayerPrefs::getInt(key), 1) << key;
    EXPECT_EQ(GameMenuManager::bikenum, 0);
    EXPECT_EQ(GameMenuManager::player, 1);
    EXPECT_EQ(GameMenuManager::maleriders, 1);
    EXPECT_EQ(GameMenuManager::femaleriders, 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.6f);
    EXPECT_TRUE(menu->ClaimImage->activeSelf()) << "no daily reward claimed yet";
    EXPECT_FALSE(menu->MainMenuImage->activeSelf());
    EXPECT_FALSE(menu->mainMenu->activeSelf()) << "not back from a ride with next";

    // The balance and the Buy, Play and lock states are checked after a further frame, once the
    // refresh has run as well.
    rt.stepFrames(1);
    EXPECT_EQ(menu->coinText->text(), "0");
    EXPECT_FALSE(menu->Buy->activeSelf());
    EXPECT_TRUE(menu->Play->activeSelf());
    EXPECT_FALSE(menu->lockImage->activeSelf());
    // The balance is 0, so each selection can succeed only because the outfit is already owned.
    for (int outfit = 2; outfit <= 4; ++outfit) {
        menu->riderSelectionMale(outfit);
        EXPECT_EQ(GameMenuManager::maleriders, outfit) << "every outfit is free to select";
    }
}

TEST_F(PanelMainMenu, StartHeedsTheClaimTheRatingAndTheWayBackFromARide) {
    // All of this state has to be in place before the first frame, when the menu reads it. The
    // frame is stepped directly because start() would clear the log line checked below.
    PlayerPrefs::setInt("claimImage", 1);
    PlayerPrefs::setInt("rateusDone", 1);
    menu->rateuspanal->setActive(true);
    PlayerPrefs::setInt("unlockstatus1", 4);
    GameMenuManager::next = true;
    rt.stepFrames(1);
    const auto& lines = rt.log().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.text == "4"; }))
        << "the mode-2 progress is logged";
    EXPECT_TRUE(menu->MainMenuImage->activeSelf());
    EXPECT_FALSE(menu->ClaimImage->activeSelf());
    EXPECT_FALSE(menu->rateuspanal->activeSelf());
    EXPECT_TRUE(menu->mainMenu->activeSelf());
    EXPECT_TRUE(GameMenuManager::next) << "only the ride clears it";
}

TEST_F(PanelMainMenu, EachGridOpensItsLevelsUpToItsProgressAndMarksTheNextSkip) {
    // Progress is the index of the highest open level: 3 opens indexes 0 to 3, four levels in all,
    // and puts the skip marker on index 3.
    PlayerPrefs::setInt("unlockstatus", 3);
    start();
    EXPECT_EQ(shown(menu->locks), "0000111111");
    EXPECT_EQ(interactable(menu->levels), "1111000000");
    EXPECT_EQ(shown(menu->skips), "0001000000");
    EXPECT_EQ(shown(menu->locks1), "0111111111") << "a fresh mode 2 opens one level";
    EXPECT_EQ(interactable(menu->levels1), "1000000000");
    EXPECT_EQ(shown(menu->skips1), "1000000000");

    // Mode 2 follows its stored progress every frame, both locks and buttons, so 2 opens three
    // levels without a new menu start.
    PlayerPrefs::setInt("unlockstatus1", 2);  // a ride finished meanwhile
    rt.stepFrames(1);
    EXPECT_EQ(shown(menu->locks1), "0001111111");
    EXPECT_EQ(interactable(menu->levels1), "1110000000");
}

TEST_F(PanelMainMenu, ALevelProgressOfTenOrMoreOpensTheWholeGridWithoutReadingPastIt) {
    // Index 12 lies beyond the ten entries, so the loops have to stop at the size of the lists.
    PlayerPrefs::setInt("unlockstatus", 12);
    start();
    rt.stepFrames(1);
    EXPECT_EQ(shown(menu->locks), "0000000000");
    EXPECT_EQ(interactable(menu->levels), "1111111111");
}

TEST_F(PanelMainMenu, ThePerFrameRefreshShowsTheBalanceTheCarouselBikeAndTheOutfitTextures) {
    start();
    PlayerPrefs::setInt("TotalCoins", 1234);
    GameMenuManager::bikenum = 2;
    // Outfits are numbered from 1 and textures from 0, so outfit 3 uses texture 2. Both outfits
    // are owned since the start, so the 1234 coins stay untouched.
    menu->riderSelectionMale(3);
    menu->riderSelectionFeMale(2);
    rt.stepFrames(1);
    EXPECT_EQ(menu->coinText->text(), "1234");
    EXPECT_EQ(shown(menu->bikes), "001000");
    EXPECT_EQ(shown(menu->bikesValues), "001000");
    EXPECT_EQ(menu->MaleMaterialShirt->mainTexture(), menu->MaleTexturesShirt[2]);
    EXPECT_EQ(menu->MaleMaterialHelmet->mainTexture(), menu->MaleTexturesHelmet[2]);
    EXPECT_EQ(menu->FeMaleMaterialShirt->mainTexture(), menu->FeMaleTexturesShirt[1]);
}

TEST_F(PanelMainMenu, TheCarouselWrapsAtBothEndsOverFourPositions) {
    start();
    std::string path;
    // Starting from position 0, five steps give 1, 2, 3, 0, 1: the fourth wraps from 3 to 0.
    for (int i = 0; i < 5; ++i) {
        menu->Next();
        path += std::to_string(GameMenuManager::bikenum);
    }
    EXPECT_EQ(path, "12301");
    path.clear();
    GameMenuManager::bikenum = 0;
    for (int i = 0; i < 5; ++i) {
        menu->Prev();
        path += std::to_string(GameMenuManager::bikenum);
    }
    EXPECT_EQ(path, "32103");
    // Positions outside 0 to 3 are brought back to an end rather than merely moved by one: -2 goes
    // to 3 and 5 goes to 0.
    GameMenuManager::bikenum = -2;
    menu->Prev();
    EXPECT_EQ(GameMenuManager::bikenum, 3);
    GameMenuManager::bikenum = 5;
    menu->Next();
    EXPECT_EQ(GameMenuManager::bikenum, 0);
}

TEST_F(PanelMainMenu, ABikeNotOwnedShowsItsPriceAndBuyingItAtExactlyTheBalanceLeavesNothing) {
    start();
    disown();
    // Each price is (position + 1) * 1000 and the ownership key uses the same position + 1, so
    // position 3 costs 4000 and sets bike4.
    struct Case {
        int position, price;
    } cases[] = {{1, 2000}, {2, 3000}, {3, 4000}, {4, 5000}, {5, 6000}};
    for (const Case& c : cases) {
        const std::string at = "position " + std::to_string(c.position);
        GameMenuManager::bikenum = c.position;
        // One coin under the price first, then the exact price, which covers both sides of the
        // comparison for every bike.
        PlayerPrefs::setInt("TotalCoins", c.price - 1);
        // The price text, the buttons and the lock follow bikenum only through the per-frame
        // refresh.
        rt.stepFrames(1);
        EXPECT_EQ(menu->buyText->text(), "Buy for " + std::to_string(c.price)) << at;
        EXPECT_TRUE(menu->Buy->activeSelf()) << at;
        EXPECT_FALSE(menu->Play->activeSelf()) << at;
        EXPECT_TRUE(menu->lockImage->activeSelf()) << at;

        menu->BuyBike();
        EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), c.price - 1) << at << ": one coin short buys nothing";
        EXPECT_EQ(PlayerPrefs::getInt("bike" + std::to_string(c.position + 1)), 0) << at;

        PlayerPrefs::setInt("TotalCoins", c.price);
        menu->BuyBike();
        EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), 0) << at;
        EXPECT_EQ(PlayerPrefs::getInt("bike" + std::to_string(c.position + 1)), 1) << at;
        // Buy and Play swap inside BuyBike itself, before any frame; the text and the lock image
        // are checked after the next one.
        EXPECT_FALSE(menu->Buy->activeSelf()) << at;
        EXPECT_TRUE(menu->Play->activeSelf()) << at;
        rt.stepFrames(1);
        EXPECT_EQ(menu->buyText->text(), "") << at;
        EXPECT_FALSE(menu->lockImage->activeSelf()) << at;
    }
    GameMenuManager::bikenum = 0;
    PlayerPrefs::setInt("TotalCoins", 9000);
    // Position 0 has no price, so even a balance of 9000 is left alone.
    menu->BuyBike();
    EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), 9000) << "the first bike is not for sale";
}

TEST_F(PanelMainMenu, AnOutfitPricedAtTheBalanceIsBoughtAndSelectedInOneCall) {
    start();
    disown();
    // Owned through its key alone, so outfit 2 can show that the use buttons go by ownership and
    // not by what was bought in this session.
    PlayerPrefs::setInt("Malebiker2", 1);
    PlayerPrefs::setInt("TotalCoins", 3000);
    // Starts on the female player, so picking a male outfit has to switch it back to 1.
    GameMenuManager::player = 2;
    menu->riderSelectionMale(3);
    EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), 0);
    EXPECT_EQ(PlayerPrefs::getInt("Malebiker3"), 1);
    EXPECT_EQ(GameMenuManager::player, 1);
    EXPECT_EQ(GameMenuManager::maleriders, 3);
    // Buying outfit 3 takes away its own lock. Outfit 2 was never bought through the menu and
    // keeps its lock, although it is owned.
    EXPECT_EQ(shown(menu->lockbikersmale), "1101");
    EXPECT_EQ(shown(menu->selectedbikersmale), "0010");
    EXPECT_EQ(shown(menu->Usebikermale), "1100") << "outfits 1 and 2 can be put back on; 4 is not owned";

    menu->riderSelectionMale(1);
    EXPECT_EQ(GameMenuManager::maleriders, 1);
    EXPECT_EQ(shown(menu->selectedbikersmale), "1000");
    // Outfit 1 is on now, so its button hides, while the owned outfits 2 and 3 can be chosen and 4
    // stays hidden.
    EXPECT_EQ(shown(menu->Usebikermale), "0110");

    PlayerPrefs::setInt("TotalCoins", 2000);
    menu->riderSelectionFeMale(2);
    EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), 0);
    EXPECT_EQ(GameMenuManager::player, 2);
    EXPECT_EQ(GameMenuManager::femaleriders, 2);
    EXPECT_EQ(shown(menu->lockbikersfemale), "101");
    EXPECT_EQ(shown(menu->selectedbikerfemale), "010");
    EXPECT_EQ(shown(menu->Usebikerfemale), "100");
}

TEST_F(PanelMainMenu, AnUnaffordableOutfitChangesNothingButTheLastMaleOneStillRefreshesTheUseButtons) {
    start();
    disown();
    PlayerPrefs::setInt("Malebiker2", 1);
    // Puts on an owned outfit for each player first, so a refusal has a known selection to leave
    // in place.
    menu->riderSelectionMale(2);
    menu->riderSelectionFeMale(1);
    PlayerPrefs::setInt("TotalCoins", 1999);
    // Kept for comparison, since a refused female outfit must leave these buttons as they are.
    const std::string femaleUse = shown(menu->Usebikerfemale);
    ASSERT_EQ(shown(menu->Usebikermale), "1000");

    menu->riderSelectionMale(3);
    EXPECT_EQ(shown(menu->Usebikermale), "1000");
    // Unlike outfit 3, the refused outfit 4 still rewrites the buttons: outfits 1 and 2 show
    // although 2 is being worn.
    menu->riderSelectionMale(4);
    EXPECT_EQ(shown(menu->Usebikermale), "1100") << "outfit 4 shows the owned outfits' buttons and hides its own";
    EXPECT_EQ(GameMenuManager::maleriders, 2);
    EXPECT_EQ(shown(menu->selectedbikersmale), "0100");
    EXPECT_EQ(shown(menu->lockbikersmale), "1111");
    EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), 1999);

    GameMenuManager::player = 1;
    // The refusal still makes the female player current, so player goes from 1 to 2, while her
    // outfit stays at 1.
    menu->riderSelectionFeMale(3);
    EXPECT_EQ(GameMenuManager::player, 2);
    EXPECT_EQ(GameMenuManager::femaleriders, 1);
    EXPECT_EQ(shown(menu->Usebikerfemale), femaleUse);
    EXPECT_EQ(shown(menu->selectedbikerfemale), "100");

    // Valid numbers are 1 to 4 for male and 1 to 3 for female outfits; values outside both ranges
    // must change neither selection nor balance.
    for (int outfit : {0, 5, -1}) {
        menu->riderSelectionMale(outfit);
        menu->riderSelectionFeMale(outfit);
        EXPECT_EQ(GameMenuManager::maleriders, 2) << outfit;
        EXPECT_EQ(GameMenuManager::femaleriders, 1) << outfit;
    }
    EXPECT_EQ(PlayerPrefs::getInt("TotalCoins"), 1999);
}

TEST_F(PanelMainMenu, SkipLevelSetsTheModesProgressEitherWayAndMovesTheMarkerAndLocks) {
    start();
    // The mode decides which key a skip writes: 1 uses unlockstatus and 2 uses unlockstatus1.
    GameMenuManager::modeNum = 1;
    menu->skipLevel(5);
    EXPECT_EQ(PlayerPrefs::getInt("unlockstatus"), 5);
    EXPECT_EQ(PlayerPrefs::getInt("unlockstatus1"), 0);
    // Setup put a marker on index 0. Skipping to 5 shows index 5 and hides only index 4, so the
    // first marker remains.
    EXPECT_EQ(shown(menu->skips), "1000010000") << "the marker before the new progress hides, the next shows";
    EXPECT_EQ(shown(menu->locks), "0000001111");
    rt.stepFrames(2);
    // In mode 1 the frames leave the level buttons alone, so only the first, opened at setup, can
    // be pressed.
    EXPECT_EQ(interactable(menu->levels), "1000000000") << "the buttons open at the next menu start";

    menu->skipLevel(2);
    EXPECT_EQ(PlayerPrefs::getInt("unlockstatus"), 2) << "a skip may lower progress";

    GameMenuManager::modeNum = 2;
    // Index 9 is the last level, so all ten locks go and the marker lands on the final entry.
    menu->skipLevel(9);
    EXPECT_EQ(PlayerPrefs::getInt("unlockstatus1"), 9);
    EXPECT_EQ(shown(menu->skips1), "1000000001");
    EXPECT_EQ(shown(menu->locks1), "0000000000");

    // A mode other than 1 or 2 has no progress of its own, so both stored values keep what the
    // earlier skips left.
    for (int mode : {0, 3}) {
        GameMenuManager::modeNum = mode;
        menu->skipLevel(4);
        EXPECT_EQ(PlayerPrefs::getInt("unlockstatus"), 2) << mode;
        EXPECT_EQ(PlayerPrefs::getInt("unlockstatus1"), 9) << mode;
    }
}

TEST_F(PanelMainMenu, ALevelButtonShowsLoadingAndTheRideLoadsFiveSecondsOfGameTimeLater) {
    start();
    // The delay runs in game time, so a menu left paused would never load the ride; choosing a
    // level must set the scale back to 1.
    Time::setTimeScale(0.0f);
    menu->levelSelection(7);
    EXPECT_EQ(GameMenuManager::levelNum, 7);
    EXPECT_TRUE(menu->Loading->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    rt.stepSeconds(4.9);
    EXPECT_NE(SceneManager::getActiveScene().name(), "scene1");
    // At half speed the next 0.1 s adds only 0.05 s of game time, giving 4.95 s. The 0.3 s after
    // that adds 0.15 s and passes the five seconds.
    Time::setTimeScale(0.5f);
    rt.stepSeconds(0.1);
    EXPECT_NE(SceneManager::getActiveScene().name(), "scene1") << "game time, not real time";
    rt.stepSeconds(0.3);
    EXPECT_EQ(SceneManager::getActiveScene().name(), "scene1");
}

TEST_F(PanelMainMenu, TheLevelsStepShowsTheModesGridAndTurnsAnyOtherModeIntoTwo) {
    start();
    struct Case {
        int mode;
        bool first;
        int after;
    } cases[] = {{1, true, 1}, {2, false, 2}, {0, false, 2}, {7, false, 2}};
    // The cases share one menu, so each also checks that the grid left open by the case before it
    // is hidden.
    for (const Case& c : cases) {
        // The mode is stored as given; GoToLevels turns anything other than 1 into 2.
        menu->modeSelection(c.mode);
        menu->GoToLevels();
        EXPECT_EQ(menu->levelSelection1->activeSelf(), c.first) << c.mode;
        EXPECT_EQ(menu->levelSelection2->activeSelf(), !c.first) << c.mode;
        EXPECT_EQ(GameMenuManager::modeNum, c.after) << c.mode;
    }
}

TEST_F(PanelMainMenu, TheScrollerMovesByAStepOnlyWhileInsideItsRange) {
    start();
    // At the lower end the step is dropped, so the value stays at 0 and does not go negative.
    menu->scrollerMinus();
    EXPECT_FLOAT_EQ(menu->scroller->value(), 0.0f);
    menu->scrollerPlus();
    menu->scrollerPlus();
    // Two steps of 0.05 from 0.
    EXPECT_FLOAT_EQ(menu->scroller->value(), 0.1f);
    menu->scrollerMinus();
    EXPECT_FLOAT_EQ(menu->scroller->value(), 0.05f);
    menu->scroller->setValue(1.0f);
    // The same rule at the upper end: from 1 no further step is taken.
    menu->scrollerPlus();
    EXPECT_FLOAT_EQ(menu->scroller->value(), 1.0f);
}

TEST_F(PanelMainMenu, RatingKeepsStarsShownRemembersAndOpensTheStorePage) {
    start();
    menu->RateUs(5);
    // A lower rating replaces the number but takes no stars away, so all five stay lit while
    // rating becomes 3.
    menu->RateUs(3);
    EXPECT_EQ(shown(menu->stars), "11111");
    EXPECT_EQ(menu->rating, 3);

    // The store link is built from this static name at the time of the call, so it has to be set
    // before rate().
    AGameUtils::PACKAGE_NAME = "com.stuntline.game";
    menu->rateuspanal->setActive(true);
    menu->rate();
    EXPECT_FALSE(menu->rateuspanal->activeSelf());
    EXPECT_EQ(PlayerPrefs::getInt("rateusDone"), 1);
    ASSERT_FALSE(UrlOpener::openedUrls().empty());
    EXPECT_EQ(UrlOpener::openedUrls().back(), "market://details?id=com.stuntline.game");

    menu->closeRateUs();
    EXPECT_EQ(PlayerPrefs::getInt("GameOpen"), 2);
}

TEST_F(PanelMainMenu, TheExitPromptAsksForTheExitAdAndItsNoPutsTheBannerBack) {
    start();
    menu->exitpanel();
    // The interstitial request is counted only after this time has passed, while the banner
    // request is there as soon as nooo() returns.
    rt.stepSeconds(1.5);
    EXPECT_EQ(ads.requests("Load_Instertitial"), 1);
    menu->nooo();
    EXPECT_EQ(ads.requests("Load_Banner_Ad"), 1);
    // Refusing must not quit; only Exit() asks the application to.
    EXPECT_FALSE(Application::isQuitRequested());
    menu->Exit();
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(PanelMainMenu, MoreAppsOpensThePublishersStoreList) {
    start();
    AGameUtils::MORE_APPS_DN = "Stuntline Studio";
    menu->moreapp();
    ASSERT_FALSE(UrlOpener::openedUrls().empty());
    // rfind with position 0 can match only at the start, so this tests the prefix. The publisher's
    // name after it is not compared, including how its space is written in the link.
    EXPECT_EQ(UrlOpener::openedUrls().back().rfind("market://search?q=pub:", 0), 0u);
}
