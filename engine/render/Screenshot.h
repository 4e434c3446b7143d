#pragma once
#include <memory>
#include <string>

class Texture2D;

// Pictures of the drawn frame, for players and for tests. Relative paths are under the persistent-data
// folder. Without a drawing backend there is nothing to capture: the calls say so and do nothing.
class Screenshot {
public:
    // A PNG of the current frame, written once the frame is drawn (at once when it already is).
    static bool capture(const std::string& path);
    // The last drawn frame, or null.
    static std::shared_ptr<Texture2D> captureTexture();
    // Writes the texture as a PNG, making the folder; false, with the reason logged, when it cannot.
    static bool save(const Texture2D& texture, const std::string& path);
};
