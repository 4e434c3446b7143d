/*
 * Mirrors one engine collider into Bullet. attach() bakes the shape and then either adds it to the
 * body's compound, for a solid collider with a body, or gives it a collision object of its own.
 * isStale() and isUnchangedSince() compare what was recorded then with the owner's present state,
 * and follow() carries later moves and layer changes across. shape() and the pose methods need a
 * prior attach(), because they dereference the shape it creates.
 */
#include "engine/physics/ColliderProxy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BodyProxy.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Unity's default material.
constexpr float defaultFriction = 0.6f;

// The pose of `t` in the unscaled frame of its ancestor `top`, from local values only, so that it stays
// exact while the body moves.
btTransform poseBelow(const Transform& t, const Transform& top) {
    Vector3 position{0.0f};
    Quaternion rotation = Vectors::identity;
    // `top` must be `t` itself or one of its ancestors, since the walk ends only there. With both
    // the same, the result is the identity pose.
    for (const Transform* x = &t; x != &top; x = x->parent()) {
        position = x->localPosition() + x->localRotation() * (x->localScale() * position);
        rotation = x->localRotation() * rotation;
    }
    // Only the position takes the scale of `top`: a child at local (1, 0, 0) under a body scaled
    // by 2 lands at (2, 0, 0).
    return toBullet(top.lossyScale() * position, rotation);
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& owner, BulletWorld& bullet, const CollisionFilter& filter)
    : owner_(owner), bullet_(bullet), filter_(filter) {}

ColliderProxy::~ColliderProxy() { detach(); }

ColliderProxy* ColliderProxy::ofShape(const btCollisionShape* shape) {
    return shape ? static_cast<ColliderProxy*>(shape->getUserPointer()) : nullptr;
}

ColliderProxy* ColliderProxy::ofObject(const btCollisionObject* object, int child) {
    if (!object) return nullptr;
    // The tag tells which type the user pointer holds, so it is checked before the cast.
    if (object->getUserIndex() == objectTag) return static_cast<ColliderProxy*>(object->getUserPointer());
    if (object->getUserIndex() != BodyProxy::objectTag || child < 0) return nullptr;
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape || !shape->isCompound()) return nullptr;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    return child < compound->getNumChildShapes() ? ofShape(compound->getChildShape(child)) : nullptr;
}

btCollisionShape& ColliderProxy::shape() const { return shape_->get(); }

btCollisionObject* ColliderProxy::pairedObject() const {
    if (object_) return object_.get();
    return body_ ? &body_->body() : nullptr;
}

bool ColliderProxy::isStale(const BodyProxy* body) const {
    return !shape_ || body != body_ || builtRevision_ != owner_.shapeRevision() ||
           builtScale_ != owner_.transform().lossyScale() || trigger_ != owner_.isTrigger();
}

bool ColliderProxy::isUnchangedSince(std::uint64_t stamp) const {
    // The layer counts only for an own object, because follow() refilters nothing for a compound
    // child.
    return shape_ && owner_.transform().chainChangedAt() <= stamp && builtRevision_ == owner_.shapeRevision() &&
           trigger_ == owner_.isTrigger() && (!object_ || layer_ == owner_.gameObject().layer());
}

void ColliderProxy::detach() {
    if (object_) {
        // Bodies resting on the object are woken before it goes; asleep, they would stay hanging
        // in place.
        bullet_.wakeTouching(*object_);
        if (object_->getBroadphaseHandle()) bullet_.dynamics().removeCollisionObject(object_.get());
        object_.reset();
    } else if (body_ && shape_) {
        // The child leaves the compound while `shape_` still exists, as the compound points to the
        // shape without owning it.
        body_->removeChild(*this);
    }
    body_ = nullptr;
    shape_.reset();
}

void ColliderProxy::attach(BodyProxy* body) {
    detach();
    // The shape is baked at the current scale and geometry.
    builtRevision_ = owner_.shapeRevision();
    builtScale_ = owner_.transform().lossyScale();
    trigger_ = owner_.isTrigger();
    layer_ = owner_.gameObject().layer();
    shape_ = std::make_unique<BulletShape>(owner_.shape(), builtScale_, this);
    body_ = body;
    // Bullet's no-response flag applies to a whole collision object, so a trigger cannot share the
    // compound with solid colliders.
    if (body_ && !trigger_)
        body_->addChild(*this);
    else
        placeOwnObject();
}

void ColliderProxy::placeOwnObject() {
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(&shape_->get());
    object_->setUserIndex(objectTag);
    object_->setUserPointer(this);
    object_->setFriction(defaultFriction);
    // An own object with a body is a trigger that the body carries along, hence kinematic rather
    // than static.
    int flags = body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object_->setCollisionFlags(flags);
    // Static objects sleep so that the world leaves their boxes alone until they move.
    object_->forceActivationState(body_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    placedPose_ = worldPose();
    object_->setWorldTransform(placedPose_);
    object_->setInterpolationWorldTransform(placedPose_);
    bullet_.dynamics().addCollisionObject(object_.get());
}

void ColliderProxy::follow() {
    if (!object_) {
        if (body_) body_->childMoved(*this);
        return;
    }
    // The stamp is a cheap first test. It is empty before the first call, so that call compares
    // the poses in any case.
    if (const std::uint64_t stamp = owner_.transform().chainChangedAt(); stamp != followedStamp_) {
        followedStamp_ = stamp;
        const btTransform pose = worldPose();
        if (!samePose(pose, placedPose_)) moveOwnObject(pose);
    }
    if (const int layer = owner_.gameObject().layer(); layer != layer_) {
        layer_ = layer;
        bullet_.refilter(*object_);
    }
}

void ColliderProxy::moveOwnObject(const btTransform& pose) {
    placedPose_ = pose;
    object_->setWorldTransform(pose);
    object_->setInterpolationWorldTransform(pose);
    // A sleeping static object's box is not refreshed by the world, so it is updated here by hand.
    bullet_.dynamics().updateSingleAabb(object_.get());
    if (!body_) bullet_.wakeTouching(*object_);
}

btTransform ColliderProxy::poseOnBody() const {
    const btTransform onBody = poseBelow(owner_.transform(), body_->owner().transform());
    // The offset is multiplied on the right, so it is measured along the collider's own rotated
    // axes.
    return onBody * translation(toBullet(shape_->offset()));
}

btTransform ColliderProxy::worldPose() const {
    return poseOf(owner_.transform()) * translation(toBullet(shape_->offset()));
}
