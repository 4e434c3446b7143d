#include "tools/menus/MenuRewards.h"

namespace {

using Ui = MenuUi;

const std::string rewards = "Rewards";
const std::string dailyPanel = "Canvas/DailyRewardPanel";
// Where each prompt leaves the player.
const std::string mainMenu = "Canvas/MainMenu";

// A full-screen shade that takes the taps meant for the screens below, with a box in the middle.
MenuUi::Children boxed(MenuUi::Point size, const MenuUi::Children& parts) {
    MenuUi::Children all{Ui::ui("Box", {}, size, {Ui::image("#1E3A5A")})};
    all.insert(all.end(), parts.begin(), parts.end());
    return all;
}

SceneNode prompt(const std::string& name, MenuUi::Point box, const MenuUi::Children& parts,
                 const MenuUi::Components& components = {}) {
    MenuUi::Components all{Ui::image("#000000B0")};
    all.insert(all.end(), components.begin(), components.end());
    return Ui::ui(name, {}, MenuUi::backdrop, all, boxed(box, parts), false);
}

YAML::Node pulse(float amount, float frequency) {
    YAML::Node p = SceneNode::component("TrignometricScale");
    p["Speed"] = SceneNode::list({amount, amount, 0.0f});
    p["Frequency"] = SceneNode::list({frequency, frequency, 0.0f});
    return p;
}

}  // namespace

// The time service's client outlives the menu; a copy in a later visit gives way to the first.
std::vector<SceneNode> MenuRewards::panelObjects() {
    YAML::Node welcome = SceneNode::component("WelcomeReward");
    welcome["Welcome"] = "Canvas/WelcomePanel";
    welcome["Rate"] = "Canvas/RateMePanel";
    welcome["DailyRewardButton"] = "Canvas/MainMenu/DailyRewardButton";
    welcome["DailyRewardPanel"] = dailyPanel;
    YAML::Node opener = SceneNode::component("DailyRewardScript");
    opener["DailyReward"] = dailyPanel;
    return {SceneNode("TimeManager").add(SceneNode::component("TimeManager")),
            SceneNode(rewards).add(welcome).add(opener), rewardCamera()};
}

// The reward's look films the showroom closer, gently rising and falling.
SceneNode MenuRewards::rewardCamera() {
    SceneNode cam = Ui::camera({0.6f, 0.9f, 1.2f}, {8.0f, 0.0f, 0.0f}, {0.16f, 0.12f, 0.06f, 1.0f}, "RewardCamera");
    cam.active(false);
    YAML::Node bob = SceneNode::component("TrignometricMovement");
    bob["MovementDistance"] = SceneNode::list({0.0f, 0.15f, 0.0f});
    bob["MovementFrequency"] = SceneNode::list({0.0f, 0.8f, 0.0f});
    bob["CheckForSin_Y_Move"] = true;
    return cam.add(bob);
}

MenuUi::Children MenuRewards::panelScreens() { return {welcomePanel(), rateMePanel(), dailyRewardPanel()}; }

SceneNode MenuRewards::dailyRewardButton() {
    return Ui::button({.name = "DailyRewardButton",
                       .caption = "DAILY REWARD",
                       .at = {-490, 290},
                       .size = {260, 64},
                       .colour = "#E0A030",
                       .calls = {Ui::call(rewards, "OnDailyRewardButtonClicked")},
                       .active = false});
}

// The welcome pays nothing itself: it leads on to the rate prompt or the daily reward.
SceneNode MenuRewards::welcomePanel() {
    return prompt("WelcomePanel", {760, 400},
                  {Ui::label("Title", "WELCOME, RIDER!", {0, 130}, {720, 70}, 52, "#FFD633"),
                   Ui::label("Line1", "Ride the city and the canyon, win coins,", {0, 45}, {720, 44}, 28),
                   Ui::label("Line2", "and come back every day for a free reward.", {0, 0}, {720, 44}, 28),
                   Ui::button({.name = "WelcomeOk",
                               .caption = "LET'S RIDE",
                               .at = {0, -110},
                               .size = {300, 72},
                               .colour = "#1E8449",
                               .calls = {Ui::call(rewards, "GetReward", 0)},
                               .kiv = Ui::switchTo(mainMenu, "Canvas/WelcomePanel"),
                               .font = 32})});
}

// Either answer leads on to the daily reward.
SceneNode MenuRewards::rateMePanel() {
    const std::string path = "Canvas/RateMePanel";
    YAML::Node rate = SceneNode::component("RateMe");
    rate["RatePanel"] = path;
    return prompt("RateMePanel", {720, 360},
                  {Ui::label("Title", "ENJOYING STUNTLINE?", {0, 110}, {680, 64}, 44, "#FFD633"),
                   Ui::label("Line", "A rating in the store helps us make more tracks.", {0, 35}, {680, 44}, 26),
                   Ui::button({.name = "RateNow",
                               .caption = "RATE NOW",
                               .at = {-140, -90},
                               .size = {240, 68},
                               .colour = "#1E8449",
                               .calls = {Ui::call(path, "RateNow")},
                               .kiv = Ui::switchTo(mainMenu, path)}),
                   Ui::button({.name = "RateMeLater",
                               .caption = "LATER",
                               .at = {140, -90},
                               .size = {240, 68},
                               .colour = "#555555",
                               .calls = {Ui::call(path, "RateLater")},
                               .kiv = Ui::switchTo(mainMenu, path)})},
                  {rate});
}

// Ready: the glowing gift and CLAIM. Waiting: the plain gift, the time left as a bar, and OK.
SceneNode MenuRewards::dailyRewardPanel() {
    return prompt(
        "DailyRewardPanel", {760, 480},
        {Ui::label("Title", "DAILY REWARD", {0, 190}, {720, 64}, 48, "#FFD633"),
         Ui::ui("GiftGlow", {0, 85}, {150, 110}, {Ui::image("#FFD633", false), pulse(0.06f, 4.0f)},
                {Ui::label("Amount", "500", {}, {150, 60}, 44, "#1E3A5A")}, false),
         Ui::picture("GiftPlain", "#6B4F2A", {0, 85}, {150, 110},
                     {Ui::label("Amount", "500", {}, {150, 60}, 44, "#FFFFFF")}, false),
         Ui::label("Coins", "COINS", {0, 10}, {300, 36}, 26), Ui::label("TimeLabel", "", {0, -45}, {700, 44}, 30),
         Ui::bar("TimeLeft", 1.0f, {0, -95}, {480, 22}, "#FFD633"),
         Ui::button({.name = "DailyClaim",
                     .caption = "CLAIM",
                     .at = {0, -170},
                     .size = {300, 72},
                     .colour = "#1E8449",
                     .calls = {Ui::call(dailyPanel, "rewardClicked")},
                     .active = false,
                     .font = 34}),
         Ui::button({.name = "DailyOk",
                     .caption = "OK",
                     .at = {0, -170},
                     .size = {240, 72},
                     .colour = "#555555",
                     .kiv = Ui::switchTo(mainMenu, dailyPanel),
                     .active = false,
                     .font = 34})},
        {dailyReward()});
}

// A day's wait on the server's clock; the look switches the menu's camera and closes its panels.
YAML::Node MenuRewards::dailyReward() {
    YAML::Node d = SceneNode::component("DailyReward");
    d["hours"] = 24;
    d["minutes"] = 0;
    d["seconds"] = 0;
    d["RewardToEarn"] = 500;
    d["timeLabel"] = dailyPanel + "/TimeLabel#Text";
    d["timerButton"] = dailyPanel + "/DailyClaim#Button";
    d["_progress"] = dailyPanel + "/TimeLeft/Fill#Image";
    d["claimButton"] = dailyPanel + "/DailyClaim";
    d["okButton"] = dailyPanel + "/DailyOk";
    d["animatedCam"] = "RewardCamera";
    d["MainCam"] = "Main Camera";
    d["animatedWooden"] = dailyPanel + "/GiftGlow";
    d["simpleWooden"] = dailyPanel + "/GiftPlain";
    d["claimImage"] = "Canvas/MainMenu/ClaimImage";
    d["MainMenuImage"] = "Canvas/MainMenu/MainMenuImage";
    d["bikeselectionImage"] = "Canvas/BikeMenu";
    d["ModePanal"] = "Canvas/ModeMenu";
    d["levelpanal"] = "Canvas/LevelSelection1";
    d["levelpanal1"] = "Canvas/LevelSelection2";
    // The rider screen as a whole: its outfit cards are only reopened with it, so closing them alone would
    // leave the bike screen without its rider choice.
    d["riderpanal"] = "Canvas/BikeMenu";
    d["exitpanal"] = "Canvas/ExitPanel";
    return d;
}

// The offer while a video is loaded; otherwise a note that is also the way back.
MenuUi::Children MenuRewards::freeCoinsParts() {
    const YAML::Node report = Ui::report();
    return {Ui::ui("VideoAvailable", {}, {1000, 200}, {},
                   {Ui::label("Offer", "Watch a short video and earn 1000 coins", {0, 80}, {1000, 50}, 30),
                    Ui::button({.name = "Watch",
                                .caption = "WATCH",
                                .at = {0, -40},
                                .size = {300, 80},
                                .colour = "#1E8449",
                                .kiv = report,
                                .font = 34})},
                   false),
            Ui::button({.name = "NoAvailable",
                        .caption = "NO VIDEO RIGHT NOW - TRY AGAIN LATER",
                        .at = {0, 20},
                        .size = {720, 80},
                        .colour = "#555555",
                        .kiv = report,
                        .active = false})};
}

MenuUi::Components MenuRewards::freeCoinsComponents() {
    YAML::Node coins = SceneNode::component("WatchVideoToGetCoins");
    coins["FreeCoinAmount"] = 1000;
    coins["VideoAvailable"] = "Canvas/FreeCurrency/VideoAvailable";
    coins["NoAvailable"] = "Canvas/FreeCurrency/NoAvailable";
    return {videoBridge("Canvas/FreeCurrency", "WatchVideoToGetCoins", "afterWatchedVideo"), coins};
}

// Before the screen's own component, so that it listens when the screen first asks whether a video is there.
YAML::Node MenuRewards::videoBridge(const std::string& screen, const std::string& component,
                                    const std::string& reward) {
    YAML::Node bridge = SceneNode::component("RewardedVideoBridge");
    bridge["onVideoWatched"].push_back(SceneNode::call(screen + "#" + component, reward));
    return bridge;
}
