#pragma once
#include "engine/core/EnumNames.h"

#include <memory>
#include <string>

class Texture2D;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class LineAlignment { Left, Center, Right };

// Text rasterised with SDL_ttf in DejaVu Sans, which is found when first needed: the usual Debian path,
// else the file fontconfig's fc-match names. Without it, text draws nothing (said once in the log).
class Font {
public:
    // The font file, or empty when there is none.
    static const std::string& defaultPath();
    // White glyphs whose alpha is their coverage, bottom row first, lines broken at '\n' and, with a
    // wrap width above 0, at that many pixels. Null for empty text or without a font.
    static std::shared_ptr<Texture2D> render(const std::string& text, int pixelSize, FontStyle style, int wrapWidth,
                                             LineAlignment alignment);
};

template <>
struct EnumNames<FontStyle> {
    static std::vector<std::pair<std::string_view, FontStyle>> all() {
        return {{"Normal", FontStyle::Normal},
                {"Bold", FontStyle::Bold},
                {"Italic", FontStyle::Italic},
                {"BoldAndItalic", FontStyle::BoldAndItalic}};
    }
};
