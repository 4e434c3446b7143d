/*
 * Each step, a ray per wheel finds the ground, and the result goes into a Contact that lives for
 * one solve call. Impulses then go to the body, and to the ground when that can move, in a fixed
 * order: weight first, then repeated passes of spring, sideways grip and brake, and the motor
 * last. Finally finish copies the outcome to the WheelCollider. The slip stored there sets the
 * friction limits of the next step, so grip lags slip by one step.
 */
#include "engine/physics/WheelSolver.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int passes = 8;

// Bullet wants the point as an offset from the centre of mass, in world axes.
btVector3 velocityAt(const btRigidBody& body, const btVector3& point) {
    return body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
}

// The contact point's velocity over the ground at the end of the step, gravity included.
btVector3 predictedVelocity(const btRigidBody& body, const btRigidBody* ground, const btVector3& point, float step) {
    // The linear factor drops gravity along frozen axes, where it cannot speed the body up.
    btVector3 v = velocityAt(body, point) + body.getGravity() * body.getLinearFactor() * step;
    if (ground) v -= velocityAt(*ground, point) + ground->getGravity() * ground->getLinearFactor() * step;
    return v;
}

// Equal and opposite impulses, so a loose object under a wheel is pressed down as the vehicle is
// held up. A null ground takes nothing.
void push(btRigidBody& body, btRigidBody* ground, const btVector3& point, const btVector3& impulse) {
    body.applyImpulse(impulse, point - body.getCenterOfMassPosition());
    if (ground) ground->applyImpulse(-impulse, point - ground->getCenterOfMassPosition());
}

// 1 / effective mass of the body at `point` along `dir`, for impulses that respect the frozen axes.
float denominator(const btRigidBody& body, const btVector3& point, const btVector3& dir) {
    // A body of infinite mass adds nothing to the sum of both sides, so callers check that sum for
    // 0 before dividing.
    if (body.getInvMass() == 0.0f) return 0.0f;
    const btVector3 r = point - body.getCenterOfMassPosition();
    const btVector3 d = dir * body.getLinearFactor();
    // The first term is the linear response, the second the turning one. For a free 1000 kg body
    // pushed straight through its centre of mass, r x d is 0 and the result is 0.001: an impulse
    // of 1000 changes the speed by 1.
    return body.getInvMass() * d.dot(dir) + dir.dot((body.getInvInertiaTensorWorld() * r.cross(d)).cross(r));
}

// Up to the extremum slip this returns the full peak value, not a rising curve, so a wheel with no
// slip can already hold the body in place.
float grip(const WheelFrictionCurve& curve, float slip) {
    const float s = std::abs(slip);
    return curve.stiffness * (s <= curve.extremumSlip ? curve.extremumValue : curve.evaluate(s));
}

}  // namespace

WheelSolver::WheelSolver(BulletWorld& bullet, const CollisionFilter& filter) : bullet_(bullet), filter_(filter) {}

void WheelSolver::solve(BodyProxy& body, const std::vector<WheelCollider*>& wheels, float step) {
    std::vector<Contact> contacts;
    // All rays are cast before the first impulse, so the wheels see the same pose.
    for (WheelCollider* w : wheels) contacts.push_back(cast(*w, &body));
    // A kinematic body, or one outside the world, takes no forces, yet its wheels still get their
    // ground contact from finish.
    if (body.isInWorld() && !body.owner().isKinematic()) actOn(body.body(), contacts, step);
    for (Contact& c : contacts) finish(c, step);
}

void WheelSolver::actOn(btRigidBody& body, std::vector<Contact>& contacts, float step) {
    // A body on wheels stays awake: its tyres act every step.
    body.activate(true);
    shareWeight(contacts, body);
    for (Contact& c : contacts) {
        if (!c.grounded) continue;
        carryWeight(c, body, step);
        prepareTyre(c, body);
    }
    // Gauss-Seidel over all the wheels' rows, so that suspension and grip settle together.
    for (int pass = 0; pass < passes; ++pass) {
        for (Contact& c : contacts) {
            if (!c.grounded) continue;
            // The spring goes first because limitGrip turns its fresh impulse into the load that
            // bounds the two grip rows below. If the load falls in a later pass, their clamps take
            // the excess back.
            spring(c, body, step);
            limitGrip(c, step);
            gripSideways(c, body, step);
            brake(c, body, step);
        }
    }
    for (Contact& c : contacts) {
        if (!c.grounded) continue;
        // The motor stays out of the passes, where the brake row would cancel it as unwanted
        // forward speed.
        drive(c, body, step);
        // Replaces the speed measured before the passes, so that finish derives spin and slip from
        // the end of the step. sideSpeed keeps its earlier value, since the grip has by now
        // removed much of the slide.
        c.forwardSpeed = predictedVelocity(body, c.ground, c.point, step).dot(c.forward);
    }
}

void WheelSolver::probe(WheelCollider& wheel) {
    Contact c = cast(wheel, nullptr);
    // A step of 0 does not advance the spin angle, and a wheel in the air keeps its angular
    // velocity.
    finish(c, 0.0f);
}

WheelSolver::Contact WheelSolver::cast(WheelCollider& wheel, const BodyProxy* body) const {
    Contact c;
    c.wheel = &wheel;
    const Transform& t = wheel.transform();
    // The world Y scale sizes both radius and travel; abs covers mirrored objects.
    const float scale = std::abs(t.lossyScale().y);
    // The lower bound keeps later divisions by the radius finite.
    c.radius = std::max(wheel.radius_ * scale, 1e-3f);
    c.travel = std::max(wheel.suspensionDistance_ * scale, 0.0f);
    const Quaternion rotation = t.rotation();
    const Vector3 up = rotation * Vectors::up;
    const Vector3 forward = Rotation::angleAxis(wheel.steerAngle_, up) * (rotation * Vectors::forward);
    c.top = toBullet(t.transformPoint(wheel.center_));
    c.up = toBullet(up);
    c.forward = toBullet(forward);
    c.side = c.up.cross(c.forward);
    const float length = c.travel + c.radius;
    // The ray runs from the top of the suspension to the tyre's lowest point at full extension.
    // Triggers, the vehicle's own colliders and filtered pairs do not count as ground.
    const auto hits = bullet_.castRay(
        c.top, c.top - c.up * length,
        [&](const ColliderProxy& hit) {
            return !hit.isTrigger() && (!body || hit.body() != body) && filter_.collidersMayTouch(wheel, hit.owner());
        },
        false);
    if (hits.empty()) return c;
    const RayContact& hit = hits.front();
    c.grounded = true;
    // With radius 0.35 and travel 0.2 the ray is 0.55 long. A hit at fraction 0.8 gives distance
    // 0.44, hence an extension of 0.09 and a compression of 0.11.
    c.distance = hit.fraction * length;
    c.point = hit.point;
    c.normal = hit.normal;
    c.groundCollider = &hit.collider->owner();
    // Ground that cannot be pushed stays null, and the later steps then treat it as standing
    // still.
    if (BodyProxy* ground = hit.collider->body(); ground && ground->body().getInvMass() > 0.0f)
        c.ground = &ground->body();
    return c;
}

void WheelSolver::shareWeight(std::vector<Contact>& contacts, const btRigidBody& body) {
    const float mass = body.getInvMass() > 0.0f ? 1.0f / body.getInvMass() : 0.0f;
    // Equal shares by default, counting wheels in the air too.
    for (Contact& c : contacts) c.sprungMass = mass / static_cast<float>(contacts.size());
    if (contacts.size() != 2) return;
    // Two wheels share the weight by lever arms about the centre of mass.
    const btVector3 axis = contacts[1].top - contacts[0].top;
    // Wheels at the same spot have no lever arm to divide by and keep equal shares.
    if (axis.length2() < 1e-6f) return;
    // t is how far along the line from wheel 0 to wheel 1 the centre of mass lies. For 200 kg,
    // wheels 1.5 apart and the centre 0.6 from wheel 0, t is 0.4: wheel 0 carries 120 and wheel 1
    // carries 80. The clamp leaves each at least a tenth.
    const float t =
        std::clamp((body.getCenterOfMassPosition() - contacts[0].top).dot(axis) / axis.length2(), 0.1f, 0.9f);
    contacts[0].sprungMass = mass * (1.0f - t);
    contacts[1].sprungMass = mass * t;
}

void WheelSolver::carryWeight(Contact& c, btRigidBody& body, float step) {
    // Gravity's pull against the suspension axis over one step: 250 kg upright at 9.81 and a step
    // of 0.02 gives 49.05. A wheel turned upside down carries nothing.
    c.weightImpulse = c.sprungMass * std::max(0.0f, -body.getGravity().dot(c.up)) * step;
    push(body, c.ground, c.point, c.up * c.weightImpulse);
}

// Adds to the weight already carried, so at the rest compression and with no vertical motion the
// spring has nothing to correct. Each pass computes a correction to the accumulated impulse from
// the current velocities.
void WheelSolver::spring(Contact& c, btRigidBody& body, float step) {
    const JointSpring& s = c.wheel->suspensionSpring_;
    const float softness = std::max(s.damper, 0.0f) + step * std::max(s.spring, 0.0f);
    const float d = denominator(body, c.point, c.up) + (c.ground ? denominator(*c.ground, c.point, c.up) : 0.0f);
    // With neither spring nor damper, gamma would divide by zero; the wheel then just carries its
    // weight.
    if (softness <= 0.0f || d <= 0.0f) return;
    const float compression = std::clamp(c.travel + c.radius - c.distance, 0.0f, c.travel);
    const float rest = std::clamp(s.targetPosition, 0.0f, 1.0f) * c.travel;
    const btVector3 relative = predictedVelocity(body, c.ground, c.point, step);
    // The soft-constraint form of spring and damper: gamma softens, beta feeds back the compression error.
    const float gamma = 1.0f / (step * softness);
    const float beta = step * std::max(s.spring, 0.0f) / softness;
    // Negative when squeezed beyond rest, which makes lambda push up. With spring 35000, damper
    // 4500 and step 0.02, beta is 700 / 5200, about 0.135; 0.04 too much compression then asks for
    // about 0.27 of upward speed.
    const float error = rest - compression;
    const float lambda = -(relative.dot(c.up) + beta / step * error + gamma * c.springImpulse) / (d + gamma);
    const float before = c.springImpulse;
    // The suspension pushes but never pulls the body down.
    c.springImpulse = std::max(before + lambda, -c.weightImpulse);
    // Earlier passes already act on the body, so just the change is applied.
    push(body, c.ground, c.point, c.up * (c.springImpulse - before));
}

void WheelSolver::prepareTyre(Contact& c, const btRigidBody& body) {
    // Removing the part along the normal lays the rolling direction on the ground, so drive and
    // brake do not lift the body on a slope.
    btVector3 forward = c.forward - c.normal * c.forward.dot(c.normal);
    if (forward.fuzzyZero()) forward = c.forward;
    c.forward = forward.normalized();
    c.side = c.normal.cross(c.forward).normalized();
    btVector3 relative = velocityAt(body, c.point);
    if (c.ground) relative -= velocityAt(*c.ground, c.point);
    c.forwardSpeed = relative.dot(c.forward);
    c.sideSpeed = relative.dot(c.side);
}

void WheelSolver::limitGrip(Contact& c, float step) {
    const WheelCollider& w = *c.wheel;
    c.load = (c.weightImpulse + c.springImpulse) / step;
    // Limits are impulses: grip times load times step. Forward and sideways limits are separate,
    // so using one does not shrink the other.
    c.forwardLimit = grip(w.forwardFriction_, w.hit_.forwardSlip) * c.load * step;
    c.sideLimit = grip(w.sidewaysFriction_, w.hit_.sidewaysSlip) * c.load * step;
    // With a load of 3000, grip 1 and step 0.02 the forward limit is 60. Brake torque 1400 at
    // radius 0.35 asks for 80 and is cut to 60, which finish reads as a locked wheel.
    c.brakeLimit = std::min(std::max(w.brakeTorque_, 0.0f) / c.radius * step, c.forwardLimit);
}

void WheelSolver::drive(Contact& c, btRigidBody& body, float step) {
    // The motor gets the forward grip the brake left over: with a limit of 60 and 40 used in
    // braking, 20 remains in either direction.
    const float room = std::max(0.0f, c.forwardLimit - std::abs(c.brakeImpulse));
    c.driveImpulse = std::clamp(c.wheel->motorTorque_ / c.radius * step, -room, room);
    push(body, c.ground, c.point, c.forward * c.driveImpulse);
}

void WheelSolver::gripSideways(Contact& c, btRigidBody& body, float step) {
    const btVector3 predicted = predictedVelocity(body, c.ground, c.point, step);
    const float d = denominator(body, c.point, c.side) + (c.ground ? denominator(*c.ground, c.point, c.side) : 0.0f);
    if (d <= 0.0f) return;
    const float before = c.sideImpulse;
    // The quotient is the impulse that would stop the slide in one go. Clamping the running total,
    // not the change, keeps the sum of all passes within the friction limit.
    c.sideImpulse = std::clamp(before - predicted.dot(c.side) / d, -c.sideLimit, c.sideLimit);
    push(body, c.ground, c.point, c.side * (c.sideImpulse - before));
}

void WheelSolver::brake(Contact& c, btRigidBody& body, float step) {
    if (c.brakeLimit <= 0.0f) return;
    const btVector3 predicted = predictedVelocity(body, c.ground, c.point, step);
    const float d =
        denominator(body, c.point, c.forward) + (c.ground ? denominator(*c.ground, c.point, c.forward) : 0.0f);
    if (d <= 0.0f) return;
    const float before = c.brakeImpulse;
    // The aim is zero forward speed, so the brake can hold a standing vehicle on a slope but does
    // not drive it backwards.
    c.brakeImpulse = std::clamp(before - predicted.dot(c.forward) / d, -c.brakeLimit, c.brakeLimit);
    push(body, c.ground, c.point, c.forward * (c.brakeImpulse - before));
}

void WheelSolver::finish(Contact& c, float step) {
    WheelCollider& w = *c.wheel;
    w.grounded_ = c.grounded;
    w.sprungMass_ = c.sprungMass;
    if (c.grounded) {
        w.extension_ = std::clamp(c.distance - c.radius, 0.0f, c.travel);
        // A brake stronger than the grip locks the wheel; otherwise it rolls with the ground.
        const bool locked = w.brakeTorque_ > 0.0f && c.brakeLimit < w.brakeTorque_ / c.radius * step;
        w.angularVelocity_ = locked ? 0.0f : c.forwardSpeed / c.radius;
        // The floor of 1 keeps slip small near standstill: side speed 0.1 at forward speed 0.2
        // gives 0.1, not 0.5. A locked wheel at forward speed 10 gets a forward slip of -1, a
        // rolling one 0.
        const float speed = std::max(std::abs(c.forwardSpeed), 1.0f);
        w.hit_ = {toEngine(c.point),
                  toEngine(c.normal),
                  toEngine(c.forward),
                  toEngine(c.side),
                  c.load,
                  (w.angularVelocity_ * c.radius - c.forwardSpeed) / speed,
                  c.sideSpeed / speed,
                  c.groundCollider};
    } else {
        w.extension_ = c.travel;
        w.hit_ = {};
        // Off the ground the wheel spins freely as a solid disc, half mass times radius squared,
        // with a floor against division by zero.
        const float inertia = std::max(0.5f * w.mass_ * c.radius * c.radius, 1e-4f);
        float spin = w.angularVelocity_ + w.motorTorque_ / inertia * step;
        const float slowing = (std::max(w.brakeTorque_, 0.0f) + w.wheelDampingRate_ * std::abs(spin)) / inertia * step;
        // Braking stops the spin but cannot reverse it: a spin of 0.5 with a slowing of 0.8 ends
        // at 0.
        spin = std::abs(spin) <= slowing ? 0.0f : spin - std::copysign(slowing, spin);
        w.angularVelocity_ = spin;
    }
    w.spinAngle_ = Mathf::repeat(w.spinAngle_ + w.angularVelocity_ * Mathf::Rad2Deg * step, 360.0f);
}
