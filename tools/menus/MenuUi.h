#pragma once
#include "game/base/Ease.h"
#include "tools/common/SceneNode.h"

#include <string>
#include <vector>

// Builders for the main-menu scenes' objects: UI rectangles, labels, buttons, panels and plain 3D shapes,
// laid out in canvas pixels of a 1280 x 720 screen.
class MenuUi {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };
    struct Colour {
        float r, g, b;
    };
    using Components = std::vector<YAML::Node>;
    using Children = std::vector<SceneNode>;

    static constexpr Point screen{1280.0f, 720.0f};
    // What a screen's backdrop covers: the 16:9 screen and, as the canvas scales by the width, the room
    // above and below it in a window as tall as 5:4.
    static constexpr Point backdrop{1280.0f, 1024.0f};
    static constexpr Point centre{0.5f, 0.5f};

    static SceneNode ui(const std::string& name, Point at, Point size, const Components& components = {},
                        const Children& children = {}, bool active = true, Point anchor = centre);
    static YAML::Node text(const std::string& words, int size = 28, const std::string& colour = "#FFFFFF");
    static YAML::Node image(const std::string& colour, bool clicks = true);
    // The caption colour that reads on `colour` ("#RRGGBB"): white where it stands out at 4.5:1, else ink.
    static std::string inkOn(const std::string& colour);
    static SceneNode label(const std::string& name, const std::string& words, Point at, Point size, int font = 28,
                           const std::string& colour = "#FFFFFF", bool active = true, Point anchor = centre);
    static SceneNode picture(const std::string& name, const std::string& colour, Point at, Point size,
                             const Children& children = {}, bool active = true);
    // A dark backing for words that would otherwise sit on the 3D scene, whatever it shows there.
    static SceneNode plate(const std::string& name, Point at, Point size);
    // A stat bar: a dark track with a horizontal fill picture named Fill.
    static SceneNode bar(const std::string& name, float fill, Point at, Point size,
                         const std::string& colour = "#4CD964");

    // A tappable button: `calls` are its scene-bound clicks, `kiv` the fields of its framework button.
    struct Button {
        std::string name = "";
        std::string caption = "";
        Point at = {};
        Point size{220.0f, 64.0f};
        std::string colour = "#2F80ED";
        std::vector<YAML::Node> calls = {};
        YAML::Node kiv = YAML::Node(YAML::NodeType::Undefined);
        bool active = true;
        int font = 28;
        Children children = {};
        bool interactable = true;
    };
    static SceneNode button(const Button& b);
    // Framework button fields that only report the release; the screens act on the button's name.
    static YAML::Node report();
    // Framework button fields that show one panel and hide another when released.
    static YAML::Node switchTo(const std::string& show, const std::string& hide = "");
    static YAML::Node call(const std::string& target, const std::string& method);
    static YAML::Node call(const std::string& target, const std::string& method, int arg);

    // A menu tween on the rectangle at `path`: it slides in from `outX` widths away, and back when reversed.
    static YAML::Node slide(const std::string& path, float outX, float seconds = 0.35f, Ease ease = Ease::EaseOutBack);
    static std::string easeName(Ease ease);
    // A showroom stand that turns its object about the vertical axis, `degrees` a second.
    static YAML::Node turntable(float degrees);

    static SceneNode canvas(const std::string& name, const Children& children);
    // A primitive in `colour`, or with `material` (a material map) when the look is shared or textured.
    static SceneNode shape(const std::string& name, const std::string& primitive, Colour colour,
                           const std::vector<float>& position, const std::vector<float>& scale,
                           const std::vector<float>& rotation = {},
                           const YAML::Node& material = YAML::Node(YAML::NodeType::Undefined));
    static SceneNode group(const std::string& name, const std::vector<float>& position = {0.0f, 0.0f, 0.0f},
                           bool active = true, const std::vector<float>& rotation = {});
    static SceneNode camera(const std::vector<float>& position, const std::vector<float>& rotation,
                            const std::vector<float>& background, const std::string& name = "Main Camera");

    static YAML::Node strings(const std::vector<std::string>& items);
    static YAML::Node numbers(const std::vector<float>& items);
};
