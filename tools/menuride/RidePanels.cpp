#include "tools/menuride/RidePanels.h"

#include "tools/common/Ink.h"
#include "tools/common/NativeAdPanel.h"
#include "tools/common/PromoIcon.h"
#include "tools/menuride/PanelPictures.h"

namespace {

const std::string root = RidePanels::canvas;

YAML::Node image(const std::string& colour, bool raycast = true) {
    YAML::Node i = SceneNode::component("Image");
    i["color"] = colour;
    if (!raycast) i["raycastTarget"] = false;
    return i;
}

YAML::Node text(const std::string& words, int size, const std::string& colour = "#FFFFFF") {
    YAML::Node t = SceneNode::component("Text");
    t["text"] = words;
    t["fontSize"] = size;
    t["alignment"] = "MiddleCenter";
    t["color"] = colour;
    t["fontStyle"] = "Bold";
    t["raycastTarget"] = false;
    return t;
}

SceneNode label(const std::string& name, std::initializer_list<float> anchor, std::initializer_list<float> at,
                std::initializer_list<float> size, const std::string& words, int fontSize,
                const std::string& colour = "#FFFFFF") {
    SceneNode l(name);
    l.rect(anchor, at, size).add(text(words, fontSize, colour));
    return l;
}

// A rect over the whole canvas, whatever the screen's aspect; the object's first component.
SceneNode& overWholeCanvas(SceneNode& n) {
    n.rect({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    n.componentAt(0)["anchorMax"] = SceneNode::list({1.0f, 1.0f});
    return n;
}

SceneNode button(const std::string& name, std::initializer_list<float> anchor, std::initializer_list<float> at,
                 std::initializer_list<float> size, const std::string& colour, const std::string& caption,
                 const std::string& target, const std::string& method) {
    SceneNode b(name);
    YAML::Node press = SceneNode::component("Button");
    press["onClick"].push_back(SceneNode::call(target, method));
    b.rect(anchor, at, size).add(image(colour)).add(press);
    b.child(label("Label", {0.5f, 0.5f}, {0.0f, 0.0f}, size, caption, 30, Ink::on(colour)));
    return b;
}

// A panel covers the screen with a shade and carries a card in the middle. Banners are sized in screen
// pixels while the card scales with the window: the card stays between the big banner's two top corners
// (300 x 250) at 16:9, and at 4:3 its words and buttons still do; nothing of it sits in the bottom or top
// 50 pixels of a smart banner.
SceneNode panel(const std::string& name, const std::string& component, const std::string& title,
                const std::string& titleColour) {
    SceneNode p(name);
    overWholeCanvas(p.active(false)).add(image("#000000A0")).add(SceneNode::component(component));
    SceneNode card("Card");
    card.rect({0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 520.0f}).add(image("#1B2A3AF0", false));
    p.child(card).child(label("Title", {0.5f, 0.5f}, {0.0f, 200.0f}, {620.0f, 80.0f}, title, 48, titleColour));
    return p;
}

// A panel's native ad, in the margin right of its card.
SceneNode nativeAd(const std::string& panel, const std::string& type) {
    return NativeAdPanel::build({.path = root + "/" + panel + "/NativeAd",
                                 .nativetype = type,
                                 .adplace = type,
                                 .tag = "Panal",
                                 .x = 500.0f,
                                 .y = -20.0f});
}

}  // namespace

std::vector<int> RidePanels::levelScores() { return {100, 150, 200, 250, 300, 350, 400, 450, 500, 600}; }
std::vector<int> RidePanels::levelRewards() { return {50, 75, 100, 125, 150, 175, 200, 225, 250, 300}; }

SceneNode RidePanels::build() {
    SceneNode c(canvas);
    YAML::Node scaler = SceneNode::component("CanvasScaler");
    scaler["uiScaleMode"] = "ScaleWithScreenSize";
    scaler["referenceResolution"] = SceneNode::list({1280.0f, 720.0f});
    // By width, as the menus: at 4:3 the panels keep the 16:9 layout, with room beside the card for its
    // native ad.
    scaler["matchWidthOrHeight"] = SceneNode::number(0.0f);
    YAML::Node sorting = SceneNode::component("Canvas");
    sorting["sortingOrder"] = 10;
    c.rect({0.5f, 0.5f}, {0.0f, 0.0f}, {1280.0f, 720.0f}).add(sorting).add(scaler);
    c.child(label("win text", {0.5f, 0.5f}, {0.0f, 150.0f}, {800.0f, 90.0f}, "WELL RIDDEN!", 64))
        .child(label("crash text", {0.5f, 0.5f}, {0.0f, 150.0f}, {800.0f, 90.0f}, "CRASHED!", 64))
        .child(controls())
        .child(pausePanel())
        .child(completePanel())
        .child(failPanel());
    return c;
}

// The on-screen controls: the pause button and the ride's pads. Each pad holds its virtual axis while
// touched, which rides the bike as the arrow keys do; in the bike's mobile mode it reads the pictures instead.
SceneNode RidePanels::controls() {
    SceneNode c("controls");
    overWholeCanvas(c.active(false));
    // The score goes with the controls: a panel's big banner takes the top corners, and the panels show
    // the score themselves.
    SceneNode plate("ScorePlate");
    plate.rect({0.0f, 1.0f}, {170.0f, -40.0f}, {300.0f, 56.0f}).add(image("#0A1420B0", false));
    c.child(plate)
        .child(label("score text", {0.0f, 1.0f}, {170.0f, -40.0f}, {320.0f, 50.0f}, "SCORE : 0", 34, "#FFD633"))
        .child(button("Pause", {1.0f, 1.0f}, {-64.0f, -50.0f}, {84.0f, 72.0f}, "#E8532F", "II", "GamePlayManager",
                      "Pause"));
    SceneNode pads("mobile buttons");
    overWholeCanvas(pads);
    // From the bottom corners, above a bottom banner, dark enough for their words to read over the sky; the
    // lean pads are narrow enough that the bike's rear wheel, which the follow camera keeps at the lower left,
    // stays right of them.
    struct Pad {
        const char* name;
        const char* caption;
        float anchorX, x, width;
        const char* colour;
        const char* axis;
        float value;
    };
    for (const Pad& p : {Pad{"left", "<", 0.0f, 65.0f, 100.0f, "#00000099", "Horizontal", -1.0f},
                         Pad{"right", ">", 0.0f, 172.0f, 100.0f, "#00000099", "Horizontal", 1.0f},
                         Pad{"brake", "BRAKE", 1.0f, -280.0f, 140.0f, "#B8321ECC", "Vertical", -1.0f},
                         Pad{"throttle", "GAS", 1.0f, -110.0f, 140.0f, "#1E7A36CC", "Vertical", 1.0f}}) {
        YAML::Node hold = SceneNode::component("VirtualAxisButton");
        hold["axisName"] = p.axis;
        hold["axisValue"] = SceneNode::number(p.value);
        SceneNode pad(p.name);
        pad.rect({p.anchorX, 0.0f}, {p.x, 150.0f}, {p.width, 130.0f}).add(image(p.colour)).add(hold);
        pad.child(label("Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {p.width, 130.0f}, p.caption, 34));
        pads.child(pad);
    }
    c.child(pads);
    // Under the score, clear of the pads; it hides with the controls when a panel opens.
    c.child(PromoIcon::frame(root + "/controls/PromoIcon", {0.0f, 1.0f}, {200.0f, -160.0f}));
    return c;
}

SceneNode RidePanels::rateUs(const std::string& panel) {
    SceneNode r("RateUs");
    // Inside the card, under its buttons.
    r.rect({0.5f, 0.5f}, {0.0f, -215.0f}, {600.0f, 70.0f}).add(image("#2F6FE8D0", false));
    r.child(label("Ask", {0.5f, 0.5f}, {-90.0f, 0.0f}, {380.0f, 60.0f}, "ENJOYING THE RIDE?", 26));
    r.child(
        button("Rate", {0.5f, 0.5f}, {200.0f, 0.0f}, {160.0f, 60.0f}, "#FFB020", "RATE", root + "/" + panel, "rate"));
    return r;
}

SceneNode RidePanels::pausePanel() {
    SceneNode p = panel("PausePanal", "PausePanal", "PAUSED", "#FFFFFF");
    YAML::Node c = p.componentAt(2);
    c["levelnum"] = root + "/PausePanal/LevelNumber#Text";
    c["rateuspanal"] = root + "/PausePanal/RateUs";
    c["controls"] = root + "/controls";
    p.child(label("LevelCaption", {0.5f, 0.5f}, {-60.0f, 110.0f}, {200.0f, 50.0f}, "LEVEL", 34, "#9FB4C8"))
        .child(label("LevelNumber", {0.5f, 0.5f}, {80.0f, 110.0f}, {100.0f, 50.0f}, "1", 40))
        .child(button("Resume", {0.5f, 0.5f}, {0.0f, 10.0f}, {300.0f, 80.0f}, "#23823A", "RESUME", "GamePlayManager",
                      "resume"))
        .child(button("Restart", {0.5f, 0.5f}, {-160.0f, -110.0f}, {260.0f, 80.0f}, "#E8A22F", "RESTART",
                      "GamePlayManager", "Restart"))
        .child(button("Home", {0.5f, 0.5f}, {160.0f, -110.0f}, {260.0f, 80.0f}, "#2F66B8", "HOME", "GamePlayManager",
                      "Home"))
        .child(rateUs("PausePanal"))
        .child(nativeAd("PausePanal", "Pause"));
    return p;
}

SceneNode RidePanels::completePanel() {
    SceneNode p = panel("CompletePanal", "CompletePanal", "LEVEL COMPLETE", "#7CF08A");
    YAML::Node c = p.componentAt(2);
    const std::string at = root + "/CompletePanal/";
    YAML::Node scores(YAML::NodeType::Sequence);
    for (int s : levelScores()) scores.push_back(s);
    scores.SetStyle(YAML::EmitterStyle::Flow);
    YAML::Node rewards(YAML::NodeType::Sequence);
    for (int r : levelRewards()) rewards.push_back(r);
    rewards.SetStyle(YAML::EmitterStyle::Flow);
    c["levelScores"] = scores;
    c["levelRewards"] = rewards;
    c["score"] = at + "Score#Text";
    c["reward"] = at + "Reward#Text";
    c["total"] = at + "Total#Text";
    c["levelnum"] = at + "LevelNumber#Text";
    c["rateuspanal"] = at + "RateUs";
    c["controls"] = root + "/controls";
    p.child(label("LevelCaption", {0.5f, 0.5f}, {-60.0f, 130.0f}, {200.0f, 50.0f}, "LEVEL", 34, "#9FB4C8"))
        .child(label("LevelNumber", {0.5f, 0.5f}, {80.0f, 130.0f}, {100.0f, 50.0f}, "1", 40));
    const char* captions[] = {"SCORE", "REWARD", "TOTAL"};
    const char* names[] = {"Score", "Reward", "Total"};
    for (int i = 0; i < 3; ++i) {
        const float y = 60.0f - 55.0f * static_cast<float>(i);
        p.child(label(std::string(names[i]) + "Caption", {0.5f, 0.5f}, {-110.0f, y}, {240.0f, 50.0f}, captions[i], 32,
                      "#9FB4C8"))
            .child(label(names[i], {0.5f, 0.5f}, {110.0f, y}, {200.0f, 50.0f}, "0", 36, "#FFD633"));
    }
    p.child(
         button("Next", {0.5f, 0.5f}, {0.0f, -130.0f}, {200.0f, 76.0f}, "#23823A", "NEXT", "GamePlayManager", "Next"))
        .child(button("Restart", {0.5f, 0.5f}, {-212.0f, -130.0f}, {200.0f, 76.0f}, "#E8A22F", "RESTART",
                      "GamePlayManager", "Restart"))
        .child(button("Home", {0.5f, 0.5f}, {212.0f, -130.0f}, {200.0f, 76.0f}, "#2F66B8", "HOME", "GamePlayManager",
                      "Home"))
        .child(rateUs("CompletePanal"))
        .child(nativeAd("CompletePanal", "Success"));
    return p;
}

SceneNode RidePanels::failPanel() {
    SceneNode p = panel("FailPanal", "FailPanal", "LEVEL FAILED", "#FF6B5A");
    p.componentAt(2)["controls"] = root + "/controls";
    SceneNode outOfTime("FailAd");
    outOfTime.active(false).rect({0.5f, 0.5f}, {0.0f, 40.0f}, {600.0f, 160.0f});
    outOfTime.child(
        label("Words", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 80.0f}, "REVIVE OFFER OVER - TRY AGAIN", 32, "#FFD633"));
    p.child(revive())
        .child(outOfTime)
        .child(button("Restart", {0.5f, 0.5f}, {-160.0f, -170.0f}, {260.0f, 80.0f}, "#E8A22F", "RESTART",
                      "GamePlayManager", "Restart"))
        .child(button("Home", {0.5f, 0.5f}, {160.0f, -170.0f}, {260.0f, 80.0f}, "#2F66B8", "HOME", "GamePlayManager",
                      "Home"))
        .child(nativeAd("FailPanal", "Fail"));
    return p;
}

// The revive offer: a ring that fills while it counts down, and the button that revives.
SceneNode RidePanels::revive() {
    const std::string at = root + "/FailPanal/WatchVideo";
    SceneNode offer("WatchVideo");
    YAML::Node c = SceneNode::component("watchVideoToResume");
    c["cooldown"] = at + "/Ring#Image";
    c["failAd"] = root + "/FailPanal/FailAd";
    c["FailPanal"] = root + "/FailPanal";
    offer.rect({0.5f, 0.5f}, {0.0f, 40.0f}, {600.0f, 200.0f}).add(c);
    SceneNode ring("Ring");
    YAML::Node fillImage = image("#23823A", false);
    fillImage["sprite"] = std::string("textures/panel/") + PanelPictures::ring;
    fillImage["imageType"] = "Filled";
    fillImage["fillMethod"] = "Radial360";
    fillImage["fillOrigin"] = 2;
    fillImage["fillAmount"] = 0;
    ring.rect({0.5f, 0.5f}, {-200.0f, 0.0f}, {150.0f, 150.0f}).add(fillImage);
    offer.child(ring)
        .child(label("Offer", {0.5f, 0.5f}, {90.0f, 45.0f}, {400.0f, 50.0f}, "WATCH A VIDEO TO REVIVE", 28))
        .child(button("Revive", {0.5f, 0.5f}, {90.0f, -35.0f}, {300.0f, 80.0f}, "#23823A", "REVIVE", at,
                      "playRewardedVideo"));
    return offer;
}
