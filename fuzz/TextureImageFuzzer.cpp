// PNG and JPEG bytes handed to a texture, as promo pictures and streamed assets are: it must decode within
// the size cap or refuse and leave the texture as it was, never crash or allocate past the cap.
#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Debug::setConsoleEnabled(false);
    Texture2D texture(3, 2);
    if (!texture.loadImage(std::vector<std::uint8_t>(data, data + size))) {
        if (texture.width() != 3 || texture.height() != 2 || texture.pixels().size() != 24) std::abort();
        return 0;
    }
    if (texture.width() < 1 || texture.width() > Texture2D::maximumSide || texture.height() < 1 ||
        texture.height() > Texture2D::maximumSide)
        std::abort();
    if (texture.pixels().size() != static_cast<std::size_t>(texture.width()) * texture.height() * 4) std::abort();
    return 0;
}
