/*
 * Builds the menu scene as one YAML tree: a camera, the manager object, a showroom of 3D models
 * and a canvas that holds the screens. build() makes the level grids first, because each returns
 * its panel together with the fields the manager needs, then assembles the rest around them.
 * Objects refer to each other through path strings such as "Canvas/BikeMenu/Panel", with "#Type"
 * added where a component is meant, so a renamed or moved object needs the same change in every
 * path that leads to it, above all in manager(). Button releases move between screens with
 * switchTo(), while clicks call methods on the manager object.
 */
#include "tools/menus/PanelMenu.h"

#include "tools/common/NativeAdPanel.h"
#include "tools/common/PromoIcon.h"
#include "tools/menus/MenuRewards.h"

#include <array>

namespace {

using Ui = MenuUi;
using Button = MenuUi::Button;

// Names the scene object that build() creates and is the target of the click calls, so both stay
// in step through this one constant.
const std::string GM = "GameMenuManager";

// A card's texts and background. The outfit number n used in object names and calls is one-based,
// so its row is n - 1.
struct Outfit {
    const char* title;
    // Written as "#RRGGBB", the form Ui::inkOn() needs to choose a readable caption colour.
    const char* colour;
};
// Each card in the main colour of its outfit picture (tools/menuride draws them).
const std::array<Outfit, 4> maleOutfits{
    {{"Street", "#C81E1E"}, {"Racer", "#1950C8"}, {"Jungle", "#1E963C"}, {"Night", "#28282D"}}};
// The row counts 4 and 3 are repeated as plain numbers in bikeMenu() and manager(). outfitCards()
// does not check its index, so a count above the row count would read past the end.
const std::array<Outfit, 3> femaleOutfits{{{"Rose", "#DC3C96"}, {"Violet", "#7828BE"}, {"Sunset", "#FA961E"}}};

// One bike's model and stat panel. Its position in `bikes` is the number in "Bike_n" and
// "BikeValues_n", so bikes count from 0 while outfits count from 1.
struct Bike {
    const char* name;
    // Channels from 0 to 1 for the 3D shapes, unlike the hex strings the UI colours use.
    MenuUi::Colour colour;
    // Fill fractions from 0 to 1, in the order of the names in `stats`.
    std::array<float, 3> stats;
};
// The models, the stat panels and the manager's lists all loop over this array's size, so a new
// row reaches each of them. The row order must stay the same for all three, since only the index
// ties them together.
const std::array<Bike, 4> bikes{{{"Scout", {0.85f, 0.2f, 0.2f}, {0.4f, 0.5f, 0.3f}},
                                 {"Falcon", {0.2f, 0.5f, 0.9f}, {0.6f, 0.5f, 0.5f}},
                                 {"Viper", {0.2f, 0.75f, 0.35f}, {0.7f, 0.7f, 0.6f}},
                                 {"Titan", {0.95f, 0.7f, 0.1f}, {0.9f, 0.8f, 0.8f}}}};
// Row k of a stat panel pairs this name with Bike::stats[k]. The loop runs to this array's size,
// so both arrays must keep the same length.
const std::array<const char*, 3> stats{"Speed", "Grip", "Boost"};

// Used for object names and for the paths to them, which keeps the two spellings alike:
// numbered("Bike_", 2) gives "Bike_2".
std::string numbered(const std::string& stem, int n) { return stem + std::to_string(n); }

// Path of the object riderChoice() makes; "Male" gives "Canvas/BikeMenu/Panel/MaleChoice". It
// relies on that object being a direct child of the bike screen's Panel.
std::string choice(const std::string& rider) { return "Canvas/BikeMenu/Panel/" + rider + "Choice"; }

// The shared rider material `material`, first dressed in outfit picture `picture`.
YAML::Node textured(const std::string& material, const std::string& picture) {
    YAML::Node m;
    m["name"] = material;
    m["color"] = SceneNode::list({1.0f, 1.0f, 1.0f});
    m["texture"] = "textures/panel/" + picture + ".png";
    // Flow style makes the emitter write the map on one line in braces.
    m.SetStyle(YAML::EmitterStyle::Flow);
    return m;
}

// Files are numbered from 1 but the list is read from 0: pictures("male_shirt_", 4) starts with
// male_shirt_1.png at index 0 and ends with male_shirt_4.png at index 3.
YAML::Node pictures(const std::string& stem, int count) {
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i) files.push_back("textures/panel/" + numbered(stem, i) + ".png");
    return Ui::strings(files);
}

// Both ends are included, and `tail` follows the number: ("Canvas/RateUsPanel/RateStar_", "/Star",
// 1, 5) gives five paths, the first ending in "RateStar_1/Star". With `to` below `from` the list
// is empty.
YAML::Node paths(const std::string& pattern, const std::string& tail, int from, int to) {
    std::vector<std::string> all;
    for (int i = from; i <= to; ++i) all.push_back(numbered(pattern, i) + tail);
    return Ui::strings(all);
}

// Above the bottom banner's 50 pixels, which would take its taps.
SceneNode back(const std::string& name, const YAML::Node& kiv) {
    // The centre at -262 less half the height, 28, puts the lower edge at -290. The 720-pixel
    // screen ends at -360, so 70 pixels remain and the banner leaves 20 of them free.
    return Ui::button(
        {.name = name, .caption = "BACK", .at = {-540, -262}, .size = {160, 56}, .colour = "#555555", .kiv = kiv});
}

}  // namespace

// Only bike 0 starts active, since all the models stand on the same spot. `index` is not checked
// and must lie within `bikes`.
SceneNode PanelMenu::bikeModel(int index) {
    // Between the carousel's arrows, clear of the outfit cards.
    SceneNode bike = Ui::group(numbered("Bike_", index), {4.2f, 1.05f, 6.5f}, index == 0, {0.0f, 20.0f, 0.0f});
    // At 25 degrees a second a full turn takes 14.4 seconds, starting from the group's own 20
    // degrees.
    bike.add(MenuUi::turntable(25.0f));
    const MenuUi::Colour colour = bikes[static_cast<size_t>(index)].colour;
    const MenuUi::Colour tyre{0.1f, 0.1f, 0.1f};
    // The frame runs along x. Each wheel is a flat cylinder turned 90 degrees about x, which lays
    // its axis across the bike; without the turn the wheels would lie flat like the showroom
    // floor.
    bike.child(Ui::shape("Frame", "Cube", colour, {0.0f, 0.45f, 0.0f}, {2.0f, 0.35f, 0.35f}))
        .child(Ui::shape("Tank", "Cube", colour, {0.25f, 0.75f, 0.0f}, {0.8f, 0.35f, 0.4f}))
        .child(Ui::shape("Seat", "Cube", {0.15f, 0.15f, 0.15f}, {-0.45f, 0.72f, 0.0f}, {0.7f, 0.15f, 0.38f}))
        .child(Ui::shape("BackWheel", "Cylinder", tyre, {-0.85f, 0.0f, 0.0f}, {0.9f, 0.15f, 0.9f}, {90.0f, 0.0f, 0.0f}))
        .child(Ui::shape("FrontWheel", "Cylinder", tyre, {0.9f, 0.0f, 0.0f}, {0.9f, 0.15f, 0.9f}, {90.0f, 0.0f, 0.0f}));
    return bike;
}

// A showroom rider on the floor beside the outfit cards, dressed in the shared outfit materials.
SceneNode PanelMenu::riderModel(const std::string& name, float x, const YAML::Node& shirt, const YAML::Node& helmet) {
    // The group's origin is at the rider's feet, so moving the rider up or down needs only this
    // height changed.
    SceneNode rider = Ui::group(name, {x, -1.3f, 7.2f}, true, {0.0f, -25.0f, 0.0f});
    // With unit primitives the legs reach from 0 to 1, the shirt from 0.95 to 1.75 and the helmet
    // from 1.75 to 2.25, so no gap shows between them. The shirt and helmet pass an empty colour
    // because their look comes from the material.
    rider.child(Ui::shape("Legs", "Cube", {0.2f, 0.2f, 0.3f}, {0.0f, 0.5f, 0.0f}, {0.45f, 1.0f, 0.3f}))
        .child(Ui::shape("Shirt", "Cube", {}, {0.0f, 1.35f, 0.0f}, {0.6f, 0.8f, 0.35f}, {}, shirt))
        .child(Ui::shape("Helmet", "Sphere", {}, {0.0f, 2.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, {}, helmet));
    return rider;
}

// The group's name and its children's names are part of the "Showroom/..." paths in manager(),
// which also takes the transforms of the two empty spot groups.
SceneNode PanelMenu::showroom() {
    SceneNode room = Ui::group("Showroom");
    // The riders stand on their own floor between the outfit cards and the bike's stats, clear of both, so
    // the outfit picked on the cards shows at once; the bike turns between its arrows above the stats.
    room.child(Ui::shape("Floor", "Cylinder", {0.25f, 0.3f, 0.38f}, {1.3f, -1.25f, 7.2f}, {2.2f, 0.05f, 2.2f}))
        .child(Ui::group("BikeSpot", {0.0f, -1.1f, 6.0f}))
        .child(Ui::group("RiderSpot", {-3.0f, -1.3f, 8.0f}));
    for (int i = 0; i < static_cast<int>(bikes.size()); ++i) room.child(bikeModel(i));
    // Both riders start active, half a unit to either side of the floor's centre at x = 1.3. The
    // female helmet has one unnumbered picture, while the other three materials start on the first
    // of a numbered set.
    room.child(riderModel("MaleRider", 0.8f, textured("MaleShirt", "male_shirt_1"),
                          textured("MaleHelmet", "male_helmet_1")))
        .child(riderModel("FemaleRider", 1.8f, textured("FemaleShirt", "female_shirt_1"),
                          textured("FemaleHelmet", "female_helmet")));
    return room;
}

// Makes one row of cards, each holding its name, a "use" button and a lock. Any prefix other than
// "Male" takes the female table. `method` is the manager method that receives the one-based outfit
// number.
MenuUi::Children PanelMenu::outfitCards(const std::string& prefix, int count, const std::string& method, float y) {
    MenuUi::Children cards;
    const bool male = prefix == "Male";
    for (int i = 1; i <= count; ++i) {
        const Outfit& outfit =
            male ? maleOutfits[static_cast<size_t>(i - 1)] : femaleOutfits[static_cast<size_t>(i - 1)];
        // Cards are 136 wide and 150 apart, which leaves 14 between them. Card 1 is at -225 and
        // card 4 at 225; the row is not centred by count, so a row of three ends at 75. markers()
        // repeats this sum and must change with it.
        const float x = -225.0f + static_cast<float>(i - 1) * 150.0f;
        // Starts hidden; manager() receives its path. The price is only a caption, so card 3 reads
        // "3000", and the figure is not passed on from here.
        SceneNode lock = Ui::ui(numbered(prefix + "Lock_", i), {}, {136, 120}, {Ui::image("#000000B0")},
                                {Ui::label("Price", std::to_string(1000 * i), {}, {136, 40}, 24, "#FFD633")}, false);
        // A tap first tells the manager which outfit was picked, then triggers this rider's choice
        // object, which swaps the marker groups. The first male card starts without its "use"
        // button because markers() shows it as already selected. The first female card keeps its
        // button, since the female markers start hidden as a group. The lock comes last so that it
        // lies over the name and button.
        cards.push_back(
            Ui::ui(numbered(prefix + "Outfit_", i), {x, y}, {136, 120}, {Ui::image(outfit.colour)},
                   {Ui::label("Name", outfit.title, {0, 38}, {136, 30}, 20, Ui::inkOn(outfit.colour)),
                    Ui::button({.name = numbered(prefix + "Use_", i),
                                .caption = "Use",
                                .at = {0, -28},
                                .size = {110, 44},
                                .colour = "#1B1B1B",
                                .calls = {Ui::call(GM, method, i), Ui::call(choice(prefix), "ButtonAction")},
                                .active = !(male && i == 1),
                                .font = 22}),
                    lock}));
    }
    return cards;
}

// The "selected" markers of one rider, over the tops of its cards; only the riding rider's show.
SceneNode PanelMenu::markers(const std::string& prefix, int count, float y) {
    MenuUi::Children all;
    // A card is 120 high, so its top edge is at y + 60. A marker 8 high, centred at y + 64, covers
    // y + 60 to y + 68 and rests on that edge. `y` and `count` must be those given to
    // outfitCards().
    for (int i = 1; i <= count; ++i)
        all.push_back(Ui::picture(numbered(prefix + "Selected_", i), "#FFD633",
                                  {-225.0f + static_cast<float>(i - 1) * 150.0f, y + 64.0f}, {136, 8}, {}, i == 1));
    // Centred in the Panel and of its size, so the cards' coordinates hold here unchanged. The
    // first marker of each group is active, but the female one stays unseen until its group is
    // shown.
    return Ui::ui(prefix + "Markers", {}, {640, 560}, {}, all, prefix == "Male");
}

// A rider's "use" buttons also make its markers the ones that show.
SceneNode PanelMenu::riderChoice(const std::string& rider, const std::string& other) {
    const std::string panel = "Canvas/BikeMenu/Panel/";
    // This object has no picture or caption to tap. It exists so that the cards' buttons can call
    // its "ButtonAction", as their own click lists already hold the call to the manager.
    YAML::Node show = SceneNode::component("KivButton");
    // switchTo() returns only the fields, so they are copied one by one into the component node,
    // which keeps what component() put there. A field of the same name would be replaced.
    for (const auto& field : Ui::switchTo(panel + rider + "Markers", panel + other + "Markers"))
        show[field.first.as<std::string>()] = field.second;
    return Ui::ui(rider + "Choice", {}, {10, 10}, {show});
}

// One panel per bike, all in the same place with only the first active, to match the model that
// bikeModel() leaves visible.
MenuUi::Children PanelMenu::statPanels() {
    MenuUi::Children panels;
    for (int i = 0; i < static_cast<int>(bikes.size()); ++i) {
        const Bike& bike = bikes[static_cast<size_t>(i)];
        MenuUi::Children rows{Ui::label("Title", bike.name, {0, 70}, {300, 40}, 30)};
        for (int k = 0; k < static_cast<int>(stats.size()); ++k) {
            // Rows fall at 25, -15 and -55, below the title at 70 and inside a panel that reaches
            // from 95 to -95.
            const float y = 25.0f - static_cast<float>(k) * 40.0f;
            const std::string stat = stats[static_cast<size_t>(k)];
            rows.push_back(Ui::label(stat + "Label", stat, {-90, y}, {110, 32}, 20));
            rows.push_back(Ui::bar(stat + "Bar", bike.stats[static_cast<size_t>(k)], {60, y}, {180, 18}));
        }
        panels.push_back(Ui::ui(numbered("BikeValues_", i), {}, {320, 190}, {Ui::image("#00000090")}, rows, i == 0));
    }
    return panels;
}

SceneNode PanelMenu::mainMenu() {
    const std::string path = "Canvas/MainMenu";
    // The buttons sit in their own Panel because manager() refers to it apart from the whole
    // screen. START hides this menu as it opens the bike screen, whereas RATE US and EXIT name
    // nothing to hide, so their panels open on top of it.
    SceneNode panel = Ui::ui("Panel", {0, -90}, {420, 320}, {Ui::image("#00000070")},
                             {Ui::button({.name = "StartButton",
                                          .caption = "START",
                                          .at = {0, 100},
                                          .size = {320, 70},
                                          .colour = "#1E8449",
                                          .kiv = Ui::switchTo("Canvas/BikeMenu", path),
                                          .font = 34}),
                              Ui::button({.name = "RateButton",
                                          .caption = "RATE US",
                                          .at = {0, 15},
                                          .size = {320, 60},
                                          .colour = "#2366C8",
                                          .kiv = Ui::switchTo("Canvas/RateUsPanel")}),
                              Ui::button({.name = "MoreGames",
                                          .caption = "MORE GAMES",
                                          .at = {0, -60},
                                          .size = {320, 60},
                                          .colour = "#5E4FC4",
                                          .calls = {Ui::call(GM, "moreapp")}}),
                              Ui::button({.name = "QuitButton",
                                          .caption = "EXIT",
                                          .at = {0, -135},
                                          .size = {320, 60},
                                          .colour = "#C0392B",
                                          .calls = {Ui::call(GM, "exitpanel")},
                                          .kiv = Ui::switchTo("Canvas/ExitPanel")})});
    // The two pictures start hidden and are handed to the manager by path. They come first so
    // that, once shown, they lie behind the titles and buttons.
    return Ui::ui("MainMenu", {}, MenuUi::screen, {},
                  {Ui::picture("ClaimImage", "#1B3550", {}, MenuUi::backdrop, {}, false),
                   Ui::picture("MainMenuImage", "#17324A", {}, MenuUi::backdrop, {}, false),
                   Ui::label("Title", "STUNTLINE", {0, 200}, {900, 120}, 96, "#FFD633"),
                   Ui::label("Subtitle", "BIKE STUNT TRIALS", {0, 120}, {900, 50}, 32), panel});
}

// Lays out the outfit Panel on the left, from x = -620 to 20, and the Carousel on the right, from
// 180 to 620. The gap between them leaves the 3D riders in view.
SceneNode PanelMenu::bikeMenu() {
    const std::string path = "Canvas/BikeMenu";
    MenuUi::Children outfits{Ui::label("MaleTitle", "MALE", {0, 235}, {400, 40}, 26)};
    // The method names differ in spelling, "Male" and "FeMale", while the object prefixes are
    // "Male" and "Female". The two must not be derived from each other.
    for (const SceneNode& card : outfitCards("Male", 4, "riderSelectionMale", 150)) outfits.push_back(card);
    outfits.push_back(Ui::label("FemaleTitle", "FEMALE", {0, 45}, {400, 40}, 26));
    for (const SceneNode& card : outfitCards("Female", 3, "riderSelectionFeMale", -40)) outfits.push_back(card);
    // These repeat the counts and heights of the card rows above, and follow the cards so that the
    // markers lie over them.
    outfits.push_back(markers("Male", 4, 150));
    outfits.push_back(markers("Female", 3, -40));
    outfits.push_back(riderChoice("Male", "Female"));
    outfits.push_back(riderChoice("Female", "Male"));
    MenuUi::Children carousel = statPanels();
    carousel.push_back(Ui::button({.name = "BikePrev",
                                   .caption = "<",
                                   .at = {-190, 170},
                                   .size = {70, 70},
                                   .colour = "#333333",
                                   .calls = {Ui::call(GM, "Prev")}}));
    carousel.push_back(Ui::button({.name = "BikeNext",
                                   .caption = ">",
                                   .at = {190, 170},
                                   .size = {70, 70},
                                   .colour = "#333333",
                                   .calls = {Ui::call(GM, "Next")}}));
    carousel.push_back(Ui::picture("BikeLock", "#000000A0", {0, 170}, {120, 120},
                                   {Ui::label("Icon", "LOCKED", {}, {120, 40}, 22, "#FFD633")}, false));
    carousel.push_back(Ui::label("BuyText", "", {0, -130}, {300, 40}, 26, "#FFD633"));
    // BUY and PLAY share one spot, so only one of them should be active at a time. The scene
    // starts with PLAY, as the first bike is the one on show, and the manager holds the paths of
    // both.
    carousel.push_back(Ui::button({.name = "BikeBuy",
                                   .caption = "BUY",
                                   .at = {0, -190},
                                   .colour = "#C0392B",
                                   .calls = {Ui::call(GM, "BuyBike")},
                                   .active = false}));
    carousel.push_back(Ui::button({.name = "BikePlay",
                                   .caption = "PLAY",
                                   .at = {0, -190},
                                   .colour = "#1E8449",
                                   .kiv = Ui::switchTo("Canvas/ModeMenu", path)}));
    // This component sits on the bike screen itself and is given the paths of the panel and its
    // close button, so both names must match unlockBikesPanel().
    YAML::Node every3rd = SceneNode::component("setUnlockBikePanal");
    every3rd["UnlockBikesPanal"] = path + "/UnlockBikesPanel";
    every3rd["crossButton"] = path + "/UnlockBikesPanel/UnlockClose";
    return Ui::ui("BikeMenu", {}, MenuUi::screen, {every3rd},
                  {Ui::plate("HeaderPlate", {0, 320}, {640, 56}),
                   Ui::label("Header", "CHOOSE YOUR RIDER AND BIKE", {0, 320}, {900, 60}, 36),
                   Ui::ui("Panel", {-300, -10}, {640, 560}, {Ui::image("#10203090")}, outfits),
                   Ui::ui("Carousel", {400, -40}, {440, 560}, {}, carousel),
                   back("BikeMenuBack", Ui::switchTo("Canvas/MainMenu", path)), unlockBikesPanel()},
                  false);
}

// Shown on every third opening of the bike screen: every bike is the player's already.
SceneNode PanelMenu::unlockBikesPanel() {
    const std::string path = "Canvas/BikeMenu/UnlockBikesPanel";
    // The OK button starts hidden; the bike screen's component has its path as "crossButton". On
    // release it names the bike screen as the one to show, though that is already open beneath,
    // because switchTo() requires a panel to show before the one to hide.
    return Ui::ui("UnlockBikesPanel", {}, MenuUi::backdrop, {Ui::image("#000000B0")},
                  {Ui::ui("Box", {}, {700, 340}, {Ui::image("#1E3A5A")}),
                   Ui::label("Title", "EVERY BIKE IS YOURS", {0, 90}, {680, 60}, 40, "#FFD633"),
                   Ui::label("Hint", "Try the TITAN on the canyon run!", {0, 20}, {680, 50}, 28),
                   Ui::button({.name = "UnlockClose",
                               .caption = "OK",
                               .at = {0, -90},
                               .colour = "#1E8449",
                               .kiv = Ui::switchTo("Canvas/BikeMenu", path),
                               .active = false})},
                  false);
}

SceneNode PanelMenu::modeMenu() {
    const std::string path = "Canvas/ModeMenu";
    // The mode number picks the button's name, the manager's argument and the screen to open: 2
    // gives "Mode2", modeSelection(2) and "Canvas/LevelSelection2". The mode is listed before
    // GoToLevels, which takes no argument and so cannot carry it.
    auto mode = [&](int n, const char* caption, float x, const char* colour) {
        return Ui::button({.name = numbered("Mode", n),
                           .caption = caption,
                           .at = {x, 0},
                           .size = {360, 200},
                           .colour = colour,
                           .calls = {Ui::call(GM, "modeSelection", n), Ui::call(GM, "GoToLevels")},
                           .kiv = Ui::switchTo(numbered("Canvas/LevelSelection", n), path),
                           .font = 36});
    };
    return Ui::ui("ModeMenu", {}, MenuUi::backdrop, {Ui::image("#14283C")},
                  {Ui::label("Header", "CHOOSE A MODE", {0, 260}, {900, 60}, 44), mode(1, "CITY RUN", -220, "#2366C8"),
                   mode(2, "CANYON RUN", 220, "#E0A030"), back("ModeBack", Ui::switchTo("Canvas/BikeMenu", path))},
                  false);
}

// Every level button starts closed; the menu's start opens those the mode's progress has reached.
PanelMenu::Grid PanelMenu::levelGrid(int mode) {
    // The suffix gives each grid its own field names: mode 1 fills "locks", "skips" and "levels",
    // mode 2 fills "locks1", "skips1" and "levels1". Without it the second grid would overwrite
    // the first when manager() merges them.
    const std::string prefix = numbered("M", mode), suffix = mode == 1 ? "" : "1";
    const std::string path = numbered("Canvas/LevelSelection", mode);
    MenuUi::Children children{Ui::label("Header", numbered("MODE ", mode) + (mode == 1 ? ": CITY RUN" : ": CANYON RUN"),
                                        {0, 310}, {900, 60}, 40)};
    MenuUi::Children cells;
    for (int n = 1; n <= 10; ++n) {
        // Integer division and remainder lay ten levels out in two rows of five. Level 7 gets
        // column 1 and row 1, which puts it at x = -200, y = -50.
        const float col = static_cast<float>((n - 1) % 5), row = static_cast<float>((n - 1) / 5);
        // The shade takes no clicks; what keeps a closed level from being played is the button's
        // own interactable = false, so opening one means changing both.
        YAML::Node shade = Ui::image("#000000C0", false);
        SceneNode lock = Ui::ui(numbered(prefix + "Lock_", n), {}, {150, 150}, {shade},
                                {Ui::label("Icon", "LOCKED", {0, -50}, {150, 40}, 20, "#BBBBBB")});
        // Centred 95 below the cell's middle and 40 high, the button reaches from -75 to -115. It
        // thus hangs just under the 150-pixel cell and fits the 50-pixel gap between the rows.
        SceneNode skip = Ui::button({.name = numbered(prefix + "Skip_", n),
                                     .caption = "SKIP",
                                     .at = {0, -95},
                                     .size = {120, 40},
                                     .colour = "#E0A030",
                                     .calls = {Ui::call(GM, "skipLevel", n)},
                                     .active = false,
                                     .font = 20});
        cells.push_back(Ui::button({.name = numbered(prefix + "Level_", n),
                                    .caption = std::to_string(n),
                                    .at = {-400.0f + col * 200.0f, 150.0f - row * 200.0f},
                                    .size = {150, 150},
                                    .colour = "#2366C8",
                                    .calls = {Ui::call(GM, "levelSelection", n)},
                                    .font = 44,
                                    .children = {lock, skip},
                                    .interactable = false}));
    }
    // The cells have a parent of their own because the scroll bar moves "Levels" as its content,
    // while the header and the back button stay still.
    children.push_back(Ui::ui("Levels", {}, {1100, 560}, {}, cells));
    // scrollControls() has the first grid's paths written into it, so it fits no other grid.
    if (mode == 1)
        for (const SceneNode& control : scrollControls()) children.push_back(control);
    children.push_back(back(numbered("GridBack", mode), Ui::switchTo("Canvas/ModeMenu", path)));
    for (const SceneNode& promo : levelSelectionPromo(path)) children.push_back(promo);
    std::vector<std::string> locks, skips;
    for (int n = 1; n <= 10; ++n) {
        // Rebuilds the paths of the objects made above, for example
        // "Canvas/LevelSelection1/Levels/M1Level_3/M1Lock_3". The lock and skip are children of
        // the level button, so its name is part of the path.
        const std::string cell = path + "/Levels/" + numbered(prefix + "Level_", n) + "/";
        locks.push_back(cell + numbered(prefix + "Lock_", n));
        skips.push_back(cell + numbered(prefix + "Skip_", n));
    }
    YAML::Node fields;
    fields["locks" + suffix] = Ui::strings(locks);
    fields["skips" + suffix] = Ui::strings(skips);
    // Levels are given as their Button components, through "#Button", while locks and skips are
    // given as whole objects. Entry 0 is level 1 in all three lists.
    fields["levels" + suffix] = paths(path + "/Levels/" + prefix + "Level_", "#Button", 1, 10);
    return {Ui::ui(numbered("LevelSelection", mode), {}, MenuUi::backdrop, {Ui::image("#14283C")}, children, false),
            fields};
}

// Below the grid, left of the scroll buttons and above a bottom banner; the set-up runs when the grid first
// opens.
MenuUi::Children PanelMenu::levelSelectionPromo(const std::string& path) {
    return {PromoIcon::frame(path + "/PromoIcon", {0.5f, 0.5f}, {380, -240}), PromoIcon::setUp("LevelPlayerPrefab")};
}

// The grid's scroll bar and its step buttons; the menu steps one bar, the first grid's.
MenuUi::Children PanelMenu::scrollControls() {
    YAML::Node scrollbar = SceneNode::component("Scrollbar");
    // With the direction from bottom to top, a value of 1 puts the handle at the top end, where
    // the grid starts.
    scrollbar["value"] = 1;
    // Half the track, in agreement with the handle drawn below at 210 of 420 pixels.
    scrollbar["size"] = SceneNode::number(0.5f);
    scrollbar["direction"] = "BottomToTop";
    scrollbar["handleRect"] = "Canvas/LevelSelection1/Scroller/Handle#RectTransform";
    YAML::Node moves = SceneNode::component("ScrolledByBar");
    moves["scrollbar"] = "Canvas/LevelSelection1/Scroller#Scrollbar";
    moves["content"] = "Canvas/LevelSelection1/Levels#RectTransform";
    moves["travel"] = 120;
    return {Ui::ui("Scroller", {590, 0}, {24, 420}, {Ui::image("#FFFFFF40"), scrollbar, moves},
                   {Ui::ui("Handle", {}, {24, 210}, {Ui::image("#FFD633", false)})}),
            Ui::button({.name = "ScrollUp",
                        .caption = "+",
                        .at = {590, 250},
                        .size = {56, 56},
                        .colour = "#333333",
                        .calls = {Ui::call(GM, "scrollerPlus")}}),
            Ui::button({.name = "ScrollDown",
                        .caption = "-",
                        .at = {590, -250},
                        .size = {56, 56},
                        .colour = "#333333",
                        .calls = {Ui::call(GM, "scrollerMinus")}})};
}

SceneNode PanelMenu::ratePanel() {
    const std::string path = "Canvas/RateUsPanel";
    MenuUi::Children children{Ui::ui("Box", {}, {700, 400}, {Ui::image("#1E3A5A")}),
                              Ui::label("Question", "ENJOYING THE RIDE? RATE US!", {0, 140}, {680, 50}, 32)};
    // Stars stand at -220 to 220 in steps of 110, and each passes its own number, 1 to 5, to
    // "RateUs". The inner "Star" picture starts hidden; build() collects the five paths to it for
    // the manager, so its name must stay.
    for (int i = 1; i <= 5; ++i)
        children.push_back(Ui::button({.name = numbered("RateStar_", i),
                                       .at = {-220.0f + (i - 1) * 110.0f, 20},
                                       .size = {90, 90},
                                       .colour = "#444444",
                                       .calls = {Ui::call(GM, "RateUs", i)},
                                       .children = {Ui::picture("Star", "#FFD633", {}, {70, 70}, {}, false)}}));
    children.push_back(Ui::button({.name = "RateSubmit",
                                   .caption = "RATE",
                                   .at = {-130, -120},
                                   .colour = "#1E8449",
                                   .calls = {Ui::call(GM, "rate")}}));
    // LATER closes the panel by its own switch as well as calling the manager. RATE has only the
    // call, so nothing in the button itself hides the panel.
    children.push_back(Ui::button({.name = "RateLater",
                                   .caption = "LATER",
                                   .at = {130, -120},
                                   .colour = "#555555",
                                   .calls = {Ui::call(GM, "closeRateUs")},
                                   .kiv = Ui::switchTo("Canvas/MainMenu", path)}));
    return Ui::ui("RateUsPanel", {}, MenuUi::backdrop, {Ui::image("#000000B0")}, children, false);
}

SceneNode PanelMenu::exitPanel() {
    const std::string path = "Canvas/ExitPanel";
    // YES only calls the manager, while NO also switches back to the main menu. The backdrop takes
    // clicks by default, which keeps taps from reaching the menu below.
    return Ui::ui("ExitPanel", {}, MenuUi::backdrop, {Ui::image("#000000B0")},
                  {Ui::ui("Box", {}, {640, 320}, {Ui::image("#1E3A5A")}),
                   Ui::label("Question", "DO YOU WANT TO QUIT?", {0, 80}, {600, 60}, 36),
                   Ui::button({.name = "ExitYes",
                               .caption = "YES",
                               .at = {-130, -60},
                               .colour = "#C0392B",
                               .calls = {Ui::call(GM, "Exit")}}),
                   Ui::button({.name = "ExitNo",
                               .caption = "NO",
                               .at = {130, -60},
                               .colour = "#1E8449",
                               .calls = {Ui::call(GM, "nooo")},
                               .kiv = Ui::switchTo("Canvas/MainMenu", path)}),
                   NativeAdPanel::exitQuestion("ExitPanel")},
                  false);
}

SceneNode PanelMenu::coins() {
    // Anchored to the top right corner, so the offsets run inwards: half of 240 from -140 leaves
    // 20 at the side, and half of 56 from -40 leaves 12 at the top. It takes no clicks, and being
    // a sibling of the screens it stays when they change.
    return Ui::ui("Coins", {-140, -40}, {240, 56}, {Ui::image("#00000080", false)},
                  {Ui::label("Icon", "COINS", {-60, 0}, {100, 40}, 22, "#FFD633"),
                   Ui::label("Count", "0", {50, 0}, {120, 40}, 26)},
                  true, {1, 1});
}

SceneNode PanelMenu::loadingOverlay() {
    YAML::Node timer = SceneNode::component("loadingscreen");
    // Ui::bar() names its fill picture "Fill", and this path depends on that name and on the bar
    // being called "Bar". The bar starts empty at 0.
    timer["loadingBar"] = "Canvas/Loading/Bar/Fill#Image";
    return Ui::ui("Loading", {}, MenuUi::backdrop, {Ui::image("#0A1420"), timer},
                  {Ui::label("Header", "LOADING...", {0, 60}, {600, 60}, 44),
                   Ui::bar("Bar", 0.0f, {0, -20}, {700, 30}, "#FFD633"),
                   Ui::label("Hint", "Lean back on the ramps, forward on the landings", {0, -90}, {900, 40}, 24),
                   NativeAdPanel::loadingScreen()},
                  false);
}

YAML::Node PanelMenu::manager(const YAML::Node& grid1, const YAML::Node& grid2, const YAML::Node& stars) {
    YAML::Node m = SceneNode::component("GameMenuManager");
    // Copies both grids' fields into the component. Their names differ by suffix, so neither
    // replaces the other; a field set further down with the same name would win.
    for (const YAML::Node* grid : {&grid1, &grid2})
        for (const auto& field : *grid) m[field.first.as<std::string>()] = field.second;
    const std::string panel = "Canvas/BikeMenu/Panel/", carousel = "Canvas/BikeMenu/Carousel";
    // Locks and "use" buttons live inside their card, but markers live in the rider's marker
    // group. So ("Female", "Lock", 3) gives ".../FemaleOutfit_1/FemaleLock_1" first, and
    // "Selected" gives ".../FemaleMarkers/FemaleSelected_1".
    auto cards = [&](const std::string& rider, const std::string& part, int count) {
        std::vector<std::string> all;
        for (int i = 1; i <= count; ++i)
            all.push_back(panel + (part == "Selected" ? rider + "Markers" : numbered(rider + "Outfit_", i)) + "/" +
                          numbered(rider + part + "_", i));
        return Ui::strings(all);
    };
    // The keys are uneven in spelling, such as "selectedbikersmale" beside "selectedbikerfemale".
    // Keep them as they stand, and keep the counts equal to those in bikeMenu().
    m["lockbikersmale"] = cards("Male", "Lock", 4);
    m["selectedbikersmale"] = cards("Male", "Selected", 4);
    m["Usebikermale"] = cards("Male", "Use", 4);
    m["lockbikersfemale"] = cards("Female", "Lock", 3);
    m["selectedbikerfemale"] = cards("Female", "Selected", 3);
    m["Usebikerfemale"] = cards("Female", "Use", 3);
    m["bikers"] = Ui::strings({"Showroom/MaleRider", "Showroom/FemaleRider"});
    // Bikes are numbered from 0, so the last index is the size less one: four bikes give Bike_0 to
    // Bike_3, in the same order as the stat panels.
    m["bikes"] = paths("Showroom/Bike_", "", 0, static_cast<int>(bikes.size()) - 1);
    m["bikesValues"] = paths(carousel + "/BikeValues_", "", 0, static_cast<int>(bikes.size()) - 1);
    m["Buy"] = carousel + "/BikeBuy";
    m["Play"] = carousel + "/BikePlay";
    m["lockImage"] = carousel + "/BikeLock";
    m["buyText"] = carousel + "/BuyText#Text";
    // This points to the object from nextLevel(), not to the main menu screen. Activating it opens
    // the level grid and puts the title screen away.
    m["mainMenu"] = "NextLevel";
    m["bikeMenu"] = "Canvas/BikeMenu";
    m["mainMenuPanal"] = "Canvas/MainMenu/Panel";
    m["bikeMenupanal"] = "Canvas/BikeMenu/Panel";
    m["rateuspanal"] = "Canvas/RateUsPanel";
    m["stars"] = stars;
    m["Loading"] = "Canvas/Loading";
    m["levelSelection1"] = "Canvas/LevelSelection1";
    m["levelSelection2"] = "Canvas/LevelSelection2";
    m["ClaimImage"] = "Canvas/MainMenu/ClaimImage";
    m["MainMenuImage"] = "Canvas/MainMenu/MainMenuImage";
    m["mainCamera"] = "Main Camera";
    m["transforms"] = Ui::strings({"Showroom/BikeSpot#Transform", "Showroom/RiderSpot#Transform"});
    m["scroller"] = "Canvas/LevelSelection1/Scroller#Scrollbar";
    m["coinText"] = "Canvas/Coins/Count#Text";
    // The rider looks the manager dresses: its materials by name and their outfit pictures, by outfit − 1.
    m["MaleMaterialShirt"] = "MaleShirt";
    m["MaleMaterialHelmet"] = "MaleHelmet";
    // No female helmet is listed here, in materials or in pictures, so it keeps the one picture
    // showroom() gives it.
    m["FeMaleMaterialShirt"] = "FemaleShirt";
    m["MaleTexturesShirt"] = pictures("male_shirt_", 4);
    m["MaleTexturesHelmet"] = pictures("male_helmet_", 4);
    m["FeMaleTexturesShirt"] = pictures("female_shirt_", 3);
    return m;
}

// What the menu opens on after "next" on a finished ride: the level grid of the mode just ridden.
SceneNode PanelMenu::nextLevel() {
    YAML::Node grid = SceneNode::component("KivAction");
    grid["SelectionState"] = "OnEnable";
    grid["SelectionActionType"] = 1;
    // Pushing onto a key that does not exist yet turns it into a sequence, so no empty list has to
    // be made first.
    grid["actions"].push_back(Ui::call(GM, "GoToLevels"));
    YAML::Node title = SceneNode::component("KivAction");
    title["SelectionState"] = "OnEnable";
    title["findMethod"] = 4;  // by name
    title["value"] = "MainMenu";
    title["selectedTask"] = "Deactivate";
    SceneNode holder("NextLevel");
    // Both actions are set to run when enabled, so the holder must start inactive; otherwise the
    // menu would open on the level grid at once. The first action calls for the levels, the second
    // deactivates the object named "MainMenu".
    holder.active(false).add(grid).add(title);
    return holder;
}

// The resolution and effects choice, made once per process, then applied to this scene's camera.
SceneNode PanelMenu::settings() {
    YAML::Node quality = SceneNode::component("QualityManager");
    // An explicit empty sequence is written as an empty list; a plain empty node would be written
    // as null.
    quality["Effects"] = YAML::Node(YAML::NodeType::Sequence);
    return SceneNode("QualitySettings").add(SceneNode::component("KivResolutionManager")).add(quality);
}

YAML::Node PanelMenu::build() {
    // Built before anything else because the fields go into the manager object, while the panels
    // are placed on the canvas later.
    Grid grid1 = levelGrid(1), grid2 = levelGrid(2);
    YAML::Node objects(YAML::NodeType::Sequence);
    objects.push_back(Ui::camera({0.0f, 0.4f, -2.0f}, {4.0f, 0.0f, 0.0f}, {0.12f, 0.16f, 0.24f, 1.0f}).node());
    objects.push_back(
        SceneNode(GM)
            .add(manager(grid1.fields, grid2.fields, paths("Canvas/RateUsPanel/RateStar_", "/Star", 1, 5)))
            .node());
    objects.push_back(SceneNode("AdCallingHelper").add(SceneNode::component("AdCallingHelper")).node());
    // The main menu's promo set-up is a scene object of its own, whereas each level grid carries
    // its set-up inside its screen.
    objects.push_back(PromoIcon::setUp("MainMenuPrefab").node());
    objects.push_back(showroom().node());
    SceneNode menu = mainMenu().child(MenuRewards::dailyRewardButton());
    // Left of the buttons, clear of the title.
    menu.child(PromoIcon::frame("Canvas/MainMenu/PromoIcon", {0.5f, 0.5f}, {-450, -120}));
    // The order decides what lies on top: coins come after this class's own screens, so the count
    // stays visible over them. The canvas is named "Canvas" below, which is the first part of
    // every screen path used here.
    MenuUi::Children screens{menu, bikeMenu(), modeMenu(), grid1.panel, grid2.panel, ratePanel(), exitPanel(), coins()};
    for (const SceneNode& s : MenuRewards::panelScreens()) screens.push_back(s);
    // Added last so that it covers all the other screens, the reward ones included.
    screens.push_back(loadingOverlay());
    objects.push_back(Ui::canvas("Canvas", screens).node());
    for (const SceneNode& o : MenuRewards::panelObjects()) objects.push_back(o.node());
    objects.push_back(nextLevel().node());
    objects.push_back(settings().node());
    YAML::Node scene;
    scene["objects"] = objects;
    return scene;
}
