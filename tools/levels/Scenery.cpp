/*
 * Lines the far side of a finished track with simple props for its world. along() first finds a
 * level below the lowest ground, lays one floor slab there, then steps along X and places a
 * hangar, tree or island on that level. One Variation feeds each choice in turn, so the number and
 * order of its draws decide the whole layout. The track must be fully drawn before the call, since
 * its end and its ground heights are read here.
 */
#include "tools/levels/Scenery.h"

#include "tools/levels/Variation.h"

#include <algorithm>
#include <array>

namespace {

constexpr float spacing = 14.0f;
constexpr float behind = 18.0f;  // metres behind the track, away from the camera
constexpr float startX = -30.0f;
constexpr float pastFinish = 60.0f;
constexpr float floorBelow = 1.5f;  // under the lowest ground
constexpr float floorNear = 3.0f;   // just behind the track
constexpr float floorDepth = 300.0f;

}  // namespace

SceneNode Scenery::along(const Track& track, World world) {
    const float endX = track.x() + pastFinish;
    float base = 0.0f;
    // Sampled every metre; with the lowest sample at -3.4 the floor's top lies at -4.9.
    for (float x = startX; x < endX; x += 1.0f) base = std::min(base, track.groundAt(x) - floorBelow);
    SceneNode all("Scenery");
    all.child(floor(world, startX - spacing, endX + spacing, base));
    Variation vary;
    for (float x = startX; x < endX; x += spacing) {
        // The shift is under 8.4 m of the 14 m spacing, so neighbouring places stay more than 5.6
        // m apart. Draws of 0.5 and 0.5 give a shift of 4.2 m and size 1.0; sizes run from 0.7 up
        // to 1.3.
        const float at = x + vary.next() * spacing * 0.6f;
        const float size = 0.7f + vary.next() * 0.6f;
        switch (world) {
            case World::Airport:
                // Hangars stand apart, with the apron showing between them.
                if (vary.next() < 0.45f) all.child(hangar(at, base, size));
                break;
            case World::Forest: all.child(tree(at, base, size)); break;
            case World::Water: all.child(island(at, base, size)); break;
        }
    }
    return all;
}

// Land or sea reaching from behind the track to the horizon, at the level of the lowest ground.
SceneNode Scenery::floor(World world, float x0, float x1, float top) {
    const std::array<float, 3> colour = world == World::Water    ? std::array<float, 3>{0.16f, 0.42f, 0.7f}
                                        : world == World::Forest ? std::array<float, 3>{0.3f, 0.5f, 0.22f}
                                                                 : std::array<float, 3>{0.45f, 0.55f, 0.38f};
    SceneNode floor("Floor");
    // Half the slab's thickness is taken off so that its upper face, not its centre, lies at
    // `top`. It starts 3 m back, clear of the ground strips.
    return floor.at((x0 + x1) * 0.5f, top - 0.5f, floorNear + floorDepth * 0.5f)
        .shows("Cube", {x1 - x0, 1.0f, floorDepth}, {colour[0], colour[1], colour[2]});
}

SceneNode Scenery::hangar(float x, float y, float size) {
    SceneNode roof("Roof");
    roof.at(0.0f, 3.3f * size, 0.0f).shows("Cube", {10.4f * size, 0.6f * size, 8.4f * size}, {0.35f, 0.45f, 0.6f});
    SceneNode hangar("Hangar");
    // The node sits at the middle of the walls, hence the lift of half their height. The roof's
    // offset counts from there: 3.3 less half its 0.6 thickness puts it right on the wall top at
    // 3.0, times `size`.
    return hangar.at(x, y + 3.0f * size, behind + 30.0f + 10.0f * size)
        .shows("Cube", {10.0f * size, 6.0f * size, 8.0f * size}, {0.85f, 0.86f, 0.9f})
        .child(roof);
}

SceneNode Scenery::tree(float x, float y, float size) {
    SceneNode tree("Tree");
    SceneNode trunk("Trunk");
    trunk.at(0.0f, 2.0f * size, 0.0f).shows("Cylinder", {0.5f * size, 2.0f * size, 0.5f * size}, {0.4f, 0.27f, 0.15f});
    SceneNode crown("Crown");
    crown.at(0.0f, 5.0f * size, 0.0f).shows("Sphere", {3.2f * size, 4.0f * size, 3.2f * size}, {0.16f, 0.42f, 0.18f});
    return tree.at(x, y, behind + 4.0f * size).child(trunk).child(crown);
}

SceneNode Scenery::island(float x, float y, float size) {
    SceneNode island("Island");
    SceneNode sand("Sand");
    // Left at the floor's level with no lift, so the lower half of the sand lies hidden under the
    // sea.
    sand.shows("Sphere", {9.0f * size, 2.0f * size, 6.0f * size}, {0.85f, 0.78f, 0.55f});
    SceneNode palm("Palm");
    palm.at(0.0f, 2.2f * size, 0.0f).shows("Cylinder", {0.3f * size, 1.6f * size, 0.3f * size}, {0.5f, 0.35f, 0.2f});
    SceneNode leaves("Leaves");
    leaves.at(0.0f, 4.0f * size, 0.0f).shows("Sphere", {2.6f * size, 0.8f * size, 2.6f * size}, {0.2f, 0.55f, 0.25f});
    return island.at(x, y, behind + 10.0f * size).child(sand).child(palm).child(leaves);
}
