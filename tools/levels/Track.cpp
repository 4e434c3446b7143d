/*
 * Turns pen strokes into scene objects. The drawing calls move the pen in the profile and collect
 * hazards and markers at its present place, while obstacles wait in `pending_` with only their X
 * and their height over the ground. objects() then builds the ground strips, looks up the ground
 * under each waiting obstacle and puts out everything in order. So draw first, end with finish(),
 * and call objects() last.
 */
#include "tools/levels/Track.h"

#include <algorithm>

namespace {

constexpr float groundThickness = 1.0f;
constexpr float earthDepth = 5.0f;
constexpr float trackWidth = 5.0f;
constexpr float fallZoneDepth = 1.6f;  // below the lower edge of a gap
constexpr float fallZoneHeight = 12.0f;
// Less than fallZoneDepth, so the trigger starts half a metre under the water's surface.
constexpr float waterDepth = 1.1f;
constexpr float triggerHeight = 6.0f;
constexpr float startBack = 14.0f;  // ground behind the start, then a drop
constexpr float crateDepth = trackWidth * 0.6f;
// A gate stands this tall and travels from just under the ground to well over a rider's head.
constexpr float gateWidth = 0.8f;
constexpr float gateHeight = 3.0f;
constexpr float gateLowest = -0.6f;
constexpr float gateHighest = 4.8f;
constexpr float twoPi = 6.2831853f;

}  // namespace

// The pen starts 14 m behind the origin, where the rider spawns, so the first strokes must carry
// the ground past x = 0. The zone behind covers x from -44 to -14.
Track::Track(Palette palette) : palette_(palette), profile_(-startBack, 0.0f, false) {
    fallZone(-startBack - 30.0f, -startBack, -fallZoneDepth);
}

void Track::flat(float length) { profile_.lineTo(x() + length, y()); }
void Track::slope(float length, float rise) { profile_.lineTo(x() + length, y() + rise); }

void Track::gap(float width, float drop) {
    const float landing = y() - drop;
    // Measured from the lower of the two edges, so the zone stays below both banks. From y = 2
    // with a drop of 2 the landing is 0 and the zone's top -1.6. This has to come before jumpTo,
    // which moves the pen.
    fallZone(x(), x() + width, std::min(y(), landing) - fallZoneDepth);
    profile_.jumpTo(x() + width, landing);
}

void Track::water(float width, float drop) {
    const float landing = y() - drop;
    const float surface = std::min(y(), landing) - waterDepth;
    // gap() below raises the counter, so the pool bears the same number as its fall zone. The
    // constructor has already used 1.
    SceneNode pool("Water_" + std::to_string(fallZones_ + 1));
    // The block is 4 m tall, so its centre goes 2 m under the surface. The extra 0.4 m of width
    // tucks it 0.2 m into each bank.
    pool.at(x() + width * 0.5f, surface - 2.0f, 0.0f)
        .scaled(width + 0.4f, 4.0f, trackWidth * 3.0f)
        .looks("Cube", {palette_.water[0], palette_.water[1], palette_.water[2]});
    hazards_.push_back(pool);
    gap(width, drop);
}

void Track::fallZone(float x0, float x1, float top) {
    SceneNode zone("FallZone_" + std::to_string(++fallZones_));
    YAML::Node box = SceneNode::component("BoxCollider");
    box["isTrigger"] = true;
    box["size"] = SceneNode::list({x1 - x0, fallZoneHeight, trackWidth * 2.0f});
    zone.tag("FallDownCollider").at((x0 + x1) * 0.5f, top - fallZoneHeight * 0.5f, 0.0f).add(box);
    hazards_.push_back(zone);
}

// Here `ahead` reaches the obstacle's centre, as it does for a gate; for a beam it reaches the
// near edge, so beam() adds half the width.
void Track::obstacle(float ahead, float width, float height) { pending_.push_back({x() + ahead, width, height}); }

void Track::beam(float ahead, float width, float clearance, float thickness) {
    pending_.push_back({x() + ahead + width * 0.5f, width, thickness, clearance});
}

void Track::gate(float ahead, float period) {
    // The underside's middle height, 2.1, is stored; obstacleNode() adds a swing of 2.7 either
    // way, giving -0.6 to 4.8.
    pending_.push_back({x() + ahead, gateWidth, gateHeight, (gateLowest + gateHighest) * 0.5f, period});
}

void Track::checkpoint() {
    SceneNode point = SceneNode::instance("framework/CheckPoint", "CheckPoint_" + std::to_string(++checkpoints_));
    point.at(x(), y(), 0.0f);
    markers_.push_back(point);
}

void Track::finish(float runOut) {
    // Noted before the run-out is drawn, because flat() moves the pen on to where the wall goes.
    finishLine_ = x();
    SceneNode line("LevelComplete");
    YAML::Node box = SceneNode::component("BoxCollider");
    box["isTrigger"] = true;
    box["center"] = SceneNode::list({0.0f, triggerHeight * 0.5f, 0.0f});
    box["size"] = SceneNode::list({1.0f, triggerHeight, trackWidth * 2.0f});
    line.at(x(), y(), 0.0f).add(box);
    SceneNode banner("Banner");
    banner.at(0.0f, 3.2f, 0.0f).scaled(0.3f, 0.6f, trackWidth).looks("Cube", {0.95f, 0.95f, 0.95f});
    line.child(banner);
    markers_.push_back(line);
    flat(runOut);
    SceneNode wall("EndWall");
    YAML::Node wallBox = SceneNode::component("BoxCollider");
    wallBox["size"] = SceneNode::list({1.0f, 8.0f, trackWidth});
    // Half its width past the pen and half its height up, so its near face meets the end of the
    // ground and its foot stands on it.
    wall.at(x() + 0.5f, y() + 4.0f, 0.0f)
        .add(wallBox)
        .shows("Cube", {1.0f, 8.0f, trackWidth}, {palette_.edge[0], palette_.edge[1], palette_.edge[2]});
    markers_.push_back(wall);
}

// A slab whose top face runs from one point of the profile to the next.
SceneNode Track::ground(const TrackProfile::Piece& p, int index) const {
    const TrackProfile::Slab s = TrackProfile::slab(p, groundThickness);
    const float length = s.length;
    SceneNode slab("Ground_" + std::to_string(index));
    YAML::Node box = SceneNode::component("BoxCollider");
    box["size"] = SceneNode::list({length, groundThickness, trackWidth});
    const auto& top = palette_.ground;
    const auto& side = palette_.edge;
    // The earth below is only seen, never touched: the slab's collider stays thin.
    SceneNode earth("Earth");
    // A child of the slab, so it tilts along with it; its centre is 3 m down, which puts its top
    // against the slab's underside.
    earth.at(0.0f, -groundThickness * 0.5f - earthDepth * 0.5f, 0.0f)
        .shows("Cube", {length, earthDepth, trackWidth}, {side[0], side[1], side[2]});
    slab.tag("Ground")
        .at(s.x, s.y, 0.0f)
        .rotated(0.0f, 0.0f, s.degrees)
        .add(box)
        .shows("Cube", {length, groundThickness, trackWidth}, {top[0], top[1], top[2]})
        .child(earth);
    return slab;
}

// Crates stand on the ground, beams hang over it, gates sway up and down about the middle of their travel.
SceneNode Track::obstacleNode(const Pending& o, int index) const {
    // The period is tested first because a gate also has `above` over zero and would otherwise be
    // named a beam.
    const char* kind = o.period > 0.0f ? "Gate_" : o.above > 0.0f ? "Beam_" : "Obstacle_";
    SceneNode node(kind + std::to_string(index));
    node.tag("Obstacle")
        .at(o.x, groundAt(o.x) + o.above + o.height * 0.5f, 0.0f)
        .add(SceneNode::box({o.width, o.height, crateDepth}))
        .shows("Cube", {o.width, o.height, crateDepth},
               {palette_.obstacle[0], palette_.obstacle[1], palette_.obstacle[2]});
    if (o.period > 0.0f) {
        YAML::Node sway = SceneNode::component("TrignometricMovement");
        sway["MovementDistance"] = SceneNode::list({0.0f, (gateHighest - gateLowest) * 0.5f, 0.0f});
        // One full turn per period: 4 seconds gives about 1.57 radians a second.
        sway["MovementFrequency"] = SceneNode::list({0.0f, twoPi / o.period, 0.0f});
        sway["CheckForSin_Y_Move"] = true;
        node.add(sway);
    }
    return node;
}

std::vector<SceneNode> Track::objects() const {
    std::vector<SceneNode> all;
    SceneNode ground("Track");
    const auto& pieces = profile_.pieces();
    // The local `ground` hides the method of that name, hence `this->`.
    for (size_t i = 0; i < pieces.size(); ++i) ground.child(this->ground(pieces[i], static_cast<int>(i) + 1));
    all.push_back(ground);
    SceneNode start("StartSpawnPoint");
    start.tag("StartSpawnPoint").at(0.0f, groundAt(0.0f) + 0.15f, 0.0f);
    all.push_back(start);
    int n = 0;
    for (const Pending& o : pending_) all.push_back(obstacleNode(o, ++n));
    for (const SceneNode& h : hazards_) all.push_back(h);
    SceneNode floor("FallZone_Floor");
    YAML::Node box = SceneNode::component("BoxCollider");
    box["isTrigger"] = true;
    // Centred on half the track's length, this span reaches 67 m beyond both x = 0 and the pen. At
    // 60 m deep it also catches what falls off the sides, 12 m below the lowest ground.
    const float span = x() + startBack + 120.0f;
    box["size"] = SceneNode::list({span, 4.0f, 60.0f});
    floor.tag("FallDownCollider").at(x() * 0.5f, lowest() - 14.0f, 0.0f).add(box);
    all.push_back(floor);
    for (const SceneNode& m : markers_) all.push_back(m);
    return all;
}
