#pragma once
#include "engine/core/EngineModule.h"

// Closes full-screen sandbox ads for the autopilots where no one else does (in a window the sandbox leaves
// that to the player): once an ad has run its show time, as a player who watched it, a tap on its close
// button, or the back key when it shows none. A video closed so has been seen to its end.
class AdCloser final : public EngineModule {
public:
    void beforeUpdate() override;

private:
    double lastTry_ = -1.0e9;
};
