#pragma once
#include "tools/common/SceneNode.h"
#include "tools/levels/Track.h"

#include <vector>

// What stands behind a track: only seen, never touched, so nothing here has a collider.
class Scenery {
public:
    enum class World { Airport, Forest, Water };

    // Props along the whole track, spaced and varied the same way on every run.
    static SceneNode along(const Track& track, World world);

private:
    static SceneNode floor(World world, float x0, float x1, float top);
    static SceneNode hangar(float x, float y, float size);
    static SceneNode tree(float x, float y, float size);
    static SceneNode island(float x, float y, float size);
};
