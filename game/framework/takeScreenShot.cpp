/*
 * Polls two keys and saves a numbered picture for each. capture builds the name first, then
 * advances the stored counter, then writes, so both keys pressed in one frame still get different
 * numbers. The large picture is the captured frame enlarged on the CPU.
 */
#include "game/framework/takeScreenShot.h"

#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture2D.h"
#include "game/progress/PlayerProgress.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int highSizeFactor = 5;

// Each pixel of the frame becomes a factor × factor block: the renderer draws at the screen's size only.
Texture2D enlarged(const Texture2D& frame, int factor) {
    const int w = frame.width(), h = frame.height();
    Texture2D big(w * factor, h * factor);
    // Four bytes per pixel: a 1280 × 720 frame at factor 5 needs 92,160,000 bytes.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w * factor) * static_cast<size_t>(h * factor) * 4);
    const std::vector<std::uint8_t>& source = frame.pixels();
    for (int y = 0; y < h * factor; ++y)
        for (int x = 0; x < w * factor; ++x) {
            // Integer division picks the source pixel: x 7, y 12 at factor 5 and width 1280 read
            // pixel 2 * 1280 + 1 = 2561.
            const size_t from = static_cast<size_t>((y / factor) * w + x / factor) * 4;
            const size_t to = static_cast<size_t>(y * w * factor + x) * 4;
            for (size_t c = 0; c < 4; ++c) rgba[to + c] = source[from + c];
        }
    big.setPixels(std::move(rgba));
    return big;
}

}  // namespace

void takeScreenShot::reflect(Reflect<takeScreenShot>& r) { r.field("productName", &takeScreenShot::productName); }

void takeScreenShot::Update() {
    if (Input::getKeyDown(KeyCode::G)) capture(false);
    if (Input::getKeyDown(KeyCode::H)) capture(true);
}

std::string takeScreenShot::nextFileName(bool high) const {
    return productName + (high ? "_HIGH_ScreenShot-" : "_ScreenShot-") + std::to_string(Screen::width()) + "X" +
           std::to_string(Screen::height()) + "-" + std::to_string(PlayerProgress::number.get()) + ".png";
}

void takeScreenShot::capture(bool high) {
    const std::string file = nextFileName(high);
    PlayerProgress::number.set(PlayerProgress::number.get() + 1);
    const std::shared_ptr<Texture2D> frame = high ? Screenshot::captureTexture() : nullptr;
    // Without a captured frame, the large request falls back to the plain capture under its _HIGH_
    // name.
    if (frame)
        Screenshot::save(enlarged(*frame, highSizeFactor), file);
    else
        Screenshot::capture(file);
}

STUNTLINE_COMPONENT(takeScreenShot);
