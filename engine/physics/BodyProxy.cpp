/*
 * Keeps a Bullet rigid body in step with a Rigidbody and its Transform. Collider changes mark the
 * proxy dirty, and rebuild then gathers the colliders into one compound shape and puts the body
 * into the world. Around each physics step, beforeStep brings script moves and forces in, and
 * afterStep writes the simulated pose back to the Transform. Bullet places a body at its centre of
 * mass, so poses pass through comFrame and objectPose on their way in and out. The last written
 * pose is remembered to tell a script's move from the simulation's own.
 */
#include "engine/physics/BodyProxy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float fixedStep = 0.02f;
constexpr float defaultFriction = 0.6f;
// Floor for the mass of a dynamic body, because Bullet treats a mass of 0 as static.
constexpr float lightest = 1e-4f;
// Bullet's defaults (0.8 m/s) would put slow bodies to sleep.
constexpr float sleepLinear = 0.1f;
constexpr float sleepAngular = 0.1f;

// The engine the game was made on scales velocity by (1 - drag * dt) each step; Bullet by (1 - d)^dt.
float bulletDamping(float drag) {
    // With drag 1, keep is 0.98 and the result 1 - 0.98^50, about 0.64; Bullet's (1 - 0.64)^0.02
    // then gives 0.98 for the step again. Drag of 50 or more stops the body within one step.
    const float keep = std::max(0.0f, 1.0f - drag * fixedStep);
    return std::clamp(1.0f - std::pow(keep, 1.0f / fixedStep), 0.0f, 1.0f);
}

bool hasBit(int bits, int bit) { return (bits & bit) != 0; }

// The diagonal of R diag(d) R^T.
btVector3 rotatedDiagonal(const btMatrix3x3& r, const btVector3& d) {
    btVector3 out;
    for (int j = 0; j < 3; ++j) {
        // After a quarter turn about Z, row 0 is (0, -1, 0), so moments (1, 2, 3) come out as (2,
        // 1, 3).
        const btVector3 row = r.getRow(j);
        out[j] = row.x() * row.x() * d.x() + row.y() * row.y() * d.y() + row.z() * row.z() * d.z();
    }
    return out;
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& owner, BulletWorld& bullet, std::uint64_t& changes)
    : owner_(owner), bullet_(bullet), changes_(changes), empty_(std::make_unique<btEmptyShape>()) {
    ++changes_;
    // The body starts with the empty shape and outside the world; rebuild gives it its colliders
    // and adds it.
    btRigidBody::btRigidBodyConstructionInfo info(owner.mass_, nullptr, empty_.get());
    info.m_friction = defaultFriction;
    body_ = std::make_unique<btRigidBody>(info);
    // ofObject checks this tag before it casts the user pointer, as other collision objects may
    // keep something else there.
    body_->setUserIndex(objectTag);
    body_->setUserPointer(this);
    body_->setSleepingThresholds(sleepLinear, sleepAngular);
    body_->setWorldTransform(comFrame(poseOf(owner.transform())));
    body_->setLinearVelocity(toBullet(owner.velocity_));
    body_->setAngularVelocity(toBullet(owner.angularVelocity_));
}

// The world holds a plain pointer to the body, so the body must leave before it is destroyed.
BodyProxy::~BodyProxy() { leaveWorld(); }

BodyProxy* BodyProxy::ofObject(const btCollisionObject* object) {
    return object && object->getUserIndex() == objectTag ? static_cast<BodyProxy*>(object->getUserPointer()) : nullptr;
}

// Counts ancestors: 0 for a root object, 2 for a child of its child.
int BodyProxy::depth() const {
    int d = 0;
    for (const Transform* t = owner_.transform().parent(); t; t = t->parent()) ++d;
    return d;
}

void BodyProxy::addChild(ColliderProxy& child) {
    children_.push_back(&child);
    markDirty();
}

void BodyProxy::removeChild(ColliderProxy& child) {
    // Out of the world at once: its manifolds must not outlive the child's shape.
    leaveWorld();
    // The compound keeps a plain pointer to the shape until the next rebuild, so it has to let go
    // of it now.
    if (compound_) compound_->removeChildShape(&child.shape());
    std::erase(children_, &child);
    markDirty();
}

void BodyProxy::childMoved(const ColliderProxy& child) {
    // A rebuild that is due places every child anew, and without a compound there is nothing to
    // move.
    if (dirty_ || !compound_) return;
    const btTransform local = translation(-com_) * child.poseOnBody();
    for (int i = 0; i < compound_->getNumChildShapes(); ++i) {
        if (compound_->getChildShape(i) != &child.shape()) continue;
        if (!samePose(compound_->getChildTransform(i), local)) compound_->updateChildTransform(i, local);
        return;
    }
}

// The order matters: the centre of mass places the children, the compound feeds the inertia, and
// the mass properties must be set before addRigidBody, which would otherwise give the body the
// world's gravity.
void BodyProxy::rebuild() {
    leaveWorld();
    const btTransform pose = poseOf(owner_.transform());
    chooseCenterOfMass();
    fillCompound();
    // fillCompound has destroyed the compound the body pointed at, so the new shape goes in before
    // anything reads it.
    body_->setCollisionShape(compound_ ? static_cast<btCollisionShape*>(compound_.get()) : empty_.get());
    body_->setWorldTransform(comFrame(pose));
    body_->setInterpolationWorldTransform(comFrame(pose));
    applyMassProperties();
    bullet_.dynamics().addRigidBody(body_.get());
    inWorld_ = true;
    // The body now matches the Transform; without this, the next pullPose could take an old
    // difference for a script's move.
    remember();
    dirty_ = false;
    propertiesDirty_ = false;
    ++generation_;
}

void BodyProxy::leaveWorld() {
    if (!inWorld_) return;
    // Neighbours are woken before the removal, which drops the contacts with them; a sleeping body
    // resting on this one would otherwise stay where it is.
    bullet_.wakeTouching(*body_);
    bullet_.dynamics().removeRigidBody(body_.get());
    inWorld_ = false;
}

void BodyProxy::chooseCenterOfMass() {
    if (owner_.centerOfMass_) {
        com_ = toBullet(*owner_.centerOfMass_);
        return;
    }
    // Averages the collider origins by volume: volumes 1 at x = 0 and 3 at x = 4 give x = 12 / 4 =
    // 3. An explicit centre takes precedence, and with no volume the object's origin is used.
    btVector3 sum(0, 0, 0);
    float volume = 0.0f;
    for (const ColliderProxy* c : children_) {
        const float v = c->bulletShape().volume();
        sum += c->poseOnBody().getOrigin() * v;
        volume += v;
    }
    com_ = volume > 0.0f ? sum / volume : btVector3(0, 0, 0);
}

void BodyProxy::fillCompound() {
    compound_.reset();
    if (children_.empty()) return;
    compound_ = std::make_unique<btCompoundShape>();
    // Shifted by -com_ because the compound's origin is the centre of mass, not the object's
    // origin.
    for (ColliderProxy* c : children_) compound_->addChildShape(translation(-com_) * c->poseOnBody(), &c->shape());
}

btVector3 BodyProxy::inertia() const {
    const float mass = std::max(owner_.mass_, lightest);
    float volume = 0.0f;
    for (const ColliderProxy* c : children_) volume += c->bulletShape().volume();
    // With no volume to share the mass by, the body turns like a solid cube with sides of 1, whose
    // moments are mass / 6.
    if (!compound_ || volume <= 0.0f) return btVector3(1, 1, 1) * (mass / 6.0f);
    // Each child's share by volume, turned into the body's axes and moved to the centre of mass; the
    // products of inertia are dropped so that the principal axes stay the body's own.
    btVector3 total(0, 0, 0);
    for (int i = 0; i < compound_->getNumChildShapes(); ++i) {
        const ColliderProxy* c = ColliderProxy::ofShape(compound_->getChildShape(i));
        // A mass of 10 over volumes 1 and 3 is split into 2.5 and 7.5.
        const float m = mass * c->bulletShape().volume() / volume;
        const btTransform& t = compound_->getChildTransform(i);
        const btVector3 d = t.getOrigin();
        // The second term is the parallel axis theorem: a mass of 2 at (3, 0, 0) adds nothing
        // about X and 2 * 9 = 18 about both Y and Z.
        total += rotatedDiagonal(t.getBasis(), childInertia(*c, m)) + (btVector3(1, 1, 1) * d.length2() - d * d) * m;
    }
    return total;
}

btVector3 BodyProxy::childInertia(const ColliderProxy& child, float mass) {
    btVector3 inertia(0, 0, 0);
    if (!child.bulletShape().isMesh()) {
        child.shape().calculateLocalInertia(mass, inertia);
        return inertia;
    }
    // Bullet has no inertia for triangle meshes: use their box.
    btVector3 min, max;
    // Measured in the child's own axes, since inertia() applies the child's rotation afterwards.
    child.shape().getAabb(btTransform::getIdentity(), min, max);
    const btVector3 e = max - min;
    // Solid box formula: sides (1, 2, 3) and mass 12 give (13, 10, 5).
    return btVector3(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(), e.x() * e.x() + e.y() * e.y()) *
           (mass / 12.0f);
}

// Applies changed settings to the body in place, without the cost of a rebuild, which clears the
// same flag.
void BodyProxy::refreshProperties() {
    if (!propertiesDirty_) return;
    propertiesDirty_ = false;
    applyMassProperties();
}

void BodyProxy::applyMassProperties() {
    const int frozen = owner_.constraints_;
    if (owner_.isKinematic_)
        makeKinematic();
    else
        makeDynamic();
    body_->setLinearFactor(btVector3(hasBit(frozen, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                     hasBit(frozen, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                     hasBit(frozen, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
    // Gravity is ours to set each step; gyroscopic terms fight frozen axes.
    body_->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body_->setDamping(bulletDamping(owner_.drag_), bulletDamping(owner_.angularDrag_));
    // Must follow the mass and inverse inertia set above, from which the world-space tensor is
    // computed.
    body_->updateInertiaTensor();
    // The linear factor holds back new pushes only, so speed already present along a newly frozen
    // axis is removed here, and spin likewise below.
    body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
    body_->setAngularVelocity(freeRotationAxes(body_->getAngularVelocity()));
}

void BodyProxy::makeKinematic() {
    // A mass of 0 makes Bullet flag the body as static, so that flag is cleared afterwards and
    // only the kinematic one remains.
    body_->setMassProps(0.0f, btVector3(0, 0, 0));
    const int flags = body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags & ~btCollisionObject::CF_STATIC_OBJECT);
    body_->forceActivationState(DISABLE_DEACTIVATION);
}

void BodyProxy::makeDynamic() {
    const int frozen = owner_.constraints_;
    const btVector3 i = inertia();
    // Also resets the inverse inertia on all axes, so the frozen ones have to be zeroed after this
    // call.
    body_->setMassProps(std::max(owner_.mass_, lightest), i);
    // Rotations freeze about the body's own axes: no inverse inertia there.
    body_->setInvInertiaDiagLocal(
        btVector3(hasBit(frozen, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f / i.x(),
                  hasBit(frozen, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f / i.y(),
                  hasBit(frozen, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f / i.z()));
    body_->setCollisionFlags(body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Forced, because a plain state change is ignored while DISABLE_DEACTIVATION is left over from
    // makeKinematic.
    body_->forceActivationState(ACTIVE_TAG);
    body_->activate(true);
}

btVector3 BodyProxy::freeRotationAxes(const btVector3& worldVector) const {
    const btMatrix3x3& r = body_->getWorldTransform().getBasis();
    // The transpose of a rotation is its inverse. For a body turned 90 degrees about Z with X
    // frozen, world spin about Y is local X spin and is removed.
    btVector3 local = r.transpose() * worldVector;
    const int frozen = owner_.constraints_;
    if (hasBit(frozen, RigidbodyConstraints::FreezeRotationX)) local.setX(0);
    if (hasBit(frozen, RigidbodyConstraints::FreezeRotationY)) local.setY(0);
    if (hasBit(frozen, RigidbodyConstraints::FreezeRotationZ)) local.setZ(0);
    return r * local;
}

// Undoes comFrame: with com_ at (0, 1, 0), an unrotated object at (5, 0, 0) has its body at (5, 1,
// 0).
btTransform BodyProxy::objectPose() const { return body_->getWorldTransform() * translation(-com_); }
btTransform BodyProxy::comFrame(const btTransform& objectPose) const { return objectPose * translation(com_); }

// The pose comes first, because frozen axes are worked out from the body's current rotation; the
// spin limit follows the inputs so that it covers the impulses just added.
void BodyProxy::beforeStep() {
    pullPose();
    applyInputs();
    if (!owner_.isKinematic_) clampSpin();
    const bool gravity = owner_.useGravity_ && !owner_.isKinematic_;
    body_->setGravity(gravity ? toBullet(Physics::gravity()) : btVector3(0, 0, 0));
    preStepVelocity_ = body_->getLinearVelocity();
}

void BodyProxy::pullPose() {
    Rigidbody::Inputs& in = owner_.inputs_;
    const Transform& t = owner_.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    movedByScript_ = in.movePosition || in.moveRotation;
    // A move that sets only position or only rotation takes the other from the Transform.
    const Vector3 targetPosition = in.movePosition.value_or(position);
    const Quaternion targetRotation = in.moveRotation.value_or(rotation);
    in.movePosition.reset();
    in.moveRotation.reset();
    if (owner_.isKinematic_) {
        // Bullet derives the kinematic velocity from the move, so the body pushes what it meets.
        body_->setWorldTransform(comFrame(toBullet(targetPosition, targetRotation)));
    } else if (movedByScript_ || position != writtenPosition_ || rotation != writtenRotation_) {
        teleport(toBullet(targetPosition, targetRotation));
    }
}

void BodyProxy::teleport(const btTransform& objectPose) {
    body_->setWorldTransform(comFrame(objectPose));
    body_->setInterpolationWorldTransform(comFrame(objectPose));
    body_->activate(true);
    // Makes afterStep write the pose back even if the body is no longer active by then.
    movedByScript_ = true;
}

void BodyProxy::applyInputs() {
    Rigidbody::Inputs& in = owner_.inputs_;
    if (!owner_.isKinematic_) {
        const btVector3 spin = freeRotationAxes(toBullet(in.angularVelocityChange));
        const bool pushed = in.force != Vector3(0.0f) || in.torque != Vector3(0.0f) || in.impulse != Vector3(0.0f) ||
                            in.torqueImpulse != Vector3(0.0f) || !spin.isZero();
        // Bullet's apply calls do not wake a sleeping body, so it is woken before them.
        if (pushed) body_->activate(true);
        body_->applyCentralForce(toBullet(in.force));
        body_->applyTorque(toBullet(in.torque));
        body_->applyCentralImpulse(toBullet(in.impulse));
        body_->applyTorqueImpulse(toBullet(in.torqueImpulse));
        body_->setAngularVelocity(body_->getAngularVelocity() + spin);
        // Sleep comes after the pushes and before wake, so a body asked to do both in one step
        // stays awake.
        if (in.sleep) body_->setActivationState(ISLAND_SLEEPING);
        if (in.wake) body_->activate(true);
    }
    in = {};
}

void BodyProxy::afterStep() {
    if (!inWorld_) return;
    // Kinematic bodies follow their transform unless a move was asked; sleeping ones have not moved.
    const bool moved = owner_.isKinematic_ ? movedByScript_ : movedByScript_ || body_->isActive();
    if (!moved) return;
    const btTransform pose = objectPose();
    owner_.transform().setPositionAndRotation(toEngine(pose.getOrigin()), toEngine(pose.getRotation()));
    // Without this, the next pullPose would mistake the simulation's own movement for a script's
    // and teleport the body.
    remember();
}

void BodyProxy::clampSpin() {
    const btVector3 w = body_->getAngularVelocity();
    const float limit = owner_.maxAngularVelocity_;
    // Scales the vector and keeps its axis: (3, 0, 4) has length 5, so a limit of 2.5 gives (1.5,
    // 0, 2). Zero spin never passes the test, so there is no division by zero.
    if (w.length2() > limit * limit) body_->setAngularVelocity(w * (limit / w.length()));
}

// Reads the pose back from the Transform instead of keeping the one it was given, so rounding on
// the way cannot upset the exact comparison in pullPose.
void BodyProxy::remember() {
    writtenPosition_ = owner_.transform().position();
    writtenRotation_ = owner_.transform().rotation();
}

// A body outside the world does not count as sleeping, nor does a kinematic one, whose
// deactivation is disabled.
bool BodyProxy::isSleeping() const { return inWorld_ && !body_->isActive(); }

Vector3 BodyProxy::velocity() const { return toEngine(body_->getLinearVelocity()); }

void BodyProxy::setVelocity(const Vector3& velocity) {
    // Components along frozen axes are dropped, as applyMassProperties does.
    body_->setLinearVelocity(toBullet(velocity) * body_->getLinearFactor());
    body_->activate(true);
}

Vector3 BodyProxy::angularVelocity() const { return toEngine(body_->getAngularVelocity()); }

void BodyProxy::setAngularVelocity(const Vector3& velocity) {
    // Frozen axes are the body's own, so the world-space spin is filtered through its rotation.
    body_->setAngularVelocity(freeRotationAxes(toBullet(velocity)));
    body_->activate(true);
}
