/*
 * Lays out one ride track from left to right and turns it into scene nodes. Calls such as flat(),
 * gap() and loop() carry on from where the track ends, so their order is the order of the ride.
 * They extend the ground profile, or jump it over a stretch that has no plain ground, and put
 * finished objects into the hazard or marker list. Coins are kept as a position and a height only.
 * objects() comes last: it makes the ground slabs, sets the coins on them and adds the spawn point
 * and the sounds and effects that coins and rings refer to.
 */
#include "tools/menuride/MenuTrack.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float groundThickness = 1.0f;
constexpr float earthDepth = 6.0f;
constexpr float trackWidth = 4.0f;
constexpr float fallZoneHeight = 10.0f;
// Counts down from the lower edge of a pit. A bridge adds 2 to it, giving 5; both must stay under
// the 6 units below the lowest ground at which the scene stops the camera.
constexpr float pitDepth = 3.0f;
// Ground laid behind x = 0, where the bike spawns.
constexpr float startBack = 12.0f;
constexpr float plankLength = 1.2f;
// Tall enough that a bike crossing in the air still touches the marker.
constexpr float markerHeight = 8.0f;
constexpr float coinHeight = 1.1f;
// Marker triggers carry a tag the rider's body sensor passes through without a crash.
constexpr const char* markerTag = "RotatePlane";
// The shelf: the cut before it, how far below the edge it lies, its length, and the pit after it.
constexpr float shelfCut = 1.5f;
constexpr float shelfDrop = 2.5f;
constexpr float shelfLength = 8.0f;
constexpr float shelfFarGap = 2.5f;
constexpr float shelfFarDrop = 1.5f;
// The beam over the shelf's far end, from the cut's edge: a bike that rolls off the edge at a crawl rides under
// it, one that flies off fast meets it with the rider.
constexpr float beamFrom = 6.0f;
// Equals shelfCut + shelfLength (1.5 + 8), so the beam ends exactly where the shelf does; change
// them together.
constexpr float beamTo = 9.5f;
// Measured from the upper edge, not the shelf: with a drop of 2.5 the clearance over the shelf is
// 2.8.
constexpr float beamBottom = 0.3f;
constexpr float beamTop = 1.2f;
// The loop: its ground before and after the circle, the circle's pieces, how thick they are.
constexpr float loopFloor = 6.0f;
// Keep this a multiple of four, so that the loop's quarters begin and end on whole pieces.
constexpr int loopPieces = 40;
constexpr float loopThickness = 0.4f;
constexpr std::array<float, 3> loopColour{0.62f, 0.66f, 0.72f};
// What the rider meets overhead; the menu ride's autopilot reads the ground beneath it.
constexpr const char* overheadTag = "Overhead";
// A loop's root; the menu ride's autopilot rides through what it holds on the throttle.
constexpr const char* loopTag = "Loop";

// Turns the paths into the list form that script fields take, in the order given.
YAML::Node refs(const std::vector<std::string>& paths) {
    YAML::Node list(YAML::NodeType::Sequence);
    for (const std::string& p : paths) list.push_back(p);
    return list;
}

// Looping gives the steady flame, otherwise the short burst with a rate of 0. It plays on awake,
// so each node that carries one starts inactive and the effect waits until that node is switched
// on.
YAML::Node burst(const std::array<float, 3>& rgb, bool looping) {
    YAML::Node p = SceneNode::component("ParticleSystem");
    p["looping"] = looping;
    p["playOnAwake"] = true;
    p["startLifetime"] = looping ? "0.6" : "0.5";
    p["startSpeed"] = looping ? "3" : "4";
    p["startSize"] = "0.25";
    p["rateOverTime"] = looping ? "40" : "0";
    p["maxParticles"] = "60";
    p["startColor"] = SceneNode::list({rgb[0], rgb[1], rgb[2], 1.0f});
    return p;
}

}  // namespace

MenuTrack::MenuTrack(std::string root, Palette palette)
    : root_(std::move(root)), palette_(palette), profile_(-startBack, 0.0f, true) {
    // A fall zone 30 units long behind the start catches a bike that rolls backwards off the first
    // piece of ground.
    pit(-startBack - 30.0f, -startBack, 0.0f, pitDepth);
}

void MenuTrack::flat(float length) { profile_.lineTo(x() + length, y()); }
void MenuTrack::slope(float length, float rise) { profile_.lineTo(x() + length, y() + rise); }

// Below a pit lies a fall zone: the rider's body touching it is a crash.
void MenuTrack::pit(float x0, float x1, float edge, float depth) {
    // All numbered pieces except checkpoints and coins share this counter, so names stay unique
    // but their numbers have gaps: a fire trap takes one number and the pit inside it the next.
    SceneNode zone("FallZone_" + std::to_string(++counter_));
    zone.tag("FallDownCollider")
        .at((x0 + x1) * 0.5f, edge - depth - fallZoneHeight * 0.5f)
        .add(SceneNode::box({x1 - x0 + 2.0f, fallZoneHeight, trackWidth * 2.0f}, true));
    // The zone's top lies at edge - depth, and it reaches one unit under the ground on both sides.
    // With an edge at -0.3 and a depth of 3 it spans -3.3 to -13.3.
    hazards_.push_back(zone);
}

void MenuTrack::gap(float width, float drop) {
    const float landing = y() - drop;
    // The depth counts from the lower of the two edges, so the zone stays below the landing even
    // when the far side lies lower. A negative drop gives a higher landing, and then the take-off
    // edge counts.
    pit(x(), x() + width, std::min(y(), landing), pitDepth);
    // Remembered for ring(), which hangs over the middle of the latest gap, measured from its
    // higher edge. All of this has to be read before the jump below moves the track's end.
    lastGapX_ = x() + width * 0.5f;
    lastGapY_ = std::max(y(), landing);
    profile_.jumpTo(x() + width, landing);
}

void MenuTrack::flipJump(float kickerRise, float width) {
    // A run of 3.7 per unit of rise keeps the kicker at about 15 degrees whatever its height; a
    // rise of 1.8 is 6.66 long. The landing is then 0.5 below the foot of the kicker, and the long
    // downhill after it receives the bike.
    slope(kickerRise * 3.7f, kickerRise);
    gap(width, kickerRise + 0.5f);
    slope(18.0f, -5.0f);
}

// The circle runs from its foot up the far side, over the top and down the near side. On the way in, the near
// side's lower quarter (which would stop the bike short of the foot) and the ground beyond are off; past the top,
// the far side's lower quarter (which would send the bike round again) and the ground before are.
void MenuTrack::loop(float radius) {
    const std::string name = "Loop_" + std::to_string(++counter_);
    const float x0 = x();
    const float floorY = y();
    // The foot lies loopFloor past the entry and the same distance before the exit, 12 units in
    // all. loopFloor must stay larger than the radius plus the piece thickness, or the circle
    // would reach over the neighbouring track: a radius of 4.5 leaves 1.5 on each side, where the
    // entry switch stands.
    const float footX = x0 + loopFloor;
    SceneNode wayIn("WayIn");
    SceneNode top("Top");
    SceneNode wayOut("WayOut");
    wayIn.child(ground({x0, floorY, footX, floorY}, "Floor"));
    constexpr float turn = 2.0f * 3.14159265f / static_cast<float>(loopPieces);
    for (int i = 0; i < loopPieces; ++i) {
        // Angles start at -90 degrees, the foot, and grow by 9 degrees a piece: up the far side,
        // over the top at piece 20 and down the near side. Going that way the left of a piece
        // faces the centre, so slab() puts the riding surface on the inside.
        const float a0 = turn * static_cast<float>(i) - 3.14159265f * 0.5f;
        const float a1 = a0 + turn;
        const TrackProfile::Piece piece{footX + radius * std::cos(a0), floorY + radius + radius * std::sin(a0),
                                        footX + radius * std::cos(a1), floorY + radius + radius * std::sin(a1)};
        // Integer division sorts the 40 pieces: 0 to 9 are the far side's lower quarter (way in),
        // 30 to 39 the near side's (way out), and the 20 between belong to the top, which neither
        // switch touches.
        const int quarter = i * 4 / loopPieces;
        SceneNode& group = quarter == 0 ? wayIn : quarter == 3 ? wayOut : top;
        group.child(slab(piece, "Piece_" + std::to_string(i + 1), loopThickness, loopColour));
    }
    wayOut.child(ground({footX, floorY, footX + loopFloor, floorY}, "Floor"));
    // The way out starts switched off; the entry's switch sets the same again for every bike built.
    for (YAML::Node piece : wayOut.node()["children"]) piece["components"][0]["enabled"] = false;
    // These paths must match the group names given above, since the switches find the groups by
    // path only.
    const std::string in = ref(name + "/WayIn");
    const std::string out = ref(name + "/WayOut");
    SceneNode loop(name);
    // The entry switch stands one unit in, before the circle begins. The top switch hangs just
    // under the highest point: with a radius of 4.5 it covers 7.2 to 8.8 above the floor, so a
    // bike going over the top meets it and one rolling along the floor does not.
    loop.tag(loopTag)
        .child(wayIn)
        .child(top)
        .child(wayOut)
        .child(loopSwitch("EntrySwitch", x0 + 1.0f, floorY, markerHeight, in, out, true))
        .child(loopSwitch("TopSwitch", footX, floorY + radius * 2.0f - 1.8f, 1.6f, out, in, false));
    hazards_.push_back(loop);
    // The jump leaves the profile empty over the loop, because the two floors above are its ground
    // and have to be switched on and off with their groups.
    profile_.jumpTo(footX + loopFloor, floorY);
}

void MenuTrack::shelf() {
    // Kept before the first gap moves the track's end, since the beam is measured from this edge.
    // The whole piece is 12 long and ends 4 lower.
    const float edgeX = x();
    const float edgeY = y();
    gap(shelfCut, shelfDrop);
    flat(shelfLength);
    gap(shelfFarGap, shelfFarDrop);
    SceneNode beam("Beam_" + std::to_string(++counter_));
    const float length = beamTo - beamFrom;
    const float height = beamTop - beamBottom;
    beam.tag(overheadTag)
        .at(edgeX + (beamFrom + beamTo) * 0.5f, edgeY + (beamBottom + beamTop) * 0.5f)
        .add(SceneNode::box({length, height, trackWidth}))
        .shows("Cube", {length, height, trackWidth}, {0.3f, 0.3f, 0.33f});
    // The posts stand beside the track, out of the bike's plane.
    for (const float side : {-1.0f, 1.0f}) {
        SceneNode post("Post");
        // A post fills the space from the shelf's surface to the beam's underside, 2.8 units. Its
        // offset is taken from the beam's centre, so half of both heights puts its top against the
        // beam.
        const float postHeight = shelfDrop + beamBottom;
        post.at(0.0f, -(height + postHeight) * 0.5f, side * (trackWidth * 0.5f + 0.2f))
            .scaled(0.3f, postHeight, 0.3f)
            .looks("Cube", {palette_.accent[0], palette_.accent[1], palette_.accent[2]});
        beam.child(post);
    }
    hazards_.push_back(beam);
}

void MenuTrack::bridge(int planks) {
    const float length = static_cast<float>(planks) * plankLength;
    // The zone lies deeper than under a plain gap. It has to be placed before the profile jumps,
    // as do the planks, whose positions count from the bridge's near end.
    pit(x(), x() + length, y(), pitDepth + 2.0f);
    SceneNode bridge("Bridge_" + std::to_string(++counter_));
    for (int i = 0; i < planks; ++i) {
        SceneNode plank("Plank_" + std::to_string(i + 1));
        YAML::Node body = SceneNode::component("Rigidbody");
        body["mass"] = "20";
        // Kinematic and without gravity, a plank holds its place until something changes its body.
        body["isKinematic"] = true;
        body["useGravity"] = false;
        YAML::Node sensor = SceneNode::component("triggerscript");
        // The sensor is a trigger that starts 0.05 above the plank's surface and reaches 0.65
        // above it, so it meets what rides on the plank and not the plank itself.
        SceneNode stick("bridge_stick-triiger");
        stick.tag("bridgePlank")
            .at(0.0f, 0.5f)
            .add(SceneNode::box({plankLength - 0.1f, 0.6f, trackWidth}, true))
            .add(sensor);
        // The centre lies half a thickness down, which puts the plank's top level with the track.
        // Boxes are 0.06 shorter than their spacing, so neighbours do not touch.
        plank.tag("bridgePlank")
            .at(x() + plankLength * (static_cast<float>(i) + 0.5f), y() - 0.15f)
            .add(body)
            .add(SceneNode::box({plankLength - 0.06f, 0.3f, trackWidth}))
            .shows("Cube", {plankLength - 0.06f, 0.3f, trackWidth}, {0.55f, 0.36f, 0.18f})
            .child(stick);
        bridge.child(plank);
    }
    hazards_.push_back(bridge);
    // Ends at the same height it began. The planks carry the bike here, so the profile gets no
    // ground.
    profile_.jumpTo(x() + length, y());
}

void MenuTrack::water(float width, float drop) {
    const int n = ++counter_;
    // The surface lies 1.2 below the landing; off a kicker with a drop of 1.3 that is 2.5 below
    // the take-off edge.
    const float surface = y() - drop - 1.2f;
    // The pool is a solid box whose top is the surface, half a unit wider than the gap on each
    // side so that no slit shows at the banks. No fall zone is laid here: the thin trigger on top
    // of the water takes its place.
    SceneNode pool("Water_" + std::to_string(n));
    pool.at(x() + width * 0.5f, surface - 2.0f)
        .add(SceneNode::box({width + 1.0f, 4.0f, trackWidth * 2.0f}))
        .shows("Cube", {width + 1.0f, 4.0f, trackWidth * 2.0f}, {0.12f, 0.42f, 0.85f});
    SceneNode quad("WaterColorQuad_" + std::to_string(n));
    quad.at(x() + width * 0.5f, surface + 0.1f)
        .add(SceneNode::box({width, 0.2f, trackWidth * 2.0f}, true))
        .add(SceneNode::component("triggerscript"));
    // Index 1 is the script because the box was added first; adding another component before it
    // would shift the index.
    YAML::Node script = quad.componentAt(1);
    script["mainCamera"] = "Main Camera";
    hazards_.push_back(pool);
    hazards_.push_back(quad);
    lastGapX_ = x() + width * 0.5f;
    lastGapY_ = y();
    profile_.jumpTo(x() + width, y() - drop);
}

void MenuTrack::laser(float width, float drop) {
    // The heights and the middle are worked out before gap() moves the track's end. The beam runs
    // from 3 below the landing to 0.4 below it, so a bike that clears the pit passes over it.
    const float edge = y() - drop;
    const float bottom = edge - pitDepth;
    const float top = edge - 0.4f;
    const float mid = x() + width * 0.5f;
    gap(width, drop);
    const std::string name = "Laser_" + std::to_string(++counter_);
    SceneNode beam(name);
    YAML::Node blast = SceneNode::component("LaserBlast");
    blast["beamer"] = ref(name);
    blast["explosion"] = ref(name + "/Explosion");
    // The canvas and the camera stand outside the level, so they are named directly; what belongs
    // to the level goes through ref().
    blast["failpannal"] = "RideCanvas/FailPanal";
    YAML::Node line = SceneNode::component("LineRenderer");
    YAML::Node points(YAML::NodeType::Sequence);
    // These points are in world space, unlike the explosion and the emitter, which are placed
    // relative to the beam's centre.
    points.push_back(SceneNode::list({mid, bottom, 0.0f}));
    points.push_back(SceneNode::list({mid, top, 0.0f}));
    line["positions"] = points;
    line["useWorldSpace"] = true;
    line["startWidth"] = "0.12";
    line["endWidth"] = "0.12";
    line["startColor"] = SceneNode::list({1.0f, 0.1f, 0.1f, 1.0f});
    line["endColor"] = SceneNode::list({1.0f, 0.5f, 0.5f, 1.0f});
    SceneNode explosion("Explosion");
    explosion.active(false).add(burst({1.0f, 0.55f, 0.1f}, false));
    SceneNode post("Emitter");
    post.at(0.0f, -(top - bottom) * 0.5f - 0.2f).scaled(0.5f, 0.4f, 0.5f).looks("Cube", {0.25f, 0.25f, 0.28f});
    beam.at(mid, (bottom + top) * 0.5f)
        .add(SceneNode::box({0.3f, top - bottom, trackWidth}, true))
        .add(line)
        .add(blast)
        .child(explosion)
        .child(post);
    hazards_.push_back(beam);
}

void MenuTrack::fireTrap(float width, float kicker, float flameHeight) {
    const int n = ++counter_;
    const std::string opener = "fireopener_" + std::to_string(n);
    const std::string flames = "Flames_" + std::to_string(n);
    SceneNode trigger(opener);
    YAML::Node script = SceneNode::component("triggerscript");
    // The trigger names the flames before they are built, so the group and flame names further
    // down must stay the same as here.
    script["fireOpeners"] = refs({ref(flames + "/Flame_1"), ref(flames + "/Flame_2")});
    trigger.tag(markerTag)
        .at(x() + 1.0f, y() + markerHeight * 0.5f)
        .add(SceneNode::box({0.6f, markerHeight, trackWidth}, true))
        .add(script);
    markers_.push_back(trigger);
    // With the trigger one unit in, this flat and the kicker put it 15 units before the edge, the
    // distance the bike still has to ride after touching it.
    flat(10.0f);
    slope(6.0f, kicker);
    const float edge = y();
    // Both heights come from the kicker's top, read before the gap. A flameHeight of -0.8 keeps
    // the flames under the take-off edge, while 0.3 lets them rise above it and asks for a higher
    // jump.
    const float bottom = edge - kicker - pitDepth;
    const float top = edge + flameHeight;
    const float x0 = x();
    gap(width, kicker + 0.3f);
    SceneNode group(flames);
    for (int i = 1; i <= 2; ++i) {
        SceneNode flame("Flame_" + std::to_string(i));
        // The flames stand at one and two thirds of the gap; a width of 3.36 puts them 1.12 and
        // 2.24 past the edge.
        const float fx = x0 + width * (static_cast<float>(i) / 3.0f);
        flame.active(false)
            .at(fx, (bottom + top) * 0.5f)
            .add(SceneNode::box({0.7f, top - bottom, trackWidth}, true))
            .add(burst({1.0f, 0.45f, 0.05f}, true))
            .shows("Cube", {0.5f, top - bottom, 0.5f}, {1.0f, 0.4f, 0.05f});
        group.child(flame);
    }
    hazards_.push_back(group);
}

void MenuTrack::coins(int count, float spacing) {
    // Only the position is stored, so coins may be laid before the ground under them exists; their
    // height is found in coin(). Call this before the stretch that is to carry them, the first
    // coin standing 4 units on.
    for (int i = 0; i < count; ++i) coins_.push_back({x() + 4.0f + spacing * static_cast<float>(i), coinHeight});
}

void MenuTrack::ring(float heightAboveEdge) {
    const std::string name = "Circle_" + std::to_string(++counter_);
    SceneNode ring(name);
    YAML::Node script = SceneNode::component("triggerscript");
    script["checkpointClip"] = ref("Sounds/Ring#AudioSource");
    script["Hitparticle1"] = ref("Effects/RingBurst");
    YAML::Node sphere = SceneNode::component("SphereCollider");
    sphere["isTrigger"] = true;
    sphere["radius"] = "1.1";
    // Call this after gap(), water() or a piece that uses them, since the position is that of the
    // latest one. The trigger's radius of 1.1 fits the hoop's width of 2.2.
    ring.tag("coin").at(lastGapX_, lastGapY_ + heightAboveEdge).add(sphere).add(script);
    SceneNode hoop("Hoop");
    hoop.rotated(90.0f, 0.0f, 0.0f)
        .scaled(2.2f, 0.05f, 2.2f)
        .looks("Cylinder", {palette_.accent[0], palette_.accent[1], palette_.accent[2]});
    ring.child(hoop);
    markers_.push_back(ring);
}

void MenuTrack::checkpoint() {
    // Checkpoints count on their own, so their numbers run from 1 without gaps in riding order.
    const int n = ++checkpoints_;
    const std::string name = "CheckPoint_" + std::to_string(n);
    SceneNode point(name);
    YAML::Node check = SceneNode::component("Checkpoint");
    check["objectToChangeColor"] = ref(name + "/Flag#MeshRenderer");
    YAML::Node male(YAML::NodeType::Sequence);
    YAML::Node female(YAML::NodeType::Sequence);
    for (int b = 0; b < 4; ++b) {
        // The names are spelled out here and must match the bike prefabs under panel/.
        male.push_back(SceneNode::prefab("panel/bike_male_" + std::to_string(b)));
        female.push_back(SceneNode::prefab("panel/bike_female_" + std::to_string(b)));
    }
    check["BikePlayersMale"] = male;
    check["BikePlayersFemale"] = female;
    YAML::Node sound = SceneNode::component("AudioSource");
    sound["clip"] = "audio/click.wav";
    sound["playOnAwake"] = false;
    // The object itself sits just 0.3 above the ground, while its box, centred there, reaches from
    // 3.7 below to 4.3 above the track.
    point.tag("Checkpoint")
        .at(x(), y() + 0.3f)
        .add(SceneNode::box({0.6f, markerHeight, trackWidth}, true))
        .add(sound)
        .add(check);
    SceneNode pole("Pole");
    pole.at(0.0f, 1.5f, 1.8f).scaled(0.12f, 3.0f, 0.12f).looks("Cube", {0.9f, 0.9f, 0.9f});
    SceneNode flag("Flag");
    flag.at(0.45f, 2.7f, 1.8f).scaled(0.8f, 0.5f, 0.05f).looks("Cube", {0.95f, 0.2f, 0.15f});
    point.child(pole).child(flag);
    markers_.push_back(point);
}

void MenuTrack::finish() {
    SceneNode line("Finish");
    line.tag("Finish")
        .at(x(), y() + markerHeight * 0.5f)
        .add(SceneNode::box({0.8f, markerHeight, trackWidth * 2.0f}, true));
    SceneNode arch("Arch");
    // Placed from the trigger's centre, 4 units up, so the bar hangs 3.2 above the ground.
    arch.at(0.0f, 3.2f - markerHeight * 0.5f, 0.0f).scaled(0.3f, 0.5f, trackWidth).looks("Cube", {0.95f, 0.95f, 0.95f});
    line.child(arch);
    markers_.push_back(line);
    // Room to roll out past the line. The wall then closes the track's new end, so nothing should
    // be laid after finish().
    flat(30.0f);
    SceneNode wall("EndWall");
    wall.at(x() + 0.5f, y() + 4.0f)
        .add(SceneNode::box({1.0f, 8.0f, trackWidth}))
        .shows("Cube", {1.0f, 8.0f, trackWidth}, {palette_.earth[0], palette_.earth[1], palette_.earth[2]});
    markers_.push_back(wall);
}

void MenuTrack::farCamera(bool far) {
    // The choice shows only in the name's prefix; the script gets the same field for both views,
    // so keep the prefixes as they are.
    SceneNode trigger(std::string(far ? "OffsetTrue_" : "OffsetFalse_") + std::to_string(++counter_));
    YAML::Node script = SceneNode::component("triggerscript");
    script["mainCamera"] = "Main Camera";
    trigger.tag(markerTag)
        .at(x(), y() + markerHeight * 0.5f)
        .add(SceneNode::box({0.5f, markerHeight, trackWidth}, true))
        .add(script);
    markers_.push_back(trigger);
}

// Needs ground laid over x = 0, and stands slightly above it so that the bike does not start
// inside the slab.
std::array<float, 3> MenuTrack::spawn() const { return {0.0f, groundAt(0.0f) + 0.05f, 0.0f}; }

// A slab whose top face runs from one point to the next, on its left going that way. The slab is scaled to its
// size, so one object carries its collider and its look.
SceneNode MenuTrack::slab(const TrackProfile::Piece& p, const std::string& name, float thickness,
                          const std::array<float, 3>& rgb) const {
    // Turns the two end points of the top face into centre, angle and length. The box stays at 1
    // by 1 by 1 because the node's scale already gives it the size.
    const TrackProfile::Slab s = TrackProfile::slab(p, thickness);
    SceneNode slab(name);
    slab.tag("Ground")
        .at(s.x, s.y)
        .rotated(0.0f, 0.0f, s.degrees)
        .scaled(s.length, thickness, trackWidth)
        .add(SceneNode::box({1.0f, 1.0f, 1.0f}))
        .looks("Cube", {rgb[0], rgb[1], rgb[2]});
    return slab;
}

// A piece of ground, with its earth below hanging from it.
SceneNode MenuTrack::ground(const TrackProfile::Piece& p, const std::string& name) const {
    const auto& side = palette_.earth;
    SceneNode earth("Earth");
    // Offsets here are in the slab's scaled space, hence the division by its thickness: the
    // earth's centre is at -3.5 and it spans -0.5, the slab's underside, to -6.5. It only has a
    // look, no collider.
    earth.at(0.0f, -0.5f - earthDepth * 0.5f / groundThickness)
        .scaled(1.0f, earthDepth / groundThickness, 1.0f)
        .looks("Cube", {side[0], side[1], side[2]});
    return slab(p, name, groundThickness, palette_.ground).child(earth);
}

SceneNode MenuTrack::loopSwitch(const std::string& name, float x, float y, float height, const std::string& on,
                                const std::string& off, bool atNewBike) const {
    YAML::Node script = SceneNode::component("ColliderSwitch");
    // Each switch turns one group on and the other off in the same touch, so the two ways are not
    // both solid after it.
    script["switchOn"] = refs({on});
    script["switchOff"] = refs({off});
    script["atNewBike"] = atNewBike;
    SceneNode trigger(name);
    trigger.tag(markerTag).at(x, y + height * 0.5f).add(SceneNode::box({0.6f, height, trackWidth}, true)).add(script);
    return trigger;
}

// A coin is a trigger whose name holds "default": the trigger script collects it. The coin object is the
// disc itself, turned to face the camera; its sphere reaches the bike's body.
SceneNode MenuTrack::coin(const Coin& c, int index) const {
    SceneNode coin("default_coin_" + std::to_string(index));
    YAML::Node script = SceneNode::component("triggerscript");
    script["coinAudio"] = ref("Sounds/Coin#AudioSource");
    script["Hitparticle"] = ref("Effects/CoinBurst");
    YAML::Node sphere = SceneNode::component("SphereCollider");
    sphere["isTrigger"] = true;
    sphere["radius"] = "0.75";
    coin.tag("coin")
        .at(c.x, groundAt(c.x) + c.above)
        .rotated(90.0f, 0.0f, 0.0f)
        .scaled(0.6f, 0.08f, 0.6f)
        .add(sphere)
        .add(script)
        .looks("Cylinder", {1.0f, 0.82f, 0.1f});
    return coin;
}

std::vector<SceneNode> MenuTrack::objects() const {
    std::vector<SceneNode> all;
    SceneNode track("Track");
    const auto& pieces = profile_.pieces();
    // The profile's pieces are the plain ground alone; bridges and loops bring their own from the
    // hazard list.
    for (size_t i = 0; i < pieces.size(); ++i) track.child(ground(pieces[i], "Ground_" + std::to_string(i + 1)));
    all.push_back(track);
    const auto s = spawn();
    SceneNode start("StartSpawnPoint");
    start.tag("StartSpawnPoint").at(s[0], s[1], s[2]);
    all.push_back(start);
    SceneNode coins("Coins");
    for (size_t i = 0; i < coins_.size(); ++i) coins.child(coin(coins_[i], static_cast<int>(i) + 1));
    all.push_back(coins);
    for (const SceneNode& h : hazards_) all.push_back(h);
    for (const SceneNode& m : markers_) all.push_back(m);
    SceneNode sounds("Sounds");
    // One source per sound serves the whole level. Coins and rings refer to these names, and to
    // the effects below, by path, so a rename has to be made in both places.
    for (const auto& [name, clip] : {std::pair{"Coin", "audio/coin.wav"}, std::pair{"Ring", "audio/click.wav"}}) {
        YAML::Node source = SceneNode::component("AudioSource");
        source["clip"] = clip;
        source["playOnAwake"] = false;
        sounds.child(SceneNode(name).add(source));
    }
    all.push_back(sounds);
    SceneNode effects("Effects");
    effects.child(SceneNode("CoinBurst").active(false).add(burst({1.0f, 0.85f, 0.1f}, false)));
    effects.child(SceneNode("RingBurst").active(false).add(burst(palette_.accent, false)));
    all.push_back(effects);
    return all;
}
