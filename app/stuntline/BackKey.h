#pragma once
#include "engine/core/EngineModule.h"

// Escape, the back key, as a player of either flow expects it: one screen back, never straight out of
// the game. Over a full-screen ad it closes the ad, as a phone's back key does. In the panel menu it goes
// back a screen, opens the quit prompt from the title and closes it again; on a ride it pauses and resumes; on a result
// panel it goes home as the panel's HOME does. The framework menus answer it themselves.
class BackKey final : public EngineModule {
public:
    void beforeUpdate() override;
};
