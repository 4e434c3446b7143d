/*
 * Builds the scene tree of one jointed motorcycle with its rider, in coordinates whose zero height
 * is the ground under the wheels. The root gets its name first, then the body, forks, wheels, dust
 * and rider are hung beneath it. The moving bodies are not nested in one another; joints hold them
 * together, wheel to fork, fork to body, and torso and limbs to body. Joints and the controller
 * name their partners by path strings that start with the root's name, so renaming or moving a
 * node means changing the strings that spell its path. The position indexes the speed and paint
 * tables unchecked and must be 0 to 3.
 */
#include "tools/menuride/MotorcycleTemplate.h"

#include <array>
#include <cctype>
#include <cmath>

namespace {

// The whole tuning of the bike, in one place. The side plane is XY: bodies keep their Z and turn about Z.
constexpr int sidePlane = 8 | 16 | 32;
// The project's layers, named by the panel build profile.
constexpr const char* motorcycleLayer = "Motorcycle";
constexpr const char* ragdollLayer = "Ragdoll";
constexpr float bodyMass = 30.0f;
// Damps the spin a kicker's lip gives the bike, so that flights land wheels first.
constexpr float bodyAngularDrag = 2.5f;
constexpr float forkMass = 3.0f;
constexpr float wheelMass = 5.0f;
constexpr float riderMass = 12.0f;
// The mass of a whole arm or leg: limbPiece gives each of its two pieces half, 0.75.
constexpr float limbMass = 1.5f;
// Also the height of the wheels' centres, so that a wheel built with it just touches height 0.
constexpr float wheelRadius = 0.36f;
constexpr float frontX = 0.72f;
constexpr float rearX = -0.66f;
// The frame's parts are placed relative to this height: the tank's 0.22 comes out at 1.02. The
// rider's points below are measured from the ground instead.
constexpr float bodyY = 0.8f;
// The rider's joints in the bike's side plane: upper arms down to the elbows, forearms forward to the bar,
// thighs forward to the knees. The pieces are long enough for the hips' whole lean, either way.
constexpr MotorcycleTemplate::Point shoulder{-0.1f, 1.72f}, elbow{-0.02f, 1.21f}, hand{0.5f, 1.22f};
constexpr MotorcycleTemplate::Point hip{-0.3f, 1.12f}, knee{0.08f, 1.0f}, foot{-0.05f, 0.62f};
// How far the rider's hips may sink or rise on the seat.
constexpr float hipsTravel = 0.2f;
constexpr std::array<float, MotorcycleTemplate::positions> speeds{62.0f, 68.0f, 74.0f, 80.0f};
constexpr std::array<std::array<float, 3>, MotorcycleTemplate::positions> paints{
    {{0.95f, 0.55f, 0.05f}, {0.1f, 0.6f, 0.95f}, {0.2f, 0.8f, 0.3f}, {0.85f, 0.1f, 0.2f}}};

// Every moving body is made here, so all share the side plane's constraints; one body free to
// leave the plane would pull on its joints sideways.
YAML::Node rigidbody(float mass, float angularDrag = 0.05f) {
    YAML::Node b = SceneNode::component("Rigidbody");
    b["mass"] = SceneNode::number(mass);
    b["angularDrag"] = SceneNode::number(angularDrag);
    b["constraints"] = sidePlane;
    b["maxAngularVelocity"] = "30";
    return b;
}

// The anchor is in the local space of the piece that carries the joint. The axis is Z, the only
// one the bodies may turn about.
YAML::Node hinge(const std::string& connected, std::initializer_list<float> anchor) {
    YAML::Node h = SceneNode::component("HingeJoint");
    h["connectedBody"] = connected;
    h["anchor"] = SceneNode::list(anchor);
    h["axis"] = SceneNode::list({0.0f, 0.0f, 1.0f});
    return h;
}

// With all six motions locked the joint is a weld: the forks stay fixed to the body and give no
// suspension travel.
YAML::Node locked(const std::string& connected) {
    YAML::Node j = SceneNode::component("ConfigurableJoint");
    j["connectedBody"] = connected;
    for (const char* motion : {"xMotion", "yMotion", "zMotion", "angularXMotion", "angularYMotion", "angularZMotion"})
        j[motion] = "Locked";
    return j;
}

YAML::Node drive(float spring, float damper) {
    YAML::Node d;
    d["positionSpring"] = SceneNode::number(spring);
    d["positionDamper"] = SceneNode::number(damper);
    d.SetStyle(YAML::EmitterStyle::Flow);
    return d;
}

YAML::Node material(const std::string& name, const std::string& texture) {
    YAML::Node m;
    m["name"] = name;
    m["color"] = SceneNode::list({1.0f, 1.0f, 1.0f});
    m["texture"] = texture;
    m.SetStyle(YAML::EmitterStyle::Flow);
    return m;
}

// Takes a whole material node where a plain colour is not enough. Both lists are read by index and
// need three values each.
SceneNode textured(const std::string& name, std::initializer_list<float> position, std::initializer_list<float> size,
                   const std::string& primitive, const YAML::Node& look) {
    const auto* p = position.begin();
    const auto* s = size.begin();
    SceneNode mesh(name);
    mesh.at(p[0], p[1], p[2]).scaled(s[0], s[1], s[2]);
    YAML::Node filter = SceneNode::component("MeshFilter");
    filter["primitive"] = primitive;
    YAML::Node renderer = SceneNode::component("MeshRenderer");
    renderer["material"] = look;
    return mesh.add(filter).add(renderer);
}

}  // namespace

std::string MotorcycleTemplate::name(bool male, int position) {
    return std::string(male ? "bike_male_" : "bike_female_") + std::to_string(position);
}

SceneNode MotorcycleTemplate::build(bool male, int position) {
    const std::string root = name(male, position);
    const std::string bodyPath = root + "/Body#Rigidbody";
    SceneNode bike(root);
    bike.tag("Motorcycle").layer(motorcycleLayer).add(controller(root, position));

    SceneNode body("Body");
    YAML::Node engine = SceneNode::component("AudioSource");
    engine["clip"] = "audio/engine_loop.wav";
    engine["loop"] = true;
    engine["playOnAwake"] = true;
    engine["volume"] = "0.5";
    body.tag("Player")
        .layer(motorcycleLayer)
        .at(0.0f, bodyY)
        .add(rigidbody(bodyMass, bodyAngularDrag))
        .add(SceneNode::box({1.3f, 0.36f, 0.3f}))
        .add(engine)
        .child(frame(position));

    // It does not play on awake; the controller gets a reference to it under "dirt".
    YAML::Node dirt = SceneNode::component("ParticleSystem");
    dirt["looping"] = true;
    dirt["playOnAwake"] = false;
    dirt["startLifetime"] = "0.4";
    dirt["startSpeed"] = "2";
    dirt["startSize"] = "0.15";
    dirt["rateOverTime"] = "30";
    dirt["startColor"] = SceneNode::list({0.45f, 0.35f, 0.25f, 1.0f});
    SceneNode dust("Dirt");
    dust.at(rearX, wheelRadius * 0.3f).add(dirt);

    // The forks stand a little inboard of their wheels: the front one at 0.67, 0.61 with its wheel
    // at 0.72, the rear one at -0.46, 0.46 with its wheel at -0.66. The names given here must
    // match the paths in the joints and in controller().
    bike.child(body)
        .child(fork("FrontFork", frontX - 0.05f, wheelRadius + 0.25f, bodyPath))
        .child(fork("RearFork", rearX + 0.2f, wheelRadius + 0.1f, bodyPath))
        .child(wheel("FrontWheel", frontX, root + "/FrontFork#Rigidbody"))
        .child(wheel("RearWheel", rearX, root + "/RearFork#Rigidbody"))
        .child(dust)
        .child(rider(root, male));
    return bike;
}

YAML::Node MotorcycleTemplate::controller(const std::string& root, int position) {
    YAML::Node c = SceneNode::component("Motorcycle_Controller");
    for (const char* part : {"body", "frontFork", "rearFork", "frontWheel", "rearWheel"}) {
        std::string object = part;
        // The field's name with its first letter raised is the object's name, so "frontFork"
        // becomes "FrontFork". A part renamed in build() must keep to this pattern.
        object[0] = static_cast<char>(std::toupper(object[0]));
        c[part] = root + "/" + object + "#Rigidbody";
    }
    c["speed"] = SceneNode::number(speeds[static_cast<size_t>(position)]);
    // These are the lower pieces, forearms and shins; the upper ones carry the suffix "_Upper".
    // Each lower piece has two hinges, and the one meant here is the grip on the bike, which
    // limb() adds first.
    c["leftHand"] = root + "/Rider/Arm_L#HingeJoint";
    c["rightHand"] = root + "/Rider/Arm_R#HingeJoint";
    c["leftFoot"] = root + "/Rider/Leg_L#HingeJoint";
    c["rightFoot"] = root + "/Rider/Leg_R#HingeJoint";
    c["hips"] = root + "/Rider/RiderBody#ConfigurableJoint";
    // Only X carries the lean, the one hip motion left free. The limbs must reach that far: leaned
    // back by 0.25, the shoulder is about 0.99 from the hand, and the two arm pieces together span
    // about 1.04. A larger lean needs longer pieces.
    c["leanBackwardTargetPosition"] = SceneNode::list({0.25f, 0.0f, 0.0f});
    c["leanForwardTargetPosition"] = SceneNode::list({-0.25f, 0.0f, 0.0f});
    c["leanSpeed"] = "6";
    c["dirt"] = root + "/Dirt#ParticleSystem";
    c["scoreTextColor"] = SceneNode::list({1.0f, 0.85f, 0.2f, 1.0f});
    return c;
}

SceneNode MotorcycleTemplate::fork(const std::string& name, float x, float y, const std::string& bodyPath) {
    SceneNode f(name);
    f.layer(motorcycleLayer)
        .at(x, y)
        .add(rigidbody(forkMass))
        .add(SceneNode::box({0.12f, 0.4f, 0.12f}))
        .add(locked(bodyPath))
        .shows("Cube", {0.08f, 0.5f, 0.08f}, {0.75f, 0.75f, 0.78f});
    return f;
}

SceneNode MotorcycleTemplate::wheel(const std::string& name, float x, const std::string& forkPath) {
    SceneNode w(name);
    YAML::Node sphere = SceneNode::component("SphereCollider");
    // The collider and the tyre's mesh both take their size from wheelRadius, so what is seen and
    // what rolls stay the same size.
    sphere["radius"] = SceneNode::number(wheelRadius);
    SceneNode tyre("Tyre");
    // The cylinder stands along Y, so a quarter turn about X lays its axis along Z, the axle's
    // direction.
    tyre.rotated(90.0f, 0.0f, 0.0f)
        .scaled(wheelRadius * 2.0f, 0.12f, wheelRadius * 2.0f)
        .looks("Cylinder", {0.08f, 0.08f, 0.08f});
    SceneNode spoke("Spoke");
    spoke.scaled(wheelRadius * 1.6f, 0.06f, 0.14f).looks("Cube", {0.8f, 0.8f, 0.82f});
    w.layer(motorcycleLayer)
        .at(x, wheelRadius)
        .add(rigidbody(wheelMass))
        .add(sphere)
        .add(hinge(forkPath, {0.0f, 0.0f, 0.0f}))
        .child(tyre)
        .child(spoke);
    return w;
}

SceneNode MotorcycleTemplate::frame(int position) {
    const auto& paint = paints[static_cast<size_t>(position)];
    SceneNode frame("Frame");
    SceneNode tank("Tank");
    tank.at(0.25f, 0.22f).scaled(0.5f, 0.25f, 0.32f).looks("Cube", {paint[0], paint[1], paint[2]});
    SceneNode seat("Seat");
    seat.at(-0.3f, 0.2f).scaled(0.6f, 0.1f, 0.28f).looks("Cube", {0.1f, 0.1f, 0.1f});
    SceneNode engine("Engine");
    engine.at(0.05f, -0.12f).scaled(0.45f, 0.3f, 0.28f).looks("Cube", {0.3f, 0.3f, 0.32f});
    SceneNode fender("Fender");
    // Straight above the front wheel's centre, at 0.85 from the ground, clear of the tyre's top at
    // 0.72.
    fender.at(0.72f, 0.05f)
        .rotated(0.0f, 0.0f, -20.0f)
        .scaled(0.4f, 0.06f, 0.2f)
        .looks("Cube", {paint[0], paint[1], paint[2]});
    frame.child(tank).child(seat).child(engine).child(fender);
    return frame;
}

// The torso is the rider's solid body; its child sensor reports every touch that is not the track's
// furniture. Arms and legs ride on the bike's layer so they never touch the sensor while riding.
SceneNode MotorcycleTemplate::rider(const std::string& root, bool male) {
    const std::string shirt = male ? "MaleShirt" : "FemaleShirt";
    const std::string shirtTexture = male ? "textures/panel/male_shirt_1.png" : "textures/panel/female_shirt_1.png";
    SceneNode torso("RiderBody");
    YAML::Node hips = SceneNode::component("ConfigurableJoint");
    hips["connectedBody"] = root + "/Body#Rigidbody";
    hips["xMotion"] = "Free";
    // The spring alone gives way under a loop's load and lays the rider on the track: a stop holds him up.
    hips["yMotion"] = "Limited";
    // The limit binds only motions set to "Limited", so it stops the hips' height and not their
    // lean. The height spring already pushes with 12000 x 0.2 = 2400 when the stop takes over.
    YAML::Node stop;
    stop["limit"] = SceneNode::number(hipsTravel);
    stop.SetStyle(YAML::EmitterStyle::Flow);
    hips["linearLimit"] = stop;
    for (const char* motion : {"zMotion", "angularXMotion", "angularYMotion", "angularZMotion"})
        hips[motion] = "Locked";
    hips["xDrive"] = drive(6000.0f, 300.0f);
    hips["yDrive"] = drive(12000.0f, 400.0f);
    SceneNode sensor("BodySensor");
    YAML::Node trigger = SceneNode::component("BodyTrigger");
    trigger["bonesCrackSound"] = "audio/crash.wav";
    trigger["hitSound"] = "audio/crash.wav";
    trigger["oohCrowdSound"] = "audio/crowd.wav";
    trigger["winTextColor"] = SceneNode::list({0.3f, 1.0f, 0.4f, 1.0f});
    trigger["crashTextColor"] = SceneNode::list({1.0f, 0.3f, 0.25f, 1.0f});
    // Larger than the torso's solid box by 0.03, 0.05 and 0.02 on each side, so that an obstacle
    // reaches the sensor before the solid body holds it off.
    sensor.layer(ragdollLayer).add(SceneNode::box({0.4f, 0.85f, 0.34f}, true)).add(trigger);
    // The torso's box spans heights 1.075 to 1.825 and X from -0.37 to -0.03, which takes in both
    // the shoulder and the hip points where the limbs hang. Move the torso and those points
    // together.
    torso.layer(ragdollLayer)
        .at(-0.2f, 1.45f)
        .add(rigidbody(riderMass))
        .add(SceneNode::box({0.34f, 0.75f, 0.3f}))
        .add(hips)
        .child(sensor)
        .child(textured("Shirt", {0.0f, 0.0f, 0.0f}, {0.34f, 0.6f, 0.3f}, "Cube", material(shirt, shirtTexture)))
        .child(textured("Helmet", {0.08f, 0.5f, 0.0f}, {0.32f, 0.32f, 0.32f}, "Sphere",
                        male ? material("MaleHelmet", "textures/panel/male_helmet_1.png")
                             : material("FemaleHelmet", "textures/panel/female_helmet.png")));
    // This node only groups the pieces and is given no offset, so their coordinates remain the
    // bike's own.
    SceneNode rider("Rider");
    rider.child(torso);
    // Left and right limbs use the same points and differ only in name, so each pair lies in one
    // place in the side plane.
    limb(rider, root, "Arm_L", shoulder, elbow, hand, shirt);
    limb(rider, root, "Arm_R", shoulder, elbow, hand, shirt);
    limb(rider, root, "Leg_L", hip, knee, foot, "RiderTrousers");
    limb(rider, root, "Leg_R", hip, knee, foot, "RiderTrousers");
    return rider;
}

// A limb is two pieces bent at an elbow or knee: the lower grips the bike (its first joint, the one the
// crash cuts), the upper hangs on the torso. Bent, the chain leaves the hips their play, so the lean drive
// moves the rider instead of straining joints that cannot all hold at once.
void MotorcycleTemplate::limb(SceneNode& rider, const std::string& root, const std::string& name, Point torsoEnd,
                              Point bend, Point bikeEnd, const std::string& materialName) {
    YAML::Node look;
    look["name"] = materialName;
    // The arms pass only the shirt material's name; its colour and texture are spelled out on the
    // torso's "Shirt" mesh.
    if (materialName == "RiderTrousers") look["color"] = SceneNode::list({0.15f, 0.15f, 0.2f});
    look.SetStyle(YAML::EmitterStyle::Flow);
    const std::string upperName = name + "_Upper";
    SceneNode lower = limbPiece(name, bend, bikeEnd, look);
    // The grip must stay the first hinge, as the controller's reference says only "#HingeJoint".
    // The piece runs from the bend at its top to the bike at its bottom, so the grip sits at minus
    // half the length and the elbow or knee at plus half.
    lower.add(hinge(root + "/Body#Rigidbody", {0.0f, -halfLength(bend, bikeEnd), 0.0f}))
        .add(hinge(root + "/Rider/" + upperName + "#Rigidbody", {0.0f, halfLength(bend, bikeEnd), 0.0f}));
    SceneNode upper = limbPiece(upperName, torsoEnd, bend, look);
    // Its top is the torso's end, hence the positive half. The joint at the bend belongs to the
    // lower piece and is not repeated here.
    upper.add(hinge(root + "/Rider/RiderBody#Rigidbody", {0.0f, halfLength(torsoEnd, bend), 0.0f}));
    rider.child(lower).child(upper);
}

// Anchors and piece lengths both come from this, so the hinges sit exactly on the pieces' ends.
float MotorcycleTemplate::halfLength(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) * 0.5f; }

// One straight piece from `top` to `bottom`, its local Y along it.
SceneNode MotorcycleTemplate::limbPiece(const std::string& name, Point top, Point bottom, const YAML::Node& look) {
    const float length = halfLength(top, bottom) * 2.0f;
    // Turning local Y by an angle a about Z points it along (-sin a, cos a), hence the negated X
    // difference as the first argument. For the shin, from knee 0.08, 1.0 to foot -0.05, 0.62, it
    // is atan2(-0.13, 0.38), about -18.9 degrees: the top tips forward to the knee.
    const float degrees = std::atan2(-(top.x - bottom.x), top.y - bottom.y) * 180.0f / 3.14159265f;
    SceneNode piece(name);
    piece.layer(motorcycleLayer)
        .at((top.x + bottom.x) * 0.5f, (top.y + bottom.y) * 0.5f)
        .rotated(0.0f, 0.0f, degrees)
        .add(rigidbody(limbMass * 0.5f))
        .add(SceneNode::box({0.1f, length, 0.1f}))
        .child(textured("Mesh", {0.0f, 0.0f, 0.0f}, {0.11f, length, 0.11f}, "Cube", look));
    return piece;
}
