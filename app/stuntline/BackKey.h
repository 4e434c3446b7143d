#pragma once
#include "engine/core/EngineModule.h"

// Escape, the back key, during a framework ride: pauses the ride, resumes a paused one, and leaves the
// game from the end-of-ride menus or when no ride is showing; in the framework menus it is theirs.
class BackKey final : public EngineModule {
public:
    void beforeUpdate() override;
};
