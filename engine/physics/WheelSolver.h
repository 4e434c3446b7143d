#pragma once
#include <LinearMath/btVector3.h>

#include <vector>

class BodyProxy;
class BulletWorld;
class Collider;
class CollisionFilter;
class WheelCollider;
class btRigidBody;

// The suspension and tyre forces of the wheels on one rigid body for one step, as sequential impulses.
// Each wheel carries its share of the body's weight, and its spring and damper act as a soft constraint
// (solved implicitly, so any stiffness is stable at the fixed step) that can push but never pull. The tyre
// then adds the motor's drive and a few passes of sideways grip and braking, each within its friction limit.
class WheelSolver {
public:
    WheelSolver(BulletWorld& bullet, const CollisionFilter& filter);

    void solve(BodyProxy& body, const std::vector<WheelCollider*>& wheels, float step);
    // A wheel with no rigid body only looks for the ground.
    void probe(WheelCollider& wheel);

private:
    struct Contact {
        WheelCollider* wheel = nullptr;
        btVector3 top, up, forward, side;
        float radius = 0.0f;
        float travel = 0.0f;
        bool grounded = false;
        float distance = 0.0f;
        btVector3 point, normal;
        btRigidBody* ground = nullptr;
        Collider* groundCollider = nullptr;
        float sprungMass = 0.0f;
        float weightImpulse = 0.0f;
        float springImpulse = 0.0f;
        float load = 0.0f;
        float forwardLimit = 0.0f;
        float sideLimit = 0.0f;
        float brakeLimit = 0.0f;
        float driveImpulse = 0.0f;
        float sideImpulse = 0.0f;
        float brakeImpulse = 0.0f;
        float forwardSpeed = 0.0f;
        float sideSpeed = 0.0f;
    };

    Contact cast(WheelCollider& wheel, const BodyProxy* body) const;
    static void actOn(btRigidBody& body, std::vector<Contact>& contacts, float step);
    static void shareWeight(std::vector<Contact>& contacts, const btRigidBody& body);
    static void carryWeight(Contact& c, btRigidBody& body, float step);
    static void spring(Contact& c, btRigidBody& body, float step);
    static void prepareTyre(Contact& c, const btRigidBody& body);
    static void limitGrip(Contact& c, float step);
    static void drive(Contact& c, btRigidBody& body, float step);
    static void gripSideways(Contact& c, btRigidBody& body, float step);
    static void brake(Contact& c, btRigidBody& body, float step);
    static void finish(Contact& c, float step);

    BulletWorld& bullet_;
    const CollisionFilter& filter_;
};
