#pragma once
#include "engine/core/EngineModule.h"

// When the window loses the focus the game is told it is paused (OnApplicationPause) and a ride under way
// opens its pause panel, as a phone does when the player switches away; the player resumes it on return.
class FocusPause final : public EngineModule {
public:
    void beforeUpdate() override;

private:
    bool focused_ = true;
};
