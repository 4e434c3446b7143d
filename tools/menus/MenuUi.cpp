/*
 * Builds the scene nodes and component YAML from which the menus are put together. Nearly every 2D
 * piece goes through ui(), which sets the rectangle, then the components, then the children;
 * label, picture, bar, button and canvas only prepare what it is given. Other functions return
 * bare YAML component or field maps to hang on such nodes, while shape, group and camera place 3D
 * objects instead. Nothing is kept between calls, so pieces can be built in any order and nested
 * from the inside out.
 */
#include "tools/menus/MenuUi.h"

#include "tools/common/Ink.h"

namespace {

// Returns the node itself so that calls can be chained, as camera() does. The position is indexed
// unchecked and needs three entries.
SceneNode& place(SceneNode& n, const std::vector<float>& position) {
    return n.at(position[0], position[1], position[2]);
}

}  // namespace

// Components and children are added in the order given, and callers depend on it: the video bridge
// must come before its screen's component, and a prompt's box before the parts on top of it.
SceneNode MenuUi::ui(const std::string& name, Point at, Point size, const Components& components,
                     const Children& children, bool active, Point anchor) {
    SceneNode n(name);
    if (!active) n.active(false);
    n.rect({anchor.x, anchor.y}, {at.x, at.y}, {size.x, size.y});
    for (const YAML::Node& c : components) n.add(c);
    for (const SceneNode& c : children) n.child(c);
    return n;
}

YAML::Node MenuUi::text(const std::string& words, int size, const std::string& colour) {
    YAML::Node t = SceneNode::component("Text");
    t["text"] = words;
    t["fontSize"] = size;
    t["alignment"] = "MiddleCenter";
    t["color"] = colour;
    // Text takes no taps, so a caption lets them through to the button it lies on.
    t["raycastTarget"] = false;
    t["fontStyle"] = "Bold";
    return t;
}

YAML::Node MenuUi::image(const std::string& colour, bool clicks) {
    YAML::Node i = SceneNode::component("Image");
    i["color"] = colour;
    // The field is written only to turn taps off. An image left with them, such as the shade
    // behind a reward prompt, keeps them from what lies below.
    if (!clicks) i["raycastTarget"] = false;
    return i;
}

std::string MenuUi::inkOn(const std::string& colour) { return Ink::on(colour); }

SceneNode MenuUi::label(const std::string& name, const std::string& words, Point at, Point size, int font,
                        const std::string& colour, bool active, Point anchor) {
    return ui(name, at, size, {text(words, font, colour)}, {}, active, anchor);
}

SceneNode MenuUi::picture(const std::string& name, const std::string& colour, Point at, Point size,
                          const Children& children, bool active) {
    return ui(name, at, size, {image(colour, false)}, children, active);
}

SceneNode MenuUi::plate(const std::string& name, Point at, Point size) { return picture(name, "#0A1420B0", at, size); }

// The inner image has the full size of the bar and is cut by fillAmount, not by its width. Its
// name "Fill" is part of the contract: the daily reward addresses it as TimeLeft/Fill#Image.
SceneNode MenuUi::bar(const std::string& name, float fill, Point at, Point size, const std::string& colour) {
    YAML::Node filled = image(colour, false);
    filled["imageType"] = "Filled";
    filled["fillMethod"] = "Horizontal";
    filled["fillAmount"] = SceneNode::number(fill);
    return ui(name, at, size, {image("#00000080", false)}, {ui("Fill", {}, size, {filled})});
}

SceneNode MenuUi::button(const Button& b) {
    YAML::Node press = SceneNode::component("Button");
    if (!b.interactable) press["interactable"] = false;
    for (const YAML::Node& c : b.calls) press["onClick"].push_back(c);
    Components components{image(b.colour), press};
    // An undefined node leaves the component out, whereas the empty map from report() adds a
    // KivButton with no fields and no delay. A default-constructed YAML::Node also counts as
    // defined.
    if (b.kiv.IsDefined()) {
        YAML::Node kiv = SceneNode::component("KivButton");
        // Copied into a new component because yaml-cpp nodes are shared handles: the free-coins
        // screen passes one report map to two buttons, and writing to it here would change both.
        for (const auto& field : b.kiv) kiv[field.first.as<std::string>()] = field.second;
        // The framework button acts on the release, before the click: a panel it hides would swallow the click.
        if (!b.calls.empty() && b.kiv.size() > 0) kiv["DelayInAction"] = SceneNode::number(0.05f);
        components.push_back(kiv);
    }
    Children children;
    // The caption spans the whole button, in an ink chosen from the button's own colour; an empty
    // caption makes no label.
    if (!b.caption.empty()) children.push_back(label("Label", b.caption, {}, b.size, b.font, inkOn(b.colour)));
    children.insert(children.end(), b.children.begin(), b.children.end());
    return ui(b.name, b.at, b.size, components, children, b.active);
}

YAML::Node MenuUi::report() { return YAML::Node(YAML::NodeType::Map); }

YAML::Node MenuUi::switchTo(const std::string& show, const std::string& hide) {
    YAML::Node fields;
    fields["SelectedButtonType"] = "TargetActiveDeactiveParent";
    fields["ObjectToActivate"] = show;
    // With an empty `hide` the key is left out, so the button names a panel to show and none to
    // close.
    if (!hide.empty()) fields["ObjectToDeActivate"] = hide;
    return fields;
}

YAML::Node MenuUi::call(const std::string& target, const std::string& method) {
    return SceneNode::call(target, method);
}

// The argument is written even when it is zero, so GetReward with 0 stays distinct from a call
// without an argument.
YAML::Node MenuUi::call(const std::string& target, const std::string& method, int arg) {
    YAML::Node c = SceneNode::call(target, method);
    c["arg"] = arg;
    return c;
}

// OutY is fixed at 0, so the offset is purely horizontal. The path is that of the panel; the
// suffix picks its RectTransform.
YAML::Node MenuUi::slide(const std::string& path, float outX, float seconds, Ease ease) {
    YAML::Node t = SceneNode::component("KivTweener");
    t["rect"] = path + "#RectTransform";
    t["UseSlidersForPosition"] = false;
    t["OutX"] = SceneNode::number(outX);
    t["OutY"] = 0;
    t["ease"] = easeName(ease);
    t["timetoFinishTween"] = SceneNode::number(seconds);
    return t;
}

// Searches the enum's own name table backwards, from value to name; a value that the table lacks
// becomes "Linear".
std::string MenuUi::easeName(Ease ease) {
    for (const auto& [name, value] : EnumNames<Ease>::all())
        if (value == ease) return std::string(name);
    return "Linear";
}

YAML::Node MenuUi::turntable(float degrees) {
    YAML::Node turn = SceneNode::component("ObjectRotate");
    turn["speedVector"] = SceneNode::list({0.0f, degrees, 0.0f});
    // World space keeps the turn about the vertical even when the object itself is tilted.
    turn["space"] = "World";
    return turn;
}

SceneNode MenuUi::canvas(const std::string& name, const Children& children) {
    YAML::Node sorting = SceneNode::component("Canvas");
    sorting["sortingOrder"] = 0;
    YAML::Node scaler = SceneNode::component("CanvasScaler");
    scaler["uiScaleMode"] = "ScaleWithScreenSize";
    scaler["referenceResolution"] = SceneNode::list({screen.x, screen.y});
    // Scaled by the width: a window narrower than 16:9 (4:3, 16:10) keeps every screen's sides on it, and
    // the screens have room above and below to spare.
    scaler["matchWidthOrHeight"] = SceneNode::number(0.0f);
    return ui(name, {}, screen, {sorting, scaler}, children);
}

// Scale needs three entries, but an empty rotation leaves the node's own untouched. A defined
// material replaces the plain colour entirely, and `colour` is then ignored.
SceneNode MenuUi::shape(const std::string& name, const std::string& primitive, Colour colour,
                        const std::vector<float>& position, const std::vector<float>& scale,
                        const std::vector<float>& rotation, const YAML::Node& material) {
    SceneNode n(name);
    place(n, position);
    if (!rotation.empty()) n.rotated(rotation[0], rotation[1], rotation[2]);
    n.scaled(scale[0], scale[1], scale[2]);
    YAML::Node filter = SceneNode::component("MeshFilter");
    filter["primitive"] = primitive;
    YAML::Node renderer = SceneNode::component("MeshRenderer");
    if (material.IsDefined()) {
        renderer["material"] = material;
    } else {
        YAML::Node plain;
        plain["color"] = SceneNode::list({colour.r, colour.g, colour.b});
        plain.SetStyle(YAML::EmitterStyle::Flow);
        renderer["material"] = plain;
    }
    return n.add(filter).add(renderer);
}

SceneNode MenuUi::group(const std::string& name, const std::vector<float>& position, bool active,
                        const std::vector<float>& rotation) {
    SceneNode n(name);
    if (!active) n.active(false);
    place(n, position);
    if (!rotation.empty()) n.rotated(rotation[0], rotation[1], rotation[2]);
    return n;
}

// Each camera gets the MainCamera tag and an AudioListener, so a menu's second one, like
// RewardCamera, is switched off by its builder after this call.
SceneNode MenuUi::camera(const std::vector<float>& position, const std::vector<float>& rotation,
                         const std::vector<float>& background, const std::string& name) {
    SceneNode n(name);
    n.tag("MainCamera");
    place(n, position).rotated(rotation[0], rotation[1], rotation[2]);
    YAML::Node camera = SceneNode::component("Camera");
    camera["fieldOfView"] = 50;
    // The canvases scale by width, so the 3D scene keeps its horizontal view and stays where the screens
    // leave room for it at every aspect.
    camera["widthFitAspect"] = SceneNode::number(16.0f / 9.0f);
    camera["backgroundColor"] = numbers(background);
    return n.add(camera).add(SceneNode::component("AudioListener"));
}

YAML::Node MenuUi::strings(const std::vector<std::string>& items) {
    // Typed as a sequence from the start, so an empty input gives an empty list and not a null.
    YAML::Node list(YAML::NodeType::Sequence);
    for (const std::string& s : items) list.push_back(s);
    return list;
}

YAML::Node MenuUi::numbers(const std::vector<float>& items) {
    YAML::Node list(YAML::NodeType::Sequence);
    for (float v : items) list.push_back(SceneNode::number(v));
    list.SetStyle(YAML::EmitterStyle::Flow);
    return list;
}
