#pragma once
#include "tools/common/SceneNode.h"
#include "tools/common/TrackProfile.h"

#include <array>
#include <string>
#include <vector>

// A side-view track along +X, drawn like a pen: ground strips, gaps over fall zones or water, obstacles,
// checkpoints and the finish, expanded into the scene objects the ride looks for by name and tag.
class Track {
public:
    struct Palette {
        std::array<float, 3> ground, edge, obstacle, water;
    };

    explicit Track(Palette palette);

    void flat(float length);
    void slope(float length, float rise);
    // Leaves the ground: no ground for `width`, then it goes on `drop` lower (negative: higher).
    void gap(float width, float drop);
    void water(float width, float drop);
    // An obstacle `ahead` metres in front of the pen, standing on the ground there (drawn or still to be drawn).
    void obstacle(float ahead, float width, float height);
    // An obstacle hanging over the ground `ahead` metres on: its underside `clearance` above that ground.
    void beam(float ahead, float width, float clearance, float thickness);
    // A gate that rises clear of a rider and sinks into the ground again, once every `period` seconds.
    void gate(float ahead, float period);
    void checkpoint();
    void finish(float runOut);

    float x() const { return profile_.x(); }
    // Height of the drawn ground at x; past the ends, the height the pen stopped at.
    float groundAt(float x) const { return profile_.groundAt(x); }
    float y() const { return profile_.y(); }
    // The lowest ground of the track, gaps' landings included.
    float lowest() const { return profile_.lowest(); }
    // Where the finish line stands, once drawn.
    float finishLine() const { return finishLine_; }
    // Ground, hazards, checkpoints and the finish, in the order the scene needs them.
    std::vector<SceneNode> objects() const;

private:
    // An obstacle placed before the ground under it is drawn; `above` is its underside over that ground.
    struct Pending {
        float x, width, height, above = 0.0f, period = 0.0f;
    };

    void fallZone(float x0, float x1, float top);
    SceneNode obstacleNode(const Pending& o, int index) const;
    SceneNode ground(const TrackProfile::Piece& p, int index) const;

    Palette palette_;
    TrackProfile profile_;
    std::vector<Pending> pending_;
    std::vector<SceneNode> hazards_;
    std::vector<SceneNode> markers_;
    float finishLine_ = 0.0f;
    int checkpoints_ = 0;
    int fallZones_ = 0;
};
