/*
 * Assembles the promo icon as three nested levels: a holder that fixes its place, the tappable
 * icon inside it, and under that the next picture and the close button. Both buttons call methods
 * on the icon object by its path, so the path passed in must be the holder's real place in the
 * scene. A separate helper makes an object that carries just one named component.
 */
#include "tools/common/PromoIcon.h"

namespace {

// The incoming picture passes false, so only the shown icon catches taps.
YAML::Node picture(bool taps) {
    YAML::Node image = SceneNode::component("Image");
    image["color"] = "#FFFFFF";
    if (!taps) image["raycastTarget"] = false;
    return image;
}

// Both the icon and its close button use this, so each tap ends at a method on the icon object.
YAML::Node tapCalls(const std::string& icon, const std::string& method) {
    YAML::Node press = SceneNode::component("Button");
    press["onClick"].push_back(SceneNode::call(icon, method));
    return press;
}

// With side 110 and size 34 the centre is (38, 72): the button spans x 21 to 55 and y 55 to 89,
// flush with the icon's right edge and resting on its top edge.
SceneNode closeButton(const std::string& icon) {
    // Just above the icon's top right corner: a button of its own, not one on top of the icon's.
    constexpr float size = 34.0f, x = PromoIcon::side / 2.0f - size / 2.0f, y = PromoIcon::side / 2.0f + size / 2.0f;
    YAML::Node shade = SceneNode::component("Image");
    shade["color"] = "#1B1B1BD0";
    YAML::Node cross = SceneNode::component("Text");
    cross["text"] = "X";
    cross["fontSize"] = 20;
    cross["alignment"] = "MiddleCenter";
    cross["color"] = "#FFFFFF";
    cross["raycastTarget"] = false;
    cross["fontStyle"] = "Bold";
    SceneNode label("Label");
    label.rect({0.5f, 0.5f}, {0.0f, 0.0f}, {size, size}).add(cross);
    SceneNode button("CrossBtn");
    button.rect({0.5f, 0.5f}, {x, y}, {size, size}).add(shade).add(tapCalls(icon, "OnCrossbtn")).child(label);
    return button;
}

}  // namespace

SceneNode PromoIcon::frame(const std::string& path, std::initializer_list<float> anchor,
                           std::initializer_list<float> position) {
    // Must match the name of the `shown` node below, or the tap calls would point at no object.
    const std::string icon = path + "/MiniIcon";
    YAML::Node rotates = SceneNode::component("MiniADdIcon_script");
    rotates["switchadicon"] = true;
    // First child: the slot the next game's picture slides in on.
    SceneNode next("NextIcon");
    // One full width to the right, so it touches the shown icon without overlapping it.
    next.rect({0.5f, 0.5f}, {side, 0.0f}, {side, side}).add(picture(false));
    SceneNode shown("MiniIcon");
    shown.rect({0.5f, 0.5f}, {0.0f, 0.0f}, {side, side})
        .add(picture(true))
        .add(tapCalls(icon, "OnMiniaddicon"))
        .add(rotates)
        .child(next)
        .child(closeButton(icon));
    SceneNode holder("PromoIcon");
    holder.rect(anchor, position, {side, side}).child(shown);
    return holder;
}

// The object is named after its component type.
SceneNode PromoIcon::setUp(const std::string& component) {
    SceneNode holder(component);
    holder.add(SceneNode::component(component));
    return holder;
}
