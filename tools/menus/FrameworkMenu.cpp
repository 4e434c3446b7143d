/*
 * Builds the menu scene as one YAML node: a camera, sounds, a 3D stage with a bike and riders, and
 * a canvas with the screens and pop-ups. Tables of characters, upgrades and worlds drive the
 * repeated parts, and small helpers make the buttons, pop-ups and sliding panels the screens
 * share. Components point at objects by path text such as "Canvas/PurchacePopUp/PNo#KivButton",
 * the object's path and then the component after the #, so renaming an object means changing the
 * strings that name it. build joins the parts and sets the order of the canvas children.
 */
#include "tools/menus/FrameworkMenu.h"

#include "tools/common/NativeAdPanel.h"
#include "tools/common/PromoIcon.h"
#include "tools/menus/MenuRewards.h"

#include <array>

namespace {

using Ui = MenuUi;

// One rider for the selection screen. Its index in characterList ties the parts together:
// characterModel names the model by it, and playerSelection writes the matching entry with the
// path to that model.
struct Character {
    const char* name;
    int price;
    MenuUi::Colour colour;
    // One value per name in stats, in the same order: Dash's 0.5, 0.4 and 0.6 belong to Speed,
    // Control and Nerve. A new stat needs a value in every row.
    std::vector<float> stats;
    // Two lines, because the info panel has two labels for them, Info0 and Info1.
    std::vector<std::string> info;
};
const std::array<Character, 4> characterList{{
    {"Dash", 0, {0.85f, 0.25f, 0.2f}, {0.5f, 0.4f, 0.6f}, {"Street rider", "Balanced on every track"}},
    {"Nova", 1500, {0.2f, 0.55f, 0.95f}, {0.7f, 0.5f, 0.5f}, {"Airport ace", "Quick off the line"}},
    {"Rook", 3000, {0.25f, 0.7f, 0.3f}, {0.6f, 0.8f, 0.6f}, {"Jungle scout", "Sure grip in the mud"}},
    {"Blaze", 5000, {0.95f, 0.65f, 0.1f}, {0.9f, 0.7f, 0.9f}, {"Sky daredevil", "Lands the longest jumps"}},
}};
// Used both as the visible caption and as part of an object name, such as "SpeedBar", so a change
// here changes the paths in playerSelection too.
const std::array<const char*, 3> stats{"Speed", "Control", "Nerve"};
// Where the riders stand: in the middle of the selection screen's room right of its info panel.
constexpr struct { float x, z; } riderSpot{2.2f, 3.0f};

// One row of the store. row and buy are object names that end up in paths, while title is the text
// the player sees.
struct Upgrade {
    const char* row;
    const char* buy;
    const char* title;
    std::vector<float> prices;
    // One more value than there are prices, as the first is the bar before anything is bought:
    // three prices go with 0, 0.34, 0.67 and 1.
    std::vector<float> fills;
};
// The buy names must differ from row to row, since store gives each handler its button by bare
// name and not by path.
const std::array<Upgrade, 3> upgrades{{
    {"EngineUpgrade", "EngineBuy", "ENGINE", {500, 1000, 2000}, {0, 0.34f, 0.67f, 1}},
    {"BrakeUpgrade", "BrakeBuy", "BRAKES", {300, 600, 1200}, {0, 0.34f, 0.67f, 1}},
    {"GripUpgrade", "GripBuy", "TYRE GRIP", {400, 800}, {0, 0.5f, 1}},
}};

std::string numbered(const std::string& stem, int n) { return stem + std::to_string(n); }

// Makes a button that carries the plain Ui::report() and no target of its own. Its name is what
// sets it apart from the others, which is why even the back buttons have different names.
SceneNode reporting(const std::string& name, const std::string& caption, MenuUi::Point at, MenuUi::Point size,
                    const std::string& colour, int font = 28) {
    return Ui::button({.name = name,
                       .caption = caption,
                       .at = at,
                       .size = size,
                       .colour = colour,
                       .kiv = Ui::report(),
                       .font = font});
}

// Ties a scene object to a canvas panel. Pass the panel's path without a component, as
// "#RectTransform" is added here; the object's path starts at the scene root, as in
// "Stage/ShowcaseBike".
YAML::Node shownWith(const std::string& panel, const std::string& object) {
    YAML::Node shown = SceneNode::component("ShownWithPanel");
    shown["panel"] = panel + "#RectTransform";
    shown["objects"] = Ui::strings({object});
    return shown;
}

// The note on a world that has no levels to ride yet, in the menus' gold.
SceneNode comingSoon(const std::string& name, MenuUi::Point at, MenuUi::Point size, int font) {
    return Ui::ui(name, at, size, {Ui::image("#000000A0", false)},
                  {Ui::label("Words", "COMING SOON", {}, size, font, "#FFD633")});
}

// Above the bottom banner's 50 pixels, which would take its taps.
SceneNode back(const std::string& name) { return reporting(name, "BACK", {-540, -262}, {160, 56}, "#555555"); }

// The name is used for the object and again in the slide's path, so a pop-up made here must be
// placed directly under the canvas.
SceneNode popUp(const std::string& name, const std::string& colour, const MenuUi::Children& children) {
    return Ui::ui(name, {}, {640, 300}, {Ui::image(colour), Ui::slide("Canvas/" + name, 12, 0.3f, Ease::EaseOutQuad)},
                  children, false);
}

// index must lie within characterList, as it is not checked. The parts overlap slightly so that no
// gap shows: the legs reach from 0 to 1.0, the jacket from 0.95 to 1.75, and the helmet starts at
// 1.74.
SceneNode characterModel(int index) {
    const Character& c = characterList[static_cast<size_t>(index)];
    // The feet are at -1.15, just above the centre of the stand that characters places at -1.2 on
    // the same riderSpot. Move one height and the other must follow.
    SceneNode model = Ui::group(numbered("Character_", index), {riderSpot.x, -1.15f, riderSpot.z}, index == 0);
    model.add(MenuUi::turntable(30.0f))
        .child(Ui::shape("Legs", "Cube", {0.2f, 0.2f, 0.3f}, {0.0f, 0.5f, 0.0f}, {0.45f, 1.0f, 0.3f}))
        .child(Ui::shape("Jacket", "Cube", c.colour, {0.0f, 1.35f, 0.0f}, {0.65f, 0.8f, 0.38f}))
        .child(Ui::shape("Helmet", "Sphere", c.colour, {0.0f, 2.0f, 0.0f}, {0.52f, 0.52f, 0.52f}))
        .child(Ui::shape("Visor", "Cube", {0.1f, 0.1f, 0.1f}, {0.0f, 2.02f, -0.2f}, {0.4f, 0.14f, 0.2f}));
    return model;
}

SceneNode showcaseBike() {
    // Left of the button column, where no button covers it.
    SceneNode bike = Ui::group("ShowcaseBike", {-2.3f, -0.9f, 4.0f}, true, {0.0f, 30.0f, 0.0f});
    // Distance and frequency are set for y alone, and so is the switch, so the bike bobs up and
    // down without drifting sideways.
    YAML::Node bob = SceneNode::component("TrignometricMovement");
    bob["MovementDistance"] = SceneNode::list({0.0f, 0.08f, 0.0f});
    bob["MovementFrequency"] = SceneNode::list({0.0f, 1.5f, 0.0f});
    bob["CheckForSin_Y_Move"] = true;
    const MenuUi::Colour red{0.9f, 0.2f, 0.2f}, tyre{0.1f, 0.1f, 0.1f};
    // Both movements act on the group, which keeps frame and wheels together. The wheels are
    // cylinders turned 90 degrees about x, so that their axis lies across the frame, whose long
    // side runs along x.
    bike.add(bob)
        .add(MenuUi::turntable(20.0f))
        .child(Ui::shape("Frame", "Cube", red, {0.0f, 0.45f, 0.0f}, {2.0f, 0.35f, 0.35f}))
        .child(Ui::shape("Tank", "Cube", red, {0.25f, 0.75f, 0.0f}, {0.8f, 0.35f, 0.4f}))
        .child(Ui::shape("BackWheel", "Cylinder", tyre, {-0.85f, 0.0f, 0.0f}, {0.9f, 0.15f, 0.9f}, {90.0f, 0.0f, 0.0f}))
        .child(Ui::shape("FrontWheel", "Cylinder", tyre, {0.9f, 0.0f, 0.0f}, {0.9f, 0.15f, 0.9f}, {90.0f, 0.0f, 0.0f}));
    return bike;
}

}  // namespace

// One row drives a world's button in worldMenu, its level menu and its entry in tweenHolder. The
// menu and tween names are the same for two worlds but differ for Water and Sky, so one cannot
// stand in for the other. worldMenu counts to four by itself and spaces its buttons for four.
const FrameworkMenu::World FrameworkMenu::worlds[4] = {
    {"Airport", "AirportMenu", "AirportMenu", "PortBack", "AirportLevel", "AIRPORT", "#2366C8", true},
    {"Jungle", "JungleMenu", "JungleMenu", "ForestBack", "ForestLevel", "JUNGLE", "#1E8449", true},
    {"Water", "WaterLevels", "WaterLevelMenu", "WaterBack", "WaterLevel", "WATER", "#117A65", true},
    {"Sky", "SkyLevels", "SkyLevelMenu", "SkyLevelBack", "SkyLevel", "SKY", "#5E4FC4", false},
};

// A screen-sized panel that slides in from the right by its menu tween.
SceneNode FrameworkMenu::panel(const std::string& name, const MenuUi::Children& children,
                               const MenuUi::Components& components, const std::string& colour) {
    // The background comes first, then the screen's own components, and the slide last.
    MenuUi::Components all{Ui::image(colour)};
    all.insert(all.end(), components.begin(), components.end());
    // The path assumes that the panel is a direct child of the canvas, which is how build places
    // it.
    all.push_back(Ui::slide("Canvas/" + name, 16));
    return Ui::ui(name, {}, MenuUi::backdrop, all, children, false);
}

SceneNode FrameworkMenu::sounds() {
    YAML::Node click;
    click["name"] = "Click";
    click["clip"] = "audio/click.wav";
    click["volume"] = SceneNode::number(0.6f);
    click.SetStyle(YAML::EmitterStyle::Flow);
    YAML::Node controller = SceneNode::component("SoundController");
    // push_back turns the unset key into a list; a further sound would be one more entry with its
    // own name.
    controller["SingleShotSounds"].push_back(click);
    SceneNode service("SoundController");
    service.add(controller).add(SceneNode::component("BgMusicHandler"));
    // Five looping sources share one clip. None of them plays on awake, or five copies would sound
    // at once when the scene loads.
    for (int i = 1; i <= 5; ++i) {
        YAML::Node source = SceneNode::component("AudioSource");
        source["clip"] = "audio/music_menu.wav";
        source["volume"] = SceneNode::number(0.5f);
        source["loop"] = true;
        source["playOnAwake"] = false;
        service.child(SceneNode(numbered("BG_Music", i)).add(source));
    }
    return service;
}

SceneNode FrameworkMenu::tweenHolder() {
    // The first name is the key of the tween entry and the second the canvas object that carries
    // the tweener. They often differ: "PlayerSelectBuy" moves PurchacePopUp. VideoUnlockPanel is
    // not in the list because it is built without a slide.
    std::vector<std::pair<std::string, std::string>> entries{{"MainMenu", "MainMenuPanel"},
                                                             {"PlayerSelection", "PlayerSelection"},
                                                             {"PlayerSelectBuy", "PurchacePopUp"},
                                                             {"PlayerSelectInfficient", "InsufficientFundPopUp"},
                                                             {"CreditMenu", "CreditMenu"},
                                                             {"ExitMenu", "ExitMenu"},
                                                             {"Store", "Store"},
                                                             {"FreeCurrency", "FreeCurrency"},
                                                             {"TotalCurrency", "TotalCurrency"},
                                                             {"LevelSelection", "LevelSelection"},
                                                             {"ControllerSelection", "ControllerSelection"},
                                                             {"Loading", "Loading"},
                                                             {"InsufficientPopUp", "InsufficientPopUp"}};
    // The level menus take their pairs from the worlds table, so a new row there gets its tween
    // entry without a change here.
    for (const World& w : worlds) entries.emplace_back(w.tween, w.menu);
    YAML::Node holder = SceneNode::component("MenusTweenHolder");
    for (const auto& [menuName, object] : entries) {
        YAML::Node entry;
        entry["MenuName"] = menuName;
        // The object must have a KivTweener for this path to lead anywhere, so an entry goes
        // together with a slide on the panel it names.
        entry["tweens"] = Ui::strings({"Canvas/" + object + "#KivTweener"});
        entry.SetStyle(YAML::EmitterStyle::Flow);
        holder["MenuTweens"].push_back(entry);
    }
    SceneNode menus("Menus");
    // One level picker for the four level menus: one on each would slide the menus once per world visited.
    YAML::Node picker = SceneNode::component("LevelSelectScript");
    // Despite the key's name this is the steering choice, which comes between picking a level and
    // the loading screen; controllerSelection holds the path to Canvas/Loading.
    picker["LoadingScene"] = "Canvas/ControllerSelection";
    // The back key closes a pop-up that is up before it leaves a screen.
    YAML::Node backKey = SceneNode::component("MenuBackButton");
    // These are the buttons that dismiss each pop-up, so for a purchase the back key stands for NO
    // and never for YES. A new pop-up needs its own dismiss button added here.
    backKey["popUpCloseButtons"] =
        Ui::strings({"Canvas/InsufficientPopUp/ok#KivButton", "Canvas/PurchacePopUp/PNo#KivButton",
                     "Canvas/InsufficientFundPopUp/backToplayerMenu#KivButton",
                     "Canvas/VideoUnlockPanel/backToLevelSelection#KivButton"});
    menus.add(holder).add(backKey).add(picker);
    // The riders belong to the selection screen and the bike to the main menu: each goes when its screen goes.
    menus.add(shownWith("Canvas/PlayerSelection", "Characters"));
    // The bike is named by its path under Stage, so the floor and the backdrop are not tied to the
    // main menu.
    menus.add(shownWith("Canvas/MainMenuPanel", "Stage/ShowcaseBike"));
    return menus;
}

SceneNode FrameworkMenu::stage() {
    // The floor is 6 deep around z 4 and ends at 7, and the backdrop stands well behind it at 14.
    // The camera looks from z -3, so everything here lies in front of it.
    SceneNode s = Ui::group("Stage");
    s.child(Ui::shape("Floor", "Cylinder", {0.22f, 0.27f, 0.36f}, {0.0f, -1.25f, 4.0f}, {8.0f, 0.05f, 6.0f}))
        .child(Ui::shape("Backdrop", "Cube", {0.3f, 0.45f, 0.7f}, {0.0f, 4.0f, 14.0f}, {40.0f, 12.0f, 0.2f}))
        .child(showcaseBike());
    return s;
}

SceneNode FrameworkMenu::characters() {
    SceneNode all = Ui::group("Characters");
    // The rider turns on a stand of its own in the middle of the room the info panel leaves; the stage's
    // floor is the main menu's and lies centred on the screen.
    all.child(
        Ui::shape("Stand", "Cylinder", {0.32f, 0.38f, 0.5f}, {riderSpot.x, -1.2f, riderSpot.z}, {1.8f, 0.05f, 1.8f}));
    // The children must keep the names Character_0, Character_1 and so on under "Characters", as
    // playerSelection builds its playerObject paths from the same indices.
    for (int i = 0; i < static_cast<int>(characterList.size()); ++i) all.child(characterModel(i));
    return all;
}

SceneNode FrameworkMenu::mainMenu() {
    const std::string path = "Canvas/MainMenuPanel";
    YAML::Node menu = SceneNode::component("MainMenu");
    menu["PlayerSelection"] = "Canvas/PlayerSelection";
    menu["Credit"] = "Canvas/CreditMenu";
    menu["ExitMenu"] = "Canvas/ExitMenu";
    menu["Store"] = "Canvas/Store";
    menu["FreeCoinObj"] = "Canvas/FreeCurrency";
    // This field takes the component on the selection screen, whereas PlayerSelection above takes
    // the screen object itself.
    menu["PlayerSelectionScript"] = "Canvas/PlayerSelection#PlayerSelectionMenu";
    YAML::Node hint = SceneNode::component("Text");
    hint["text"] = "TAP PLAY TO RIDE";
    hint["fontSize"] = 24;
    hint["alignment"] = "MiddleCenter";
    hint["color"] = "#FFFFFF";
    // The hint is words only, so it must not catch taps meant for something else.
    hint["raycastTarget"] = false;
    YAML::Node blink = SceneNode::component("blinkingText");
    // The blinking component gets its text by path even though both sit on the same object, so
    // renaming BlinkHint means changing this line as well.
    blink["targettext"] = Ui::strings({path + "/BlinkHint#Text"});
    // The slide uses -16 where the other screens use 16, which sends the main menu to the opposite
    // side. In the button column the lower four stand 75 apart and are 64 high, leaving 11 between
    // them; a taller button would need new positions for those below it.
    return Ui::ui(
        "MainMenuPanel", {}, MenuUi::screen, {menu, Ui::slide(path, -16)},
        {Ui::plate("TitlePlate", {0, 200}, {900, 200}),
         Ui::label("Title", "STUNTLINE", {0, 230}, {900, 120}, 96, "#FFD633"),
         Ui::label("Subtitle", "AIRPORT - JUNGLE - WATER - SKY", {0, 150}, {900, 50}, 30),
         reporting("Play", "PLAY", {300, 50}, {340, 84}, "#1E8449", 40),
         reporting("Store", "STORE", {300, -40}, {300, 64}, "#2366C8"),
         reporting("FreeCoins", "FREE COINS", {300, -115}, {300, 64}, "#E0A030"),
         reporting("Credit", "CREDITS", {300, -190}, {300, 64}, "#5E4FC4"),
         reporting("Exit", "QUIT", {300, -265}, {300, 64}, "#C0392B"), Ui::plate("HintPlate", {-300, -262}, {300, 44}),
         Ui::ui("BlinkHint", {-300, -262}, {500, 40}, {hint, blink})});
}

SceneNode FrameworkMenu::playerSelection() {
    const std::string path = "Canvas/PlayerSelection", info = path + "/InfoPanel";
    YAML::Node menu = SceneNode::component("PlayerSelectionMenu");
    // Writes the riders in table order, so that entry i and the model Character_i belong to the
    // same rider.
    for (int i = 0; i < static_cast<int>(characterList.size()); ++i) {
        const Character& c = characterList[static_cast<size_t>(i)];
        YAML::Node entry;
        // A path from the scene root: the models stand in the 3D scene, outside the canvas.
        entry["playerObject"] = numbered("Characters/Character_", i);
        entry["price"] = c.price;
        entry["percentage"] = Ui::numbers(c.stats);
        entry["info"] = Ui::strings(c.info);
        entry.SetStyle(YAML::EmitterStyle::Flow);
        menu["AllPlayers"].push_back(entry);
    }
    menu["priceText"] = info + "/Price#Text";
    // The pop-up is a canvas child of its own, so this path does not start with the screen's.
    menu["popUpPriceText"] = "Canvas/PurchacePopUp/Question#Text";
    // Relies on Ui::button keeping its caption in a child named Label; the store and the video
    // panel reach other parts by name in the same way.
    menu["selectButtonText"] = info + "/SelectionMenu/Select/Label#Text";
    menu["infoTexts"] = Ui::strings({info + "/Info0#Text", info + "/Info1#Text"});
    std::vector<std::string> fills;
    // Built in the order of stats, the order in which each rider's percentage values are written.
    // The bars themselves are made further down under the same names.
    for (const char* stat : stats) fills.push_back(info + "/" + stat + "Bar/Fill#Image");
    menu["FillImages"] = Ui::strings(fills);
    menu["MainMenu"] = "Canvas/MainMenuPanel";
    menu["SelectionMenu"] = info + "/SelectionMenu";
    menu["PurchacePopUp"] = "Canvas/PurchacePopUp";
    menu["InsufficientFundPopUp"] = "Canvas/InsufficientFundPopUp";
    // Selecting a rider leads to the choice of world, not straight to a level menu.
    menu["LevelSelect"] = "Canvas/LevelSelection";
    menu["WatchVideoObj"] = "Canvas/FreeCurrency";

    // Price, Info0 and Info1 start empty because the component reaches them through priceText and
    // infoTexts above.
    MenuUi::Children details{Ui::label("Price", "", {0, 230}, {400, 50}, 34, "#FFD633"),
                             Ui::label("Info0", "", {0, 170}, {480, 40}, 26),
                             Ui::label("Info1", "", {0, 125}, {480, 40}, 22, "#DDDDDD")};
    for (int k = 0; k < static_cast<int>(stats.size()); ++k) {
        const std::string stat = stats[static_cast<size_t>(k)];
        // The rows step down by 44: 40, -4 and -48. A fourth would land at -92, close to the
        // selection buttons, whose box reaches up to -80.
        const float y = 40.0f - static_cast<float>(k) * 44.0f;
        details.push_back(Ui::label(stat + "Label", stat, {-110, y}, {120, 32}, 20));
        details.push_back(Ui::bar(stat + "Bar", 0.5f, {60, y}, {200, 18}));
    }
    // Written out by hand instead of with Ui::slide, because it moves a part inside the info
    // panel: the position sliders are off and both offsets are 0. Its ScriptName, SelectPoPUp, has
    // no entry in tweenHolder.
    YAML::Node pop = SceneNode::component("KivTweener");
    pop["rect"] = info + "/SelectionMenu#RectTransform";
    pop["UseSlidersForPosition"] = false;
    pop["ScriptName"] = "SelectPoPUp";
    pop["OutX"] = 0;
    pop["OutY"] = 0;
    pop["ease"] = Ui::easeName(Ease::EaseOutBack);
    pop["timetoFinishTween"] = SceneNode::number(0.3f);
    // The button positions count from the centre of this 500 x 180 box and not from the screen, so
    // the whole group moves with it.
    details.push_back(Ui::ui("SelectionMenu", {0, -170}, {500, 180}, {pop},
                             {reporting("Previous", "<", {-190, 40}, {80, 80}, "#333333", 40),
                              reporting("Select", "select", {0, 40}, {260, 80}, "#1E8449", 34),
                              reporting("Next", ">", {190, 40}, {80, 80}, "#333333", 40),
                              reporting("FreeCoin", "FREE COINS", {0, -50}, {260, 56}, "#E0A030", 24)}));
    // The info panel is 520 wide around x -330 and so ends at -70, which leaves the right side of
    // the screen clear for the rider at riderSpot.
    return Ui::ui(
        "PlayerSelection", {}, MenuUi::screen, {menu, Ui::slide(path, 16)},
        {Ui::plate("HeaderPlate", {0, 310}, {560, 64}),
         Ui::label("Header", "CHOOSE YOUR RIDER", {0, 310}, {900, 60}, 40),
         Ui::ui("InfoPanel", {-330, -10}, {520, 560}, {Ui::image("#10203090")}, details), back("PlayerSelectionBack")},
        false);
}

// The selection screen's two pop-ups, which stay up while the screen slides away.
MenuUi::Children FrameworkMenu::playerPopUps() {
    // Question starts empty and is reached through popUpPriceText in playerSelection. PNo and
    // backToplayerMenu are also named in tweenHolder's back key list, so rename them in both
    // places.
    return {popUp("PurchacePopUp", "#1E3A5A",
                  {Ui::label("Question", "", {0, 60}, {600, 60}, 26),
                   reporting("PYes", "YES", {-130, -60}, {200, 60}, "#1E8449"),
                   reporting("PNo", "NO", {130, -60}, {200, 60}, "#C0392B")}),
            popUp("InsufficientFundPopUp", "#5A1E1E",
                  {Ui::label("Message", "NOT ENOUGH COINS", {0, 60}, {600, 60}, 30),
                   reporting("backToplayerMenu", "OK", {0, -60}, {200, 60}, "#555555")})};
}

SceneNode FrameworkMenu::worldMenu() {
    // The world menu's fields are named like the level menu objects they point at.
    YAML::Node select = SceneNode::component("MainLevelSelect");
    // The menu name serves as both key and path: the key "AirportMenu" gets "Canvas/AirportMenu".
    // Renaming a level menu therefore renames a field of the component too.
    for (const World& w : worlds) select[w.menu] = std::string("Canvas/") + w.menu;
    select["PlayerSelection"] = "Canvas/PlayerSelection";
    MenuUi::Children children{Ui::label("Header", "CHOOSE A WORLD", {0, 270}, {900, 60}, 44)};
    // The buttons are centred at -390, -130, 130 and 390; at 230 wide, that leaves 30 between
    // them.
    for (int i = 0; i < 4; ++i) {
        const World& w = worlds[i];
        // The world's first level has no level before it to complete: choosing the world opens it.
        YAML::Node opener = Ui::report();
        // A world that cannot be played keeps the plain report and stores nothing. The playable
        // ones all write the same key, Level_0.
        if (w.playable) {
            opener["SelectedButtonType"] = "SetPlayerPrefenceInt";
            opener["stringValue"] = "Level_0";
            opener["levelToLoad"] = "1";
        }
        MenuUi::Children soon;
        // Placed as a child of the button, so the note's position counts from the button's centre
        // and moves along with it.
        if (!w.playable) soon.push_back(comingSoon("ComingSoon", {0, -80}, {230, 44}, 22));
        children.push_back(Ui::button({.name = w.button,
                                       .caption = w.title,
                                       .at = {-390.0f + i * 260.0f, 0},
                                       .size = {230, 260},
                                       .colour = w.colour,
                                       .kiv = opener,
                                       .font = 34,
                                       .children = soon}));
    }
    children.push_back(back("LevelSelectionBack"));
    // Below the worlds, clear of the back button; the set-up runs when the world menu first opens.
    children.push_back(PromoIcon::frame("Canvas/LevelSelection/PromoIcon", {0.5f, 0.5f}, {420, -240}));
    // This set-up goes with the frame added just above it; the main menu's frame has its own, made
    // in build under another name.
    children.push_back(PromoIcon::setUp("LevelPlayerPrefab"));
    return panel("LevelSelection", children, {select});
}

// The grid gives every button its cell; the parts are drawn for a cell of 90 x 90.
SceneNode FrameworkMenu::levelButton(const World& world) {
    // Makes only the first button of a world's grid. levelMenu passes the same name to the button
    // creator as its first button, so the "_1" ending has to stay the same in both.
    const std::string name = std::string(world.prefix) + "_1";
    const std::string base = std::string("Canvas/") + world.menu + "/Grid/" + name;
    YAML::Node unlocker = SceneNode::component("LevelUnLocker");
    // Without a lockButton the unlocker has no path to the lock, so in a world that cannot be
    // played the lock stays on every button.
    if (world.playable) unlocker["lockButton"] = base + "/Lock";
    unlocker["levelCount"] = base + "/Count#Text";
    unlocker["buttonImage"] = base + "/Image#Image";
    unlocker["Stars"] = Ui::strings({base + "/Star1", base + "/Star2", base + "/Star3"});
    // A world without level scenes shows every level locked and takes no taps on them.
    MenuUi::Components image{Ui::image("#2366C8")};
    // The button components sit on the Image part and not on the outer object, whose own component
    // is the unlocker.
    if (world.playable) {
        image.push_back(SceneNode::component("Button"));
        image.push_back(SceneNode::component("KivButton"));
    }
    // The lock comes after the image and the count, so it is drawn over them.
    MenuUi::Children parts{Ui::ui("Image", {}, {90, 90}, image), Ui::label("Count", "1", {0, 10}, {90, 50}, 40),
                           Ui::ui("Lock", {}, {90, 90}, {Ui::image("#000000C0", false)},
                                  {Ui::label("Icon", "LOCKED", {0, -28}, {90, 20}, 13, "#BBBBBB")})};
    // The stars are centred at -24, 0 and 24; at 18 wide, they leave gaps of 6. Their names must
    // match the paths in Stars above.
    for (int k = 1; k <= 3; ++k)
        parts.push_back(
            Ui::picture(numbered("Star", k), "#FFD633", {-24.0f + (k - 1) * 24.0f, -30}, {18, 18}, {}, false));
    return Ui::ui(name, {}, {90, 90}, {unlocker}, parts);
}

SceneNode FrameworkMenu::levelMenu(const World& world) {
    const std::string menu = world.menu;
    YAML::Node layout = SceneNode::component("GridLayoutGroup");
    // Ten cells of 90 with nine gaps of 10 make 990, which just fits the grid's width of 1000. A
    // wider cell or gap would push the row past its edge.
    layout["cellSize"] = SceneNode::list({90, 90});
    layout["spacing"] = SceneNode::list({10, 20});
    layout["constraint"] = "FixedColumnCount";
    layout["constraintCount"] = 10;
    layout["childAlignment"] = "MiddleCenter";
    YAML::Node creator = SceneNode::component("LevelButtonCreator");
    creator["FirstButton"] = "Canvas/" + menu + "/Grid/" + world.prefix + "_1";
    // Twenty buttons at ten to a row fill two rows, 200 high with the gap of 20, well inside the
    // grid's 420.
    creator["ObjToCreateCount"] = 20;
    MenuUi::Children children{Ui::label("Header", std::string(world.title) + " LEVELS", {0, 300}, {900, 60}, 44),
                              Ui::ui("Grid", {}, {1000, 420}, {layout, creator}, {levelButton(world)}),
                              back(world.back)};
    if (!world.playable) children.push_back(comingSoon("ComingSoon", {0, 245}, {620, 48}, 28));
    // Only this menu gets the video button, because videoUnlock names Canvas/AirportMenu as the
    // menu it belongs to. Offering it in another world would need that path to change as well.
    if (menu == "AirportMenu")
        children.push_back(Ui::button({.name = "VideoUnlock",
                                       .caption = "UNLOCK WITH VIDEO",
                                       .at = {420, -262},
                                       .size = {320, 56},
                                       .colour = "#E0A030",
                                       .kiv = Ui::switchTo("Canvas/VideoUnlockPanel", "Canvas/" + menu),
                                       .font = 22}));
    return panel(menu, children);
}

SceneNode FrameworkMenu::videoUnlock() {
    const std::string path = "Canvas/VideoUnlockPanel";
    YAML::Node unlock = SceneNode::component("videoUnlockLevel");
    // Both texts are reached by path: the message itself, and the caption inside the watch button.
    unlock["infoText"] = path + "/Info#Text";
    unlock["buttonText"] = path + "/watchVideo/Label#Text";
    unlock["LevelSelMenu"] = "Canvas/AirportMenu";
    // The video bridge is given the component and its method as text, so "videoUnlockLevel" has to
    // match the component made above.
    return Ui::ui(
        "VideoUnlockPanel", {}, MenuUi::backdrop,
        {Ui::image("#000000C0"), MenuRewards::videoBridge(path, "videoUnlockLevel", "OnVideoWatched"), unlock},
        {Ui::ui("Box", {}, {700, 360}, {Ui::image("#1E3A5A")}),
         Ui::label("Info", "Watch a video to open #####", {0, 100}, {680, 60}, 28),
         reporting("watchVideo", "Watch Video ", {0, 0}, {360, 70}, "#1E8449"),
         reporting("backToLevelSelection", "BACK", {0, -100}, {200, 56}, "#555555")},
        false);
}

SceneNode FrameworkMenu::controllerSelection() {
    // The two paths lead forward to the loading screen and back to the choice of world.
    YAML::Node steering = SceneNode::component("ControllerSelection");
    steering["LoadingScreen"] = "Canvas/Loading";
    steering["LevelSelection"] = "Canvas/LevelSelection";
    return panel("ControllerSelection",
                 {Ui::label("Header", "HOW DO YOU STEER?", {0, 260}, {900, 60}, 44),
                  reporting("TiltMode", "TILT", {-220, 0}, {360, 220}, "#2366C8", 40),
                  reporting("TouchMode", "TOUCH", {220, 0}, {360, 220}, "#1E8449", 40), back("ControlSelectionBack")},
                 {steering});
}

SceneNode FrameworkMenu::store() {
    // Has the same place, size and corner anchor as totalCurrency, so the coins stay in one spot
    // on the screen when the store covers the other display.
    YAML::Node balance = SceneNode::component("BalanceText");
    balance["text"] = "Canvas/Store/Balance/Count#Text";
    MenuUi::Children children{Ui::label("Header", "UPGRADES", {0, 290}, {900, 60}, 44),
                              Ui::ui("Balance", {-140, -40}, {240, 56}, {Ui::image("#00000080", false), balance},
                                     {Ui::label("Icon", "COINS", {-60, 0}, {100, 40}, 22, "#FFD633"),
                                      Ui::label("Count", "0", {50, 0}, {120, 40}, 26)},
                                     true, {1, 1})};
    // Each pass makes one row with its own handler. The handler's paths all start with the row's
    // object name, so rows do not touch each other's texts or bars.
    for (int i = 0; i < static_cast<int>(upgrades.size()); ++i) {
        const Upgrade& u = upgrades[static_cast<size_t>(i)];
        const std::string path = std::string("Canvas/Store/") + u.row;
        YAML::Node handler = SceneNode::component("StoreUpgradeHandler");
        handler["purchaseCurrency"] = Ui::numbers(u.prices);
        handler["ProgressFillAmount"] = Ui::numbers(u.fills);
        handler["ProgressFill"] = path + "/Progress/Fill#Image";
        handler["CurrentUpgradeCurrency"] = path + "/Price#Text";
        handler["BuyButtonName"] = u.buy;
        // The pop-up belongs to the canvas and not to the row, so the three handlers and the store
        // script share it.
        handler["NoCurrenPopUp"] = "Canvas/InsufficientPopUp";
        // When the last step is bought, the handler has the buy button to disable and the Status
        // label to write "MAXED" into; until then that label is empty.
        handler["OnCompleteDisableObject"] = path + "/" + u.buy;
        handler["onCompleteStringText"] = path + "/Status#Text";
        handler["stringToWriteOnComplete"] = "MAXED";
        // The rows are centred at 130, 0 and -130; at 110 high, they leave 20 between them. A
        // fourth would land at -260, level with the back button.
        children.push_back(Ui::ui(u.row, {0, 130.0f - i * 130.0f}, {1000, 110}, {Ui::image("#10203090"), handler},
                                  {Ui::label("Title", u.title, {-360, 0}, {240, 50}, 30),
                                   Ui::bar("Progress", 0, {-50, 0}, {340, 26}, "#4CD964"),
                                   Ui::label("Price", "", {200, 0}, {160, 50}, 28, "#FFD633"),
                                   Ui::label("Status", "", {200, -38}, {200, 30}, 20, "#4CD964"),
                                   reporting(u.buy, "BUY", {390, 0}, {160, 64}, "#C0392B")}));
    }
    children.push_back(back("StoreBack"));
    YAML::Node script = SceneNode::component("StoreMenuScript");
    script["Mainmenu"] = "Canvas/MainMenuPanel";
    script["NoCurrenPopUp"] = "Canvas/InsufficientPopUp";
    script["StoreObj"] = "Canvas/Store";
    return panel("Store", children, {script});
}

// The short-of-coins pop-up, which stays up while the store slides away.
SceneNode FrameworkMenu::storePopUp() {
    // This is the store's own pop-up. InsufficientFundPopUp shows the same message but belongs to
    // the rider selection, and the two are named in different components, so keep them apart.
    return popUp("InsufficientPopUp", "#5A1E1E",
                 {Ui::label("Message", "NOT ENOUGH COINS", {0, 60}, {600, 60}, 30),
                  reporting("ok", "OK", {0, -60}, {200, 60}, "#555555")});
}

SceneNode FrameworkMenu::credits() {
    const std::array<const char*, 4> lines{"STUNTLINE", "Design and code: the Stuntline team",
                                           "Sounds and pictures: made with our own tools", "Thanks for riding!"};
    MenuUi::Children children{Ui::label("Header", "CREDITS", {0, 270}, {900, 60}, 44)};
    // The lines step down by 60 from 150 to -30; each is 50 high, which leaves 10 between them.
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        children.push_back(
            Ui::label(numbered("Line", i), lines[static_cast<size_t>(i)], {0, 150.0f - i * 60.0f}, {1000, 50}, 28));
    children.push_back(back("CreditsBack"));
    YAML::Node scene = SceneNode::component("CreditScene");
    scene["MainMenuObject"] = "Canvas/MainMenuPanel";
    return panel("CreditMenu", children, {scene});
}

SceneNode FrameworkMenu::exitMenu() {
    YAML::Node script = SceneNode::component("ExitScript");
    script["TotalCoin"] = "Canvas/TotalCurrency";
    // The last argument replaces the panel's usual background with a partly transparent black, so
    // the screen behind still shows around the box.
    return panel("ExitMenu",
                 {Ui::ui("Box", {}, {640, 320}, {Ui::image("#1E3A5A")}),
                  Ui::label("Question", "DO YOU WANT TO QUIT?", {0, 80}, {600, 60}, 36),
                  reporting("Yes", "YES", {-130, -60}, {220, 64}, "#C0392B"),
                  reporting("No", "NO", {130, -60}, {220, 64}, "#1E8449"), NativeAdPanel::exitQuestion("ExitMenu")},
                 {script}, "#000000B0");
}

SceneNode FrameworkMenu::freeCoins() {
    MenuUi::Children children{Ui::label("Header", "FREE COINS", {0, 270}, {900, 60}, 44)};
    // The parts and the components passed to panel below both come from MenuRewards; this screen
    // adds just the header and the back button, so changes to the offers belong there.
    for (const SceneNode& part : MenuRewards::freeCoinsParts()) children.push_back(part);
    children.push_back(back("WatchVideoBack"));
    return panel("FreeCurrency", children, MenuRewards::freeCoinsComponents());
}

SceneNode FrameworkMenu::loading() {
    const std::string path = "Canvas/Loading";
    YAML::Node load = SceneNode::component("Loading");
    // The progress is a bar in spite of its name, Ball; the path ends at the Fill child that
    // Ui::bar makes, and the bar starts empty.
    load["progressBallImage"] = path + "/Ball/Fill#Image";
    load["loadinTextCount"] = path + "/Percent#Text";
    load["loadingHeader"] = path + "/Header#Text";
    return panel("Loading",
                 {Ui::label("Header", "Loading", {0, 80}, {600, 60}, 44), Ui::bar("Ball", 0, {}, {700, 30}, "#FFD633"),
                  Ui::label("Percent", "1%", {0, -60}, {300, 50}, 32), NativeAdPanel::loadingScreen()},
                 {load}, "#0A1420");
}

SceneNode FrameworkMenu::totalCurrency() {
    YAML::Node currency = SceneNode::component("TotalCurrency");
    currency["TotalCurrencytext"] = "Canvas/TotalCurrency/Count#Text";
    // Not made with panel, as it is a small box in the corner and not a whole screen. Its slide
    // uses -1, far less than a screen's 16.
    return Ui::ui(
        "TotalCurrency", {-140, -40}, {240, 56},
        {Ui::image("#00000080", false), currency, Ui::slide("Canvas/TotalCurrency", -1, 0.3f, Ease::EaseOutQuad)},
        {Ui::label("Icon", "COINS", {-60, 0}, {100, 40}, 22, "#FFD633"),
         Ui::label("Count", "0", {50, 0}, {120, 40}, 26)},
        true, {1, 1});
}

// The resolution and effects choice, made once per process, then applied to this scene's camera.
SceneNode FrameworkMenu::settings() {
    YAML::Node quality = SceneNode::component("QualityManager");
    // An explicit empty sequence, so that the file holds an empty list of effects and not a
    // missing or null key.
    quality["Effects"] = YAML::Node(YAML::NodeType::Sequence);
    return SceneNode("QualitySettings").add(SceneNode::component("KivResolutionManager")).add(quality);
}

YAML::Node FrameworkMenu::build() {
    // Kept in a variable because the promo icon still has to be added before the menu joins the
    // list of screens.
    SceneNode menu = mainMenu();
    // Left of the buttons, above the hint.
    menu.child(PromoIcon::frame("Canvas/MainMenuPanel/PromoIcon", {0.5f, 0.5f}, {-450, -150}));
    // The order of this list is the order of the canvas children, and later ones are drawn over
    // earlier ones. The pop-ups therefore follow the screens, the store follows the coin display
    // it covers, and the loading screen comes last, above everything.
    MenuUi::Children screens{menu, playerSelection(), worldMenu()};
    for (const World& w : worlds) screens.push_back(levelMenu(w));
    for (const SceneNode& s : {videoUnlock(), controllerSelection(), credits(), exitMenu(), freeCoins()})
        screens.push_back(s);
    // Added as canvas children of their own and not under PlayerSelection, which is what the paths
    // "Canvas/PurchacePopUp" and "Canvas/InsufficientFundPopUp" expect.
    for (const SceneNode& p : playerPopUps()) screens.push_back(p);
    // The store shows its own balance and covers the scene's coin display.
    for (const SceneNode& s : {totalCurrency(), store(), storePopUp(), loading()}) screens.push_back(s);
    YAML::Node objects(YAML::NodeType::Sequence);
    objects.push_back(Ui::camera({0.0f, 0.3f, -3.0f}, {3.0f, 0.0f, 0.0f}, {0.16f, 0.22f, 0.34f, 1.0f}).node());
    objects.push_back(sounds().node());
    objects.push_back(tweenHolder().node());
    objects.push_back(SceneNode("AdCallingHelper").add(SceneNode::component("AdCallingHelper")).node());
    // The counterpart of the icon frame added to the main menu above. It stands at the scene root,
    // unlike the world menu's set-up, which is a child of its screen.
    objects.push_back(PromoIcon::setUp("MainMenuPrefab").node());
    objects.push_back(stage().node());
    objects.push_back(characters().node());
    // The name "Canvas" opens nearly every path written in the methods above, so it cannot change
    // on its own.
    objects.push_back(Ui::canvas("Canvas", screens).node());
    objects.push_back(settings().node());
    YAML::Node scene;
    scene["objects"] = objects;
    return scene;
}
