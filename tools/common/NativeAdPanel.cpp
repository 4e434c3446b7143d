/*
 * Builds the scene objects of a native-ad panel. A slot's proportions choose one of two layouts,
 * which turn the panel's size into a box for each part; the parts are then made as children under
 * fixed names. The panel's NativeAdTest component refers to those children by path, so a child's
 * name and the path written for it must change together. The two ready-made panels only fill in a
 * slot and go through the same build.
 */
#include "tools/common/NativeAdPanel.h"

#include <algorithm>

namespace {

// Centre and size, not a corner: x and y count from the panel's middle, with y upwards.
struct Box {
    float x, y, w, h;
};

// The raycast key is written only to turn it off; otherwise it is left out and the reader's
// default holds.
YAML::Node image(const std::string& colour, bool raycast) {
    YAML::Node i = SceneNode::component("Image");
    i["color"] = colour;
    if (!raycast) i["raycastTarget"] = false;
    return i;
}

// Texts never take taps, so a caption on a button leaves them to the image behind it.
YAML::Node text(const std::string& words, int size, const std::string& alignment, const std::string& colour) {
    YAML::Node t = SceneNode::component("Text");
    t["text"] = words;
    t["fontSize"] = size;
    t["alignment"] = alignment;
    t["color"] = colour;
    t["raycastTarget"] = false;
    return t;
}

// Anchored to the parent's middle, which is why the layouts work in offsets from the centre.
SceneNode at(const std::string& name, const Box& b) {
    SceneNode n(name);
    n.rect({0.5f, 0.5f}, {b.x, b.y}, {b.w, b.h});
    return n;
}

// Starts without words; size, alignment and colour are all that is settled here.
SceneNode label(const std::string& name, const Box& b, int size, const std::string& alignment = "MiddleLeft",
                const std::string& colour = "#FFFFFF") {
    SceneNode l = at(name, b);
    l.add(text("", size, alignment, colour));
    return l;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string basename(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Where each part goes inside a panel of w x h centred on its origin.
struct Layout {
    Box sponsored, adChoices, icon, advertiser, media, social, body, action;
};

// Stacks downwards from the top edge, except the action button, which hangs on the bottom edge.
// For 256 x 440: inner is 236, the media view is about 123.6 high and runs from y = 120 down to
// about -3.6 (`below`), and the social line and body follow from there. The button spans -210 to
// -158, so a much lower panel would push the body into it.
Layout tall(float w, float h) {
    const float top = h / 2, left = -w / 2, inner = w - 20;
    const float mediaH = inner / 1.91f;
    Layout l{};
    l.sponsored = {left + 10 + 60, top - 14, 140, 20};
    l.adChoices = {w / 2 - 44, top - 14, 72, 20};
    l.icon = {left + 10 + 28, top - 34 - 28, 56, 56};
    l.advertiser = {left + 76 + (w - 86) / 2, top - 62, w - 86, 40};
    l.media = {0, top - 100 - mediaH / 2, inner, mediaH};
    const float below = top - 100 - mediaH;
    l.social = {0, below - 20, inner, 28};
    l.body = {0, below - 40 - 40, inner, 72};
    l.action = {0, -h / 2 + 36, inner, 52};
    return l;
}

// Media view at the lower left, texts to its right, header row above both. For 600 x 200: mediaH
// is 130 and mediaW about 248.3, under the cap of half the width (300). The texts then start at
// about -31.7 and are about 321.7 wide, ending at 290, 10 short of the right edge.
Layout wide(float w, float h) {
    const float top = h / 2, left = -w / 2;
    const float mediaH = h - 70, mediaW = std::min(mediaH * 1.91f, w / 2);
    const float textsX = left + 20 + mediaW, textsW = w - mediaW - 30;
    Layout l{};
    l.icon = {left + 10 + 24, top - 10 - 24, 48, 48};
    l.advertiser = {left + 68 + (w - 120) / 2, top - 24, w - 120, 32};
    l.sponsored = {left + 68 + 70, top - 50, 140, 20};
    l.adChoices = {w / 2 - 44, top - 14, 72, 20};
    l.media = {left + 10 + mediaW / 2, -h / 2 + 10 + mediaH / 2, mediaW, mediaH};
    l.social = {textsX + textsW / 2, top - 84, textsW, 28};
    l.body = {textsX + textsW / 2, 0 - 10, textsW, 72};
    l.action = {textsX + textsW / 2, -h / 2 + 34, textsW, 48};
    return l;
}

}  // namespace

SceneNode NativeAdPanel::build(const Slot& slot) {
    const std::string& p = slot.path;
    // A square slot is stacked, since only a strictly wider one goes wide.
    const Layout l = slot.width > slot.height ? wide(slot.width, slot.height) : tall(slot.width, slot.height);
    YAML::Node native = SceneNode::component("NativeAdTest");
    native["nativetype"] = slot.nativetype;
    native["Adplace"] = slot.adplace;
    // A "#Type" suffix points at a component on the object; the entries without one name the
    // object itself.
    native["socialContext"] = p + "/Social#Text";
    native["advertiserName"] = p + "/Advertiser#Text";
    native["body"] = p + "/Body#Text";
    native["sponsored"] = p + "/Sponsored#Text";
    native["mediaView"] = p + "/Media";
    native["iconImage"] = p + "/Icon";
    native["callToActionButton"] = p + "/CallToAction#Button";
    native["adChoices"] = p + "/AdChoices";

    SceneNode panel(basename(p));
    panel.tag(slot.tag).active(slot.active).rect({0.5f, 0.5f}, {slot.x, slot.y}, {slot.width, slot.height});
    // Fully transparent and no raycast target, so the panel's own image neither shows nor takes
    // taps.
    panel.add(image("#00000000", false)).add(native);

    YAML::Node choices = SceneNode::component("Button");
    // The call goes to the panel, the object that carries the NativeAdTest component.
    choices["onClick"].push_back(SceneNode::call(p, "openAdchoicelink"));
    SceneNode badge = at("AdChoices", l.adChoices);
    // Invisible, yet left as a raycast target so that the button has something to be tapped on.
    badge.add(image("#00000000", true)).add(choices);

    SceneNode action = at("CallToAction", l.action);
    action.add(image("#23823A", true)).add(SceneNode::component("Button"));
    action.child(label("Label", {0, 0, l.action.w, l.action.h}, 26, "MiddleCenter"));

    // The GIF is added last, so that when it is active it lies over the other parts.
    panel.child(label("Sponsored", l.sponsored, 18, "MiddleLeft", "#B8C4D0"))
        .child(badge)
        .child(at("Icon", l.icon))
        .child(label("Advertiser", l.advertiser, 22))
        .child(at("Media", l.media))
        .child(label("Social", l.social, 18, "MiddleLeft", "#B8C4D0"))
        .child(label("Body", l.body, 18, "UpperLeft"))
        .child(action)
        .child(gifSplash(slot));
    return panel;
}

// One object, so while it is hidden nothing of it can be tapped.
SceneNode NativeAdPanel::gifSplash(const Slot& slot) {
    // This local string hides the file's at() helper, so the rect below is set directly. Both
    // component references and the tap call point back at this one object.
    const std::string at = slot.path + "/GifSplash";
    YAML::Node view = SceneNode::component("UniGifImage");
    view["m_rawImage"] = at + "#RawImage";
    YAML::Node slotComponent = SceneNode::component("MUni_Gif");
    slotComponent["m_uniGifImage"] = at + "#UniGifImage";
    YAML::Node tap = SceneNode::component("Button");
    tap["onClick"].push_back(SceneNode::call(at, "OnGifaddicon"));
    SceneNode gif("GifSplash");
    gif.active(false)
        .rect({0.5f, 0.5f}, {0.0f, 0.0f}, {slot.width, slot.height})
        .add(SceneNode::component("RawImage"))
        .add(view)
        .add(slotComponent)
        .add(tap);
    return gif;
}

// With the default width of 256 it spans x = 352 to 608, inside the 640 that half of a 1280 layout
// offers.
SceneNode NativeAdPanel::exitQuestion(const std::string& exitPanel) {
    return build({.path = "Canvas/" + exitPanel + "/NativeAd",
                  .nativetype = "Exit",
                  .adplace = "Exit",
                  .tag = "Panal",
                  .x = 480.0f});
}

// 600 x 200 takes the wide layout and spans y = -330 to -130, above the lower edge at -360 of a
// 720 layout.
SceneNode NativeAdPanel::loadingScreen() {
    return build({.path = "Canvas/Loading/NativeAd",
                  .nativetype = "Levelloading",
                  .adplace = "LoadingLeft",
                  .tag = "Loading",
                  .y = -230.0f,
                  .width = 600.0f,
                  .height = 200.0f});
}
