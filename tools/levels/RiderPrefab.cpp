/*
 * Builds a rider as a scene tree holding two copies of one skeleton. bones() is the single table
 * of body parts, and build() walks it once, sending each bone through bone() twice: plain for the
 * live pose, then with a body, collider and joint for the ragdoll. Both copies share names, places
 * and pitches, so a change to the table reaches them together.
 */
#include "tools/levels/RiderPrefab.h"

namespace {

constexpr std::array<std::array<float, 3>, 2> suits{{{0.85f, 0.12f, 0.10f}, {0.10f, 0.35f, 0.85f}}};
constexpr std::array<float, 3> helmet{0.95f, 0.95f, 0.92f};
constexpr float boneMass = 6.0f;

}  // namespace

const std::vector<RiderPrefab::Bone>& RiderPrefab::bones() {
    static const std::vector<Bone> all = {
        {"Hips", {0.0f, 1.02f, -0.28f}, 0.0f, {0.34f, 0.22f, 0.26f}, true},
        {"Torso", {0.0f, 1.34f, -0.12f}, 35.0f, {0.36f, 0.5f, 0.22f}, true},
        {"Head", {0.0f, 1.72f, 0.08f}, 0.0f, {0.26f, 0.28f, 0.28f}, false},
        {"Arm_L", {0.2f, 1.38f, 0.16f}, 70.0f, {0.1f, 0.5f, 0.1f}, true},
        {"Arm_R", {-0.2f, 1.38f, 0.16f}, 70.0f, {0.1f, 0.5f, 0.1f}, true},
        {"Leg_L", {0.16f, 0.86f, -0.12f}, -40.0f, {0.13f, 0.55f, 0.13f}, true},
        {"Leg_R", {-0.16f, 0.86f, -0.12f}, -40.0f, {0.13f, 0.55f, 0.13f}, true},
    };
    return all;
}

SceneNode RiderPrefab::build(int index) {
    // Suits repeat: index 0 and 2 take the first, 1 and 3 the second. The remainder keeps the
    // lookup inside the array.
    const auto& suit = suits[static_cast<size_t>(index) % suits.size()];
    SceneNode pose("Pose");
    pose.add(SceneNode::component("Animator"));
    SceneNode ragdoll("Ragdoll");
    ragdoll.active(false).add(SceneNode::component("RagDollEnabler"));
    for (const Bone& b : bones()) {
        pose.child(bone(b, suit, false));
        ragdoll.child(bone(b, suit, true));
    }
    SceneNode rider("Rider");
    rider.child(pose).child(ragdoll);
    return rider;
}

// Ragdoll limbs hinge on the hips; every bone carries its mesh as a child so that poses copy unscaled.
SceneNode RiderPrefab::bone(const Bone& b, const std::array<float, 3>& colour, bool ragdoll) {
    SceneNode node(b.name);
    node.at(b.position[0], b.position[1], b.position[2]).rotated(b.pitch, 0.0f, 0.0f);
    SceneNode mesh("Mesh");
    const auto& c = b.suit ? colour : helmet;
    mesh.scaled(b.size[0], b.size[1], b.size[2]).looks("Cube", {c[0], c[1], c[2]});
    node.child(mesh);
    if (!ragdoll) return node;
    YAML::Node body = SceneNode::component("Rigidbody");
    body["mass"] = SceneNode::number(boneMass);
    YAML::Node box = SceneNode::component("BoxCollider");
    box["size"] = SceneNode::list({b.size[0], b.size[1], b.size[2]});
    node.add(body).add(box);
    // The hips are the root the other bodies join, so they get no hinge. The joint finds them by
    // path: renaming Rider, Ragdoll or Hips means changing this text too.
    if (b.name != "Hips") {
        YAML::Node hinge = SceneNode::component("HingeJoint");
        hinge["connectedBody"] = "Rider/Ragdoll/Hips#Rigidbody";
        hinge["axis"] = SceneNode::list({1.0f, 0.0f, 0.0f});
        node.add(hinge);
    }
    return node;
}
