#pragma once
#include "engine/core/EngineModule.h"

#include <string>

// Keeps a file listing the buttons a tap would press now, for scripts that drive the window as a player
// does: where a player sees each button, so a moved layout moves the taps with it. Rewritten whole (a
// rename, never half a file) at the end of each frame whose list changed:
//   frame 812
//   scene MainMenu
//   StartButton 540 300 200 80 4711   name, x y width height in window pixels from the top left, object id
// A button is listed while it takes taps and its middle is on the screen, uncovered. The id tells a button
// from a twin that takes its place (a second ad's Close under the first's).
class ButtonMap final : public EngineModule {
public:
    explicit ButtonMap(std::string path) : path_(std::move(path)) {}
    void endFrame() override;

private:
    std::string listing() const;

    std::string path_;
    std::string written_;
    int frame_ = 0;
};
