/*
 * Declares a label that keeps its rendered texture from one paint to the next. The setters only
 * store values; paint() later compares them with the copies in rendered_ and renders again on a
 * difference. Several changes between two paints therefore cost at most one render.
 */
#pragma once
#include "engine/core/EnumNames.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

template <class T>
class Reflect;
class Texture2D;

// The order is part of the contract: Text.cpp derives column and row from the numeric value, so
// inserting or reordering entries would misplace text.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label: its text in its colour, fontSize canvas units high, wrapped to its rectangle's width and placed
// in the rectangle by its alignment. It is rasterised again only when something it shows changes.
class Text : public Graphic {
public:
    Text();
    static void reflect(Reflect<Text>& r);

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment) { alignment_ = alignment; }

    void paint(UiPainter& painter, const Rect& rect, float alpha, float scale) override;

private:
    // The inputs of the latest render beside its result. Sizes are in screen pixels, so a changed
    // canvas scale can force a new render even when the label's own fields stay the same.
    struct Rendered {
        std::string text;
        int pixelSize = 0;
        FontStyle style = FontStyle::Normal;
        int wrapWidth = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        std::shared_ptr<Texture2D> texture;
    };

    // The pointer is borrowed from rendered_; a later call with other inputs replaces that
    // texture, so don't keep it.
    const Texture2D* rasterised(int pixelSize, int wrapWidth);
    Rect placed(const Rect& rect, const Texture2D& texture, float scale) const;

    std::string text_;
    // In canvas units: 14 at a scale of 2 is rendered at 28 pixels.
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    Rendered rendered_;
};

template <>
struct EnumNames<TextAnchor> {
    static std::vector<std::pair<std::string_view, TextAnchor>> all() {
        return {{"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
                {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
                {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
                {"LowerRight", TextAnchor::LowerRight}};
    }
};
