// The GIF decoder on arbitrary bytes, with the limits the game ships: it must refuse or decode, never crash,
// hang or allocate past its limits.
#include "platform/gif/GifDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GifDecoder decoder({data, size});
    if (!decoder.open()) return 0;
    const std::size_t frameBytes = static_cast<std::size_t>(decoder.width()) * decoder.height() * 4;
    while (auto frame = decoder.next())
        if (frame->rgba.size() != frameBytes) std::abort();
    if (decoder.frameCount() > GifLimits{}.maxFrames) std::abort();
    return 0;
}
