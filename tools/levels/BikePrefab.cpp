/*
 * Builds the scene tree of one bike: a root with the rigid body, hull box and scripts, and child
 * nodes for wheels, suspension, looks, camera target and rider. The scripts refer to those
 * children by path strings made from the root's name, so a node renamed or moved in the tree needs
 * the same change in the paths. The wheel geometry shared by colliders, fork and suspension range
 * comes from the header's constants; the tuning sits in the constants below.
 */
#include "tools/levels/BikePrefab.h"

#include "tools/levels/RiderPrefab.h"

namespace {

// The whole tuning of the ride, in one place.
constexpr float bodyMass = 180.0f;
constexpr float forwardSpeed = 60.0f;
constexpr float maxMoveVel = 14.0f;
constexpr float maxRearMoveVel = 5.0f;
constexpr float maxHeightVelocity = 7.0f;
constexpr float centreOfMassHeight = 0.35f;
constexpr float springRate = 70000.0f;
constexpr float damperRate = 2500.0f;
constexpr float wheelMass = 15.0f;
// Scales all four friction values: forward 1.2 at the peak and 0.9 when sliding, sideways 1.44 and
// 1.2.
constexpr float grip = 1.2f;
// Equal to half of wheelBase, which places the front collider. Change both together, or the
// visible front wheel no longer sits at its collider.
constexpr float forkZ = 0.75f;

// Grip peaks at a slip of 0.3 and settles at the asymptote value by 0.8, so a wheel that slides
// far holds less than one that slips a little.
YAML::Node friction(float extremum, float asymptote) {
    YAML::Node curve;
    curve["extremumSlip"] = "0.3";
    curve["extremumValue"] = SceneNode::number(extremum);
    curve["asymptoteSlip"] = "0.8";
    curve["asymptoteValue"] = SceneNode::number(asymptote);
    curve["stiffness"] = "1";
    curve.SetStyle(YAML::EmitterStyle::Flow);
    return curve;
}

YAML::Node refs(std::initializer_list<std::string> paths) {
    YAML::Node list(YAML::NodeType::Sequence);
    for (const std::string& p : paths) list.push_back(p);
    return list;
}

}  // namespace

SceneNode BikePrefab::build(int index) {
    const std::string root = name(index);
    SceneNode bike(root);
    // Parts are laid out with the front at positive z; this quarter turn about y applies to the
    // whole bike, so child positions stay in the bike's own axes.
    bike.tag("Player").rotated(0.0f, 90.0f, 0.0f);
    YAML::Node body = SceneNode::component("Rigidbody");
    body["mass"] = SceneNode::number(bodyMass);
    body["angularDrag"] = "3";
    body["constraints"] = 104;
    YAML::Node hull = SceneNode::component("BoxCollider");
    // The box covers heights 0.45 to 0.95 and z from -0.475 to 0.575, which leaves the wheel
    // positions at z 0.75 and -0.75 outside it.
    hull["center"] = SceneNode::list({0.0f, 0.7f, 0.05f});
    hull["size"] = SceneNode::list({0.3f, 0.5f, 1.05f});
    bike.add(body).add(hull).add(controller(root)).add(ragdollCopier(root));

    SceneNode riderBox("RiderHitBox");
    YAML::Node riderHull = SceneNode::component("BoxCollider");
    // Covers heights 1.1 to 1.8, above the hull. The node adds no Rigidbody of its own.
    riderHull["center"] = SceneNode::list({0.0f, 1.45f, -0.12f});
    riderHull["size"] = SceneNode::list({0.36f, 0.7f, 0.36f});
    riderBox.add(riderHull);

    SceneNode fork("FrontFork");
    // Starts halfway through the suspension travel: 0.557 - 0.135 = 0.422. The wheel has no
    // offset, so it sits at the fork's origin and moves with it.
    fork.at(0.0f, wheelTop - wheelTravel * 0.5f, forkZ).child(visibleWheel("FrontWheel"));
    SceneNode tube("Tube");
    tube.at(0.0f, 0.32f, -0.1f)
        .rotated(-20.0f, 0.0f, 0.0f)
        .scaled(0.06f, 0.7f, 0.06f)
        .looks("Cube", {0.7f, 0.7f, 0.72f});
    fork.child(tube);
    SceneNode swingArm("RearSwingArm");
    swingArm.at(0.0f, 0.5f, -0.05f).rotated(-2.0f, 0.0f, 0.0f);
    SceneNode rearWheel = visibleWheel("RearWheel");
    // Relative to the swing arm's pivot. Before the arm's slight tilt this comes to height 0.42
    // and z -0.75, in line with the rear collider and level with the front wheel.
    rearWheel.at(0.0f, -0.08f, -0.7f);
    SceneNode arm("Arm");
    // Centred halfway between pivot and axle and 0.7 long, so the bar reaches from one to the
    // other.
    arm.at(0.0f, -0.04f, -0.35f).scaled(0.08f, 0.08f, 0.7f).looks("Cube", {0.2f, 0.2f, 0.22f});
    swingArm.child(rearWheel).child(arm);

    SceneNode centre("CenterOfMass");
    // Lies below the hull's lower edge at 0.45; a low centre of mass makes the bike harder to tip
    // over.
    centre.at(0.0f, centreOfMassHeight, 0.0f);
    SceneNode camTarget("CamTarget");
    camTarget.at(0.0f, 0.9f, 0.0f);
    // The instance must be called "Rider", because the controller and the ragdoll copier look for
    // the pose and ragdoll under that name.
    SceneNode rider = SceneNode::instance("framework/Rider_" + std::to_string(index), "Rider");

    bike.child(centre)
        .child(camTarget)
        .child(SceneNode("WorldToLocalDummy"))
        .child(wheelCollider("FrontWheelCollider", wheelBase * 0.5f))
        .child(wheelCollider("RearWheelCollider", -wheelBase * 0.5f))
        .child(riderBox)
        .child(frame())
        .child(fork)
        .child(swingArm)
        .child(rider);
    return bike;
}

YAML::Node BikePrefab::controller(const std::string& root) {
    YAML::Node c = SceneNode::component("bikeController");
    // Front first, then rear, here and in WheelMesh: the two lists must keep the same order so
    // that each collider is paired with its own visible wheel.
    c["wheelColliders"] = refs({root + "/FrontWheelCollider#WheelCollider", root + "/RearWheelCollider#WheelCollider"});
    c["WheelMesh"] = refs({root + "/FrontFork/FrontWheel", root + "/RearSwingArm/RearWheel"});
    // The upper end comes first, then the lower one: heights 0.557 and 0.287 at the fork's z. Both
    // derive from the collider constants, so the visible fork and the physical suspension cover
    // the same stretch.
    YAML::Node range(YAML::NodeType::Sequence);
    range.push_back(SceneNode::list({0.0f, wheelTop, forkZ}));
    range.push_back(SceneNode::list({0.0f, wheelTop - wheelTravel, forkZ}));
    c["teleScopeSuspensionRange"] = range;
    // The key and the node are spelled differently; the path has to follow the node's name in
    // build.
    c["WorldToLocalDumyTrans"] = root + "/WorldToLocalDummy";
    c["centerOfMass"] = root + "/CenterOfMass";
    c["FrontSuspensionTrans"] = root + "/FrontFork";
    c["RearSuspensionTrans"] = root + "/RearSwingArm";
    c["camTarget"] = root + "/CamTarget";
    // The part after # picks a component on the node; a path without it names the node itself.
    c["CharAnimator"] = root + "/Rider/Pose#Animator";
    c["MaxMoveVel"] = SceneNode::number(maxMoveVel);
    c["MaxRearMoveVel"] = SceneNode::number(maxRearMoveVel);
    c["MaxHeightVelocity"] = SceneNode::number(maxHeightVelocity);
    c["ForwardSpeed"] = SceneNode::number(forwardSpeed);
    c["SpeedMultipler"] = "3";
    c["PlayerObject"] = root + "/Rider/Pose";
    c["RagdollObject"] = root + "/Rider/Ragdoll";
    return c;
}

YAML::Node BikePrefab::ragdollCopier(const std::string& root) {
    YAML::Node c = SceneNode::component("RagDollDataCopier");
    // One pair per bone, with the bone's name used under both Pose and Ragdoll, so the rider
    // prefab must have matching nodes in both.
    for (const RiderPrefab::Bone& b : RiderPrefab::bones()) {
        YAML::Node pair;
        pair["Target"] = root + "/Rider/Pose/" + b.name;
        pair["ReTarget"] = root + "/Rider/Ragdoll/" + b.name;
        pair.SetStyle(YAML::EmitterStyle::Flow);
        c["bodyParts"].push_back(pair);
    }
    return c;
}

SceneNode BikePrefab::wheelCollider(const std::string& name, float z) {
    SceneNode node(name);
    // The collider sits at the top of the travel, the same height where the controller's
    // suspension range begins.
    node.at(0.0f, wheelTop, z);
    YAML::Node w = SceneNode::component("WheelCollider");
    w["radius"] = SceneNode::number(wheelRadius);
    w["suspensionDistance"] = SceneNode::number(wheelTravel);
    YAML::Node spring;
    spring["spring"] = SceneNode::number(springRate);
    spring["damper"] = SceneNode::number(damperRate);
    spring["targetPosition"] = "0.35";
    spring.SetStyle(YAML::EmitterStyle::Flow);
    w["suspensionSpring"] = spring;
    w["mass"] = SceneNode::number(wheelMass);
    w["forwardFriction"] = friction(grip, grip * 0.75f);
    w["sidewaysFriction"] = friction(grip * 1.2f, grip);
    node.add(w);
    return node;
}

// The tyre turns with the wheel pose; its cylinder lies along the axle.
SceneNode BikePrefab::visibleWheel(const std::string& name) {
    // The cylinder is turned on its side in a child node, so the wheel node above keeps a plain
    // rotation that can be set to the wheel's pose directly.
    SceneNode tyre("Tyre");
    tyre.rotated(0.0f, 0.0f, 90.0f)
        .scaled(wheelRadius * 2.0f, 0.07f, wheelRadius * 2.0f)
        .looks("Cylinder", {0.08f, 0.08f, 0.08f});
    // Slightly thicker than the tyre, 0.075 against 0.07, so the hub's faces show instead of being
    // hidden inside it.
    SceneNode hub("Hub");
    hub.rotated(0.0f, 0.0f, 90.0f).scaled(0.3f, 0.075f, 0.3f).looks("Cylinder", {0.75f, 0.75f, 0.78f});
    SceneNode wheel(name);
    wheel.child(tyre).child(hub);
    return wheel;
}

// These cubes are only looks, and no collider component is added here. They follow the root
// because they are its descendants.
SceneNode BikePrefab::frame() {
    SceneNode frame("Frame");
    SceneNode tank("Tank");
    // The tank's top is at 1.03, a little above the seat's 0.97, and a narrow gap at z 0 to 0.03
    // separates the two.
    tank.at(0.0f, 0.92f, 0.28f).scaled(0.3f, 0.22f, 0.5f).looks("Cube", {0.95f, 0.55f, 0.05f});
    SceneNode seat("Seat");
    seat.at(0.0f, 0.92f, -0.3f).scaled(0.26f, 0.1f, 0.6f).looks("Cube", {0.1f, 0.1f, 0.1f});
    SceneNode engine("Engine");
    engine.at(0.0f, 0.62f, 0.05f).scaled(0.26f, 0.3f, 0.4f).looks("Cube", {0.3f, 0.3f, 0.32f});
    SceneNode plate("NumberPlate");
    plate.at(0.0f, 1.05f, 0.72f)
        .rotated(-20.0f, 0.0f, 0.0f)
        .scaled(0.28f, 0.24f, 0.04f)
        .looks("Cube", {0.95f, 0.95f, 0.95f});
    frame.child(tank).child(seat).child(engine).child(plate);
    return frame;
}
