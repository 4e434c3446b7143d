#pragma once
#include "tools/common/SceneNode.h"
#include "tools/common/TrackProfile.h"

#include <array>
#include <string>
#include <vector>

// One side-view track of the menu ride along +X, drawn like a pen: ground strips, pits with their fall
// zones, collapsing bridges, water, lasers, fire traps, flip jumps, coins, rings, checkpoints and the finish,
// expanded into the objects the ride's triggers look for by name and tag. `root` is the level object's
// path, for the references its triggers hold.
class MenuTrack {
public:
    struct Palette {
        std::array<float, 3> ground, earth, accent;
    };

    MenuTrack(std::string root, Palette palette);

    void flat(float length);
    void slope(float length, float rise);
    // A jump: no ground for `width`, landing `drop` lower (negative: higher).
    void gap(float width, float drop);
    // Planks over a pit that fall a moment after the bike touches them.
    void bridge(int planks);
    // Water to jump, landing `drop` lower.
    void water(float width, float drop);
    // A pit with a live laser beam standing in it, to be jumped, landing `drop` lower.
    void laser(float width, float drop);
    // A run-up whose trigger lights the flames of the pit after it; a kicker of `kicker` takes the bike
    // over them. The flames reach `flameHeight` above the take-off edge.
    void fireTrap(float width, float kicker, float flameHeight);
    // A flip jump: a steep kicker, a long flight over a pit and a landing slope, room to loop in the air.
    void flipJump(float kickerRise, float width);
    // A loop-the-loop of `radius` on flat ground, ridden round nose up: a bike fast enough at its foot goes over
    // the top upside down and comes out on the ground beyond, a backflip. Its way in and its way out overlap in
    // the side plane, so switches at the entry and at the top turn one or the other on.
    void loop(float radius);
    // A drop onto a shelf with a narrow pit past it, landing lower: a bike slowed down lands on the shelf,
    // rides under the beam over its far end and rolls off down to the ground beyond; a fast one flies into
    // the beam.
    void shelf();
    // Coins every `spacing` metres over the next stretch of ground, and a ring over the last jump.
    void coins(int count, float spacing);
    void ring(float heightAboveEdge);
    void checkpoint();
    void finish();
    // Switches the camera to its far offset for wide stretches, and back.
    void farCamera(bool far);

    std::vector<SceneNode> objects() const;
    // The spawn point's place: the start of the track, just above the ground.
    std::array<float, 3> spawn() const;
    // The lowest ground of the track, jumps' landings included.
    float lowest() const { return profile_.lowest(); }

private:
    struct Coin {
        float x, above;
    };

    float x() const { return profile_.x(); }
    float y() const { return profile_.y(); }
    float groundAt(float x) const { return profile_.groundAt(x); }
    void pit(float x0, float x1, float edge, float depth);
    SceneNode ground(const TrackProfile::Piece& p, const std::string& name) const;
    SceneNode slab(const TrackProfile::Piece& p, const std::string& name, float thickness,
                   const std::array<float, 3>& rgb) const;
    SceneNode loopSwitch(const std::string& name, float x, float y, float height, const std::string& on,
                         const std::string& off, bool atNewBike) const;
    SceneNode coin(const Coin& c, int index) const;
    std::string ref(const std::string& path) const { return root_ + "/" + path; }

    std::string root_;
    Palette palette_;
    TrackProfile profile_;
    float lastGapX_ = 0.0f;
    float lastGapY_ = 0.0f;
    std::vector<Coin> coins_;
    std::vector<SceneNode> hazards_;
    std::vector<SceneNode> markers_;
    int counter_ = 0;
    int checkpoints_ = 0;
};
