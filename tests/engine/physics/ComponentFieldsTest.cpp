/*
 * Loads a scene written as YAML and checks that the fields of its physics components arrive in the
 * live objects, including references between objects and fields that the text leaves out. The
 * scene is written to a file in the runtime's data directory, loaded, and its components are
 * looked up by object path. At the end a ray is cast at the mesh, so the data is also tested in
 * the physics world and not just through getters.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The tests below repeat these values, so change both together. The hinge on Bike refers to Rider,
// which comes later in the list, so a reference has to resolve even when its target has not been
// read yet.
constexpr const char* scene = R"(objects:
  - name: Bike
    components:
      - type: BoxCollider
        size: [1, 0.5, 2]
        center: [0, 0.1, 0]
      - type: Rigidbody
        mass: 120
        angularDrag: 0.5
        constraints: 104
        isKinematic: true
        interpolation: Interpolate
      - type: HingeJoint
        connectedBody: "Rider#Rigidbody"
        anchor: [0, 1, 0]
        axis: [0, 0, 1]
        breakForce: 900
        useLimits: true
        limits: {min: -20, max: 30}
    children:
      - name: Wheel
        components:
          - type: WheelCollider
            radius: 0.35
            suspensionDistance: 0.25
            suspensionSpring: {spring: 30000, damper: 3000, targetPosition: 0.4}
            forwardFriction: {stiffness: 2}
  - name: Rider
    components:
      - type: CapsuleCollider
        isTrigger: true
        radius: 0.3
        height: 1.8
        direction: 2
      - type: SphereCollider
        radius: 0.2
        enabled: false
      - type: Rigidbody
        useGravity: false
      - type: ConfigurableJoint
        xMotion: Locked
        angularZMotion: Limited
        angularZLimit: {limit: 15}
        xDrive: {positionSpring: 100, positionDamper: 10, maximumForce: 50}
        targetPosition: [0.5, 0, 0]
  - name: Ramp
    components:
      - type: MeshCollider
        vertices: [[0, 0, 0], [4, 1, 0], [4, 1, 2]]
        triangles: [0, 1, 2]
)";

}  // namespace

TEST(ComponentFields, SceneFilesSetThePhysicsComponentsFields) {
    TestRuntime rt;
    const std::string path = rt.dataDir() + "/physics.yaml";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(path) << scene;
    ASSERT_TRUE(rt.loadScene(path));

    const auto* box = rt.find<BoxCollider>("Bike");
    EXPECT_EQ(box->size(), Vector3(1.0f, 0.5f, 2.0f));
    EXPECT_EQ(box->center(), Vector3(0.0f, 0.1f, 0.0f));
    const auto* body = rt.find<Rigidbody>("Bike");
    EXPECT_EQ(body->mass(), 120.0f);
    EXPECT_EQ(body->angularDrag(), 0.5f);
    EXPECT_EQ(body->constraints(), 104);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->interpolation(), RigidbodyInterpolation::Interpolate);

    const auto* hinge = rt.find<HingeJoint>("Bike");
    // Compares pointers: the text reference must lead to the very body on Rider, not to a copy.
    EXPECT_EQ(hinge->connectedBody(), rt.find<Rigidbody>("Rider"));
    EXPECT_EQ(hinge->axis(), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(hinge->breakForce(), 900.0f);
    EXPECT_TRUE(hinge->useLimits());
    EXPECT_EQ(hinge->limits().max, 30.0f);

    // A child is reached by its path from the root, with a slash between the names.
    const auto* wheel = rt.find<WheelCollider>("Bike/Wheel");
    // Exact equality is intended: 0.35 in the file has to parse to the same float as the literal.
    EXPECT_EQ(wheel->radius(), 0.35f);
    EXPECT_EQ(wheel->suspensionSpring().targetPosition, 0.4f);
    EXPECT_EQ(wheel->forwardFriction().stiffness, 2.0f);
    EXPECT_EQ(wheel->forwardFriction().extremumSlip, 0.4f);  // the rest keep their defaults

    const auto* capsule = rt.find<CapsuleCollider>("Rider");
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_EQ(capsule->direction(), 2);
    // The lookup has to find a disabled component as well, or there would be nothing to check
    // here.
    EXPECT_FALSE(rt.find<SphereCollider>("Rider")->enabled());
    EXPECT_FALSE(rt.find<Rigidbody>("Rider")->useGravity());
    const auto* joint = rt.find<ConfigurableJoint>("Rider");
    EXPECT_EQ(joint->xMotion(), ConfigurableJointMotion::Locked);
    EXPECT_EQ(joint->angularZLimit().limit, 15.0f);
    EXPECT_EQ(joint->xDrive().maximumForce, 50.0f);
    EXPECT_EQ(joint->targetPosition().x, 0.5f);

    // Three indices make one triangle.
    EXPECT_EQ(rt.find<MeshCollider>("Ramp")->triangles().size(), 3u);
    rt.stepFrames(3);
    RaycastHit hit;
    // Seen from above, the triangle has corners (0, 0), (4, 0) and (4, 2) in x and z. At x = 3 it
    // spans z from 0 to 1.5, so z = 0.5 lies inside, and the ray coming down from y = 5 meets it
    // at y = 0.75.
    EXPECT_TRUE(Physics::raycast({3.0f, 5.0f, 0.5f}, -Vectors::up, hit));
    EXPECT_EQ(hit.collider, rt.find<MeshCollider>("Ramp"));
}
