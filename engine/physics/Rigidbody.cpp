/*
 * Keeps a rigid body's settings and gathers what scripts ask of it between physics steps. Setters
 * store the value here and then mark the proxy, if there is one, so that the world picks the
 * change up at its next sync. Forces, torques, kinematic moves and sleep or wake requests change
 * nothing at once: they collect in `inputs_` until the world applies them. Velocity reads prefer
 * the proxy, which holds the simulated state, and fall back to the stored fields while no proxy
 * exists.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/PhysicsWorld.h"

void Rigidbody::reflect(Reflect<Rigidbody>& r) {
    r.field("mass", &Rigidbody::mass_)
        .field("drag", &Rigidbody::drag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("isKinematic", &Rigidbody::isKinematic_)
        .field("detectCollisions", &Rigidbody::detectCollisions_)
        .field("interpolation", &Rigidbody::interpolation_)
        .field("constraints", &Rigidbody::constraints_)
        .field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_)
        .method("WakeUp", &Rigidbody::wakeUp)
        .method("Sleep", &Rigidbody::sleep);
}
STUNTLINE_COMPONENT(Rigidbody);

void Rigidbody::engineEnable() { Runtime::current().module<PhysicsWorld>().addBody(*this); }

// Looks the world up with a null check, unlike enabling, because a body can be disabled when the
// runtime has no physics module; there is then nothing to leave.
void Rigidbody::engineDisable() {
    if (auto* world = Runtime::current().findModule<PhysicsWorld>()) world->removeBody(*this);
}

// For values the existing body can take over as it stands. Without a proxy there is nothing to
// mark, and the field alone carries the value.
void Rigidbody::propertiesChanged() {
    if (proxy_) proxy_->markPropertiesDirty();
}

// For changes that need the body rebuilt, a heavier step than `propertiesChanged`.
void Rigidbody::structureChanged() {
    if (proxy_) proxy_->markDirty();
}

void Rigidbody::setMass(float mass) {
    mass_ = mass;
    propertiesChanged();
}

void Rigidbody::setDrag(float drag) {
    drag_ = drag;
    propertiesChanged();
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = drag;
    propertiesChanged();
}

// An explicitly set centre wins over the one the proxy reports; with neither, the object's origin
// stands in.
Vector3 Rigidbody::centerOfMass() const {
    if (centerOfMass_) return *centerOfMass_;
    return proxy_ ? proxy_->centerOfMass() : Vector3(0.0f);
}

void Rigidbody::setCenterOfMass(const Vector3& local) {
    centerOfMass_ = local;
    structureChanged();
}

void Rigidbody::resetCenterOfMass() {
    centerOfMass_.reset();
    structureChanged();
}

// Applies rotation and position but no scale, since the centre is in unscaled space: a centre of
// (0, 1, 0) lies 1 unit from the origin even on an object scaled by 2.
Vector3 Rigidbody::worldCenterOfMass() const {
    return transform().position() + transform().rotation() * centerOfMass();
}

Vector3 Rigidbody::velocity() const { return proxy_ ? proxy_->velocity() : velocity_; }

// Writes both copies: the field answers `velocity()` while there is no proxy, the proxy
// afterwards.
void Rigidbody::setVelocity(const Vector3& velocity) {
    velocity_ = velocity;
    if (proxy_) proxy_->setVelocity(velocity);
}

Vector3 Rigidbody::angularVelocity() const { return proxy_ ? proxy_->angularVelocity() : angularVelocity_; }

void Rigidbody::setAngularVelocity(const Vector3& velocity) {
    angularVelocity_ = velocity;
    if (proxy_) proxy_->setAngularVelocity(velocity);
}

// Linear velocity plus spin times arm. Spinning at (0, 2, 0), a point 1 unit along +X from the
// centre of mass gains (0, 0, -2).
Vector3 Rigidbody::getPointVelocity(const Vector3& worldPoint) const {
    return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::setIsKinematic(bool kinematic) {
    // Setting the same value again must not cost a rebuild.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    structureChanged();
}

void Rigidbody::setUseGravity(bool use) {
    useGravity_ = use;
    propertiesChanged();
}

void Rigidbody::setDetectCollisions(bool detect) {
    if (detectCollisions_ == detect) return;
    detectCollisions_ = detect;
    structureChanged();
}

void Rigidbody::setConstraints(int constraints) {
    constraints_ = constraints;
    propertiesChanged();
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::setPosition(const Vector3& position) { transform().setPosition(position); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::setRotation(const Quaternion& rotation) { transform().setRotation(rotation); }
// Only records the target, so the last call before a step wins.
void Rigidbody::movePosition(const Vector3& position) { inputs_.movePosition = position; }
void Rigidbody::moveRotation(const Quaternion& rotation) { inputs_.moveRotation = glm::normalize(rotation); }

// Folds four modes into two sums by multiplying the mass-independent ones by mass: at mass 2, an
// Acceleration of 9 adds a force of 18. The mass is read at the call, so a later `setMass` does
// not rescale what is already queued.
void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: inputs_.force += force; break;
        case ForceMode::Acceleration: inputs_.force += force * mass_; break;
        case ForceMode::Impulse: inputs_.impulse += force; break;
        case ForceMode::VelocityChange: inputs_.impulse += force * mass_; break;
    }
}

void Rigidbody::addRelativeForce(const Vector3& localForce, ForceMode mode) {
    addForce(transform().rotation() * localForce, mode);
}

void Rigidbody::addForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    // The mass-scaled modes become their plain forms so that the torque below is a real one.
    const bool scaled = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const Vector3 f = scaled ? force * mass_ : force;
    const ForceMode plain = mode == ForceMode::Acceleration     ? ForceMode::Force
                            : mode == ForceMode::VelocityChange ? ForceMode::Impulse
                                                                : mode;
    addForce(f, plain);
    // The arm starts at the centre of mass, so a push straight through it adds no torque. A force
    // of (0, 0, 10) applied 1 unit along +X adds (0, -10, 0).
    addTorque(glm::cross(worldPoint - worldCenterOfMass(), f), plain);
}

// The mass-independent modes cannot be scaled by a single number as in `addForce`, since inertia
// differs by axis; they are summed as a change of angular velocity instead. Acceleration is
// multiplied by the fixed step: 5 over 0.02 s adds 0.1 rad/s.
void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: inputs_.torque += torque; break;
        case ForceMode::Acceleration: inputs_.angularVelocityChange += torque * Time::fixedDeltaTime(); break;
        case ForceMode::Impulse: inputs_.torqueImpulse += torque; break;
        case ForceMode::VelocityChange: inputs_.angularVelocityChange += torque; break;
    }
}

void Rigidbody::addRelativeTorque(const Vector3& localTorque, ForceMode mode) {
    addTorque(transform().rotation() * localTorque, mode);
}

// Acts on the centre of mass alone, so it adds no torque. Strength fades linearly with the true
// distance: force 100, radius 10 and distance 4 give 60. `upwardsModifier` bends the direction
// without altering the strength.
void Rigidbody::addExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 centre = worldCenterOfMass();
    const float distance = glm::length(centre - position);
    if (radius > 0.0f && distance > radius) return;
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    Vector3 direction = centre - (position - Vector3(0.0f, upwardsModifier, 0.0f));
    // A centre right at the aiming point gives no direction, and normalizing a zero vector would
    // yield NaN.
    if (glm::length(direction) < 1e-6f) direction = Vectors::up;
    addForce(glm::normalize(direction) * (force * falloff), mode);
}

// Reports the simulated state, so a `sleep()` or `wakeUp()` request does not show here until the
// world has applied it. A body without a proxy counts as awake.
bool Rigidbody::isSleeping() const { return proxy_ && proxy_->isSleeping(); }
void Rigidbody::sleep() { inputs_.sleep = true; }
void Rigidbody::wakeUp() { inputs_.wake = true; }
