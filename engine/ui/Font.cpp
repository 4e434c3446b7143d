/*
 * Finds a font file, opens it once per size and style, and renders text into textures.
 * Font::render takes the open font from OpenFonts, lets SDL_ttf draw a surface, and has toTexture
 * copy it bottom row first. The path search and the open fonts live in function statics, so they
 * are set up at first use and kept until the process ends. Failures are logged and end in a null
 * texture.
 */
#include "engine/ui/Font.h"

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; posix_spawnp needs it to hand the environment on.
extern char** environ;

namespace {

constexpr const char* debianPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Runs fc-match directly (no shell) and reads the file it names.
std::string askFontconfig() {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's write end, the unused read end is closed
    // and error messages are discarded.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    // Writable arrays, because argv takes char* and string literals are const.
    char program[] = "fc-match", format[] = "-f", pattern[] = "%{file}", family[] = "DejaVu Sans";
    char* argv[] = {program, format, pattern, family, nullptr};
    pid_t child = 0;
    const bool started = posix_spawnp(&child, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading, or read would wait for an end of file
    // that cannot come.
    close(out[1]);
    std::string path;
    std::array<char, 512> buffer{};
    // Reads until the child closes its output. Waiting for the child first could hang if it filled
    // the pipe.
    for (ssize_t n; started && (n = read(out[0], buffer.data(), buffer.size())) > 0;)
        path.append(buffer.data(), static_cast<size_t>(n));
    close(out[0]);
    // Collects the child's exit status so that it does not stay behind as a zombie.
    if (started) waitpid(child, nullptr, 0);
    // fc-match names the closest font it has, even one of another family, so the path must contain
    // the expected name and exist.
    return path.find("DejaVuSans") != std::string::npos && std::filesystem::exists(path) ? path : std::string{};
}

std::string findFont() {
    if (std::filesystem::exists(debianPath)) return debianPath;
    return askFontconfig();
}

// The open sizes of the font, closed when the process ends.
class OpenFonts {
public:
    ~OpenFonts() {
        // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes after the
        // loop.
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
        if (started_) TTF_Quit();
    }

    TTF_Font* at(int pixelSize, FontStyle style) {
        const std::string& path = Font::defaultPath();
        if (path.empty() || !start()) return nullptr;
        // A reference to the map slot, so the assignment below caches the font. A failed open
        // leaves null there and is tried again at the next call, though logged just once.
        TTF_Font*& font = fonts_[{pixelSize, static_cast<int>(style)}];
        if (font) return font;
        font = TTF_OpenFont(path.c_str(), pixelSize);
        if (font) {
            TTF_SetFontStyle(font, ttfStyle(style));
        } else if (!failed_) {
            failed_ = true;
            Debug::logError("Text: cannot open " + path + ": " + TTF_GetError());
        }
        return font;
    }

private:
    bool start() {
        // One failed start is final: failed_ keeps later calls from trying again or repeating the
        // message.
        if (!started_ && !failed_) {
            started_ = TTF_Init() == 0;
            failed_ = !started_;
            if (failed_) Debug::logError(std::string("Text: SDL_ttf does not start: ") + TTF_GetError());
        }
        return started_;
    }
    static int ttfStyle(FontStyle style) {
        switch (style) {
            case FontStyle::Normal: return TTF_STYLE_NORMAL;
            case FontStyle::Bold: return TTF_STYLE_BOLD;
            case FontStyle::Italic: return TTF_STYLE_ITALIC;
            case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        }
        // Reached only by a value outside the enum.
        return TTF_STYLE_NORMAL;
    }

    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    bool started_ = false;
    bool failed_ = false;  // said once in the log
};

OpenFonts& openFonts() {
    static OpenFonts fonts;
    return fonts;
}

int ttfAlignment(LineAlignment alignment) {
    switch (alignment) {
        case LineAlignment::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case LineAlignment::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case LineAlignment::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// SDL surfaces start at the top row; textures at the bottom one.
std::shared_ptr<Texture2D> toTexture(SDL_Surface* rendered) {
    // RGBA32 puts the bytes in R, G, B, A order on any machine, four to a pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    auto texture = Texture2D::create(rgba->w, rgba->h);
    std::vector<std::uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may be wider than its pixels, while the target
    // is tightly packed. The order is flipped on the way: with a height of 3, row 0 lands in row
    // 2.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            pixels.data() + row * static_cast<size_t>(rgba->h - 1 - y),
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y),
            row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->setPixels(std::move(pixels));
    texture->setWrapMode(TextureWrapMode::Clamp);
    return texture;
}

}  // namespace

const std::string& Font::defaultPath() {
    // The lambda runs once, so an empty result is kept too: a font installed later is not noticed
    // until a restart.
    static const std::string path = [] {
        std::string found = findFont();
        if (found.empty()) Debug::logWarning("Text: the DejaVu Sans font is not installed, so no text is drawn");
        return found;
    }();
    return path;
}

std::shared_ptr<Texture2D> Font::render(const std::string& text, int pixelSize, FontStyle style, int wrapWidth,
                                        LineAlignment alignment) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    TTF_Font* font = openFonts().at(pixelSize, style);
    if (!font) return nullptr;
    // The alignment is a setting of the font, which is shared by all text of this size and style,
    // so it is set before each render.
    TTF_SetFontWrappedAlign(font, ttfAlignment(alignment));
    // A negative wrap width would become a huge unsigned one, so it is raised to 0, which breaks
    // lines only at newlines.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!surface) return nullptr;
    auto texture = toTexture(surface);
    // toTexture frees just its converted copy, so the rendered surface is released here, even when
    // the conversion failed.
    SDL_FreeSurface(surface);
    return texture;
}
