#pragma once
// A bare Bullet world holding copies of what a game world holds: every body with its shape, pose, velocity,
// mass and contact properties, every joint with its frames, limits and springs, the same gravity, solver
// settings and pair decisions, and every collider without a body that the game's world held at some step,
// entering and leaving the copy at the steps it entered and left the original. Stepped like the engine steps
// its own: one step per fixed step, no substeps. Bodies share their shapes with the original, which must
// outlive the copy; colliders keep shapes of their own, since many (a collected coin) are gone by the end.
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A collider without a body as a recording first saw it: a copy of its object, and the bodies and other
// colliders it may not touch.
struct KeptCollider {
    const btCollisionObject* original = nullptr;
    const btCollisionShape* originalShape = nullptr;
    // Null when the shape (a mesh) is shared with the original.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    btTransform pose;
    int group = 0;
    int mask = 0;
    std::vector<const btCollisionObject*> refusedBodies;
    std::vector<int> refusedColliders;
    bool inWorld = false;
};

class BareBulletWorld {
public:
    using MayTouch = std::function<bool(const btCollisionObject&, const btCollisionObject&)>;

    // The bodies and joints of `original`, and `colliders` out of the world until they enter. `mayTouch`
    // answers, once for every pair of bodies, whether the original lets them touch.
    BareBulletWorld(const btDiscreteDynamicsWorld& original, std::vector<KeptCollider> colliders,
                    const MayTouch& mayTouch)
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          filter_(refused_),
          colliders_(std::move(colliders)) {
        world_.setGravity(original.getGravity());
        world_.getSolverInfo() = original.getSolverInfo();
        world_.setForceUpdateAllAabbs(original.getForceUpdateAllAabbs());
        const btCollisionObjectArray& objects = original.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i)
            if (const btRigidBody* body = btRigidBody::upcast(objects[i])) copyBody(*body);
        for (int i = 0; i < original.getNumConstraints(); ++i)
            copyJoint(*const_cast<btDiscreteDynamicsWorld&>(original).getConstraint(i));
        decidePairs(mayTouch);
        if (!refused_.empty()) broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    }

    ~BareBulletWorld() {
        leaveAll();
        for (auto& joint : joints_) world_.removeConstraint(joint.get());
        for (auto& body : bodies_) world_.removeCollisionObject(body.get());
    }
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;

    void step(btScalar fixedStep) { world_.stepSimulation(fixedStep, 0, fixedStep); }
    // The copy of a body of the original.
    btRigidBody* copyOf(const btRigidBody* original) const {
        const auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : btRigidBody::upcast(it->second);
    }
    // A kept collider enters the world where it first was, or leaves it.
    void enter(int collider) {
        KeptCollider& c = colliders_[collider];
        c.object->setWorldTransform(c.pose);
        c.object->setInterpolationWorldTransform(c.pose);
        world_.addCollisionObject(c.object.get(), c.group, c.mask);
        c.inWorld = true;
    }
    void leave(int collider) {
        KeptCollider& c = colliders_[collider];
        if (!c.inWorld) return;
        world_.removeCollisionObject(c.object.get());
        c.inWorld = false;
    }
    void leaveAll() {
        for (int i = 0; i < static_cast<int>(colliders_.size()); ++i) leave(i);
    }
    // Puts a kept collider somewhere else, as a script moving it does.
    void move(int collider, const btTransform& pose) {
        btCollisionObject& object = *colliders_[collider].object;
        object.setWorldTransform(pose);
        world_.updateSingleAabb(&object);
    }
    // Joints of a kind this copy does not know, empty when all were copied.
    const std::string& unknownJoints() const { return unknownJoints_; }
    int bodies() const { return static_cast<int>(bodies_.size()); }
    int joints() const { return static_cast<int>(joints_.size()); }
    int colliders() const { return static_cast<int>(colliders_.size()); }

    // A copy of a collider without a body, out of any world: boxes, spheres and capsules get shapes of their own.
    static KeptCollider keep(const btCollisionObject& from) {
        KeptCollider c;
        c.original = &from;
        c.originalShape = from.getCollisionShape();
        c.shape = cloneShape(*from.getCollisionShape());
        c.object = std::make_unique<btCollisionObject>();
        c.object->setCollisionShape(c.shape ? c.shape.get() : const_cast<btCollisionShape*>(c.originalShape));
        copyContactProperties(from, *c.object);
        c.object->setActivationState(from.getActivationState());
        c.pose = from.getWorldTransform();
        const btBroadphaseProxy* handle = from.getBroadphaseHandle();
        c.group = handle ? handle->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
        c.mask = handle ? handle->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
        return c;
    }

private:
    using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;

    class RefusedPairs : public btOverlapFilterCallback {
    public:
        explicit RefusedPairs(const std::set<Pair>& refused) : refused_(refused) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
                !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
                return false;
            return !refused_.count(ordered(static_cast<const btCollisionObject*>(a->m_clientObject),
                                           static_cast<const btCollisionObject*>(b->m_clientObject)));
        }

    private:
        const std::set<Pair>& refused_;
    };

    static Pair ordered(const btCollisionObject* a, const btCollisionObject* b) { return std::minmax(a, b); }

    static void copyContactProperties(const btCollisionObject& from, btCollisionObject& to) {
        to.setWorldTransform(from.getWorldTransform());
        to.setCollisionFlags(from.getCollisionFlags());
        to.setFriction(from.getFriction());
        to.setRollingFriction(from.getRollingFriction());
        to.setSpinningFriction(from.getSpinningFriction());
        to.setRestitution(from.getRestitution());
        to.setContactProcessingThreshold(from.getContactProcessingThreshold());
        to.setCcdMotionThreshold(from.getCcdMotionThreshold());
        to.setCcdSweptSphereRadius(from.getCcdSweptSphereRadius());
    }

    static btVector3 inverted(const btVector3& v) {
        return {v.x() ? 1 / v.x() : 0, v.y() ? 1 / v.y() : 0, v.z() ? 1 / v.z() : 0};
    }

    static std::unique_ptr<btCollisionShape> cloneShape(const btCollisionShape& shape) {
        std::unique_ptr<btCollisionShape> clone;
        switch (shape.getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                clone = std::make_unique<btBoxShape>(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
                break;
            case SPHERE_SHAPE_PROXYTYPE:
                clone = std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(shape).getRadius());
                break;
            case CAPSULE_SHAPE_PROXYTYPE: clone = cloneCapsule(static_cast<const btCapsuleShape&>(shape)); break;
            case EMPTY_SHAPE_PROXYTYPE: clone = std::make_unique<btEmptyShape>(); break;
            default: return nullptr;
        }
        clone->setMargin(shape.getMargin());
        return clone;
    }

    static std::unique_ptr<btCollisionShape> cloneCapsule(const btCapsuleShape& capsule) {
        const btScalar radius = capsule.getRadius();
        const btScalar height = 2 * capsule.getHalfHeight();
        switch (capsule.getUpAxis()) {
            case 0: return std::make_unique<btCapsuleShapeX>(radius, height);
            case 2: return std::make_unique<btCapsuleShapeZ>(radius, height);
            default: return std::make_unique<btCapsuleShape>(radius, height);
        }
    }

    void copyBody(const btRigidBody& body) {
        const btBroadphaseProxy* handle = body.getBroadphaseHandle();
        const int group = handle ? handle->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
        const int mask = handle ? handle->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
        const btScalar inverseMass = body.getInvMass();
        btRigidBody::btRigidBodyConstructionInfo info(inverseMass ? 1 / inverseMass : 0, nullptr,
                                                      const_cast<btCollisionShape*>(body.getCollisionShape()),
                                                      inverted(body.getInvInertiaDiagLocal()));
        auto rigid = std::make_unique<btRigidBody>(info);
        copyContactProperties(body, *rigid);
        rigid->setDamping(body.getLinearDamping(), body.getAngularDamping());
        rigid->setLinearFactor(body.getLinearFactor());
        rigid->setAngularFactor(body.getAngularFactor());
        rigid->setSleepingThresholds(body.getLinearSleepingThreshold(), body.getAngularSleepingThreshold());
        rigid->setFlags(body.getFlags());
        rigid->setLinearVelocity(body.getLinearVelocity());
        rigid->setAngularVelocity(body.getAngularVelocity());
        rigid->setActivationState(body.getActivationState());
        world_.addRigidBody(rigid.get(), group, mask);
        rigid->setGravity(body.getGravity());
        rigid->updateInertiaTensor();
        copies_[&body] = rigid.get();
        bodies_.push_back(std::move(rigid));
    }

    btRigidBody& copyOfEnd(btRigidBody& original) {
        btRigidBody* copy = copyOf(&original);
        return copy ? *copy : btTypedConstraint::getFixedBody();
    }

    static bool collisionDisabled(btTypedConstraint& joint) {
        btRigidBody& a = joint.getRigidBodyA();
        for (int i = 0; i < a.getNumConstraintRefs(); ++i)
            if (a.getConstraintRef(i) == &joint) return true;
        return false;
    }

    void copyJoint(btTypedConstraint& from) {
        btRigidBody& a = copyOfEnd(from.getRigidBodyA());
        btRigidBody& b = copyOfEnd(from.getRigidBodyB());
        std::unique_ptr<btTypedConstraint> copy;
        if (from.getConstraintType() == HINGE_CONSTRAINT_TYPE) {
            auto& hinge = static_cast<btHingeConstraint&>(from);
            auto h = std::make_unique<btHingeConstraint>(a, b, hinge.getFrameOffsetA(), hinge.getFrameOffsetB(),
                                                         hinge.getUseReferenceFrameA());
            if (hinge.hasLimit())
                h->setLimit(hinge.getLowerLimit(), hinge.getUpperLimit(), hinge.getLimitSoftness(),
                            hinge.getLimitBiasFactor(), hinge.getLimitRelaxationFactor());
            h->enableAngularMotor(hinge.getEnableAngularMotor(), hinge.getMotorTargetVelocity(),
                                  hinge.getMaxMotorImpulse());
            h->setAngularOnly(hinge.getAngularOnly());
            copy = std::move(h);
        } else if (from.getConstraintType() == D6_SPRING_2_CONSTRAINT_TYPE) {
            auto& six = static_cast<btGeneric6DofSpring2Constraint&>(from);
            auto s = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, six.getFrameOffsetA(),
                                                                      six.getFrameOffsetB(), six.getRotationOrder());
            *s->getTranslationalLimitMotor() = *six.getTranslationalLimitMotor();
            for (int axis = 0; axis < 3; ++axis) *s->getRotationalLimitMotor(axis) = *six.getRotationalLimitMotor(axis);
            copy = std::move(s);
        } else {
            unknownJoints_ += std::to_string(from.getConstraintType()) + " ";
            return;
        }
        copy->setBreakingImpulseThreshold(from.getBreakingImpulseThreshold());
        copy->setEnabled(from.isEnabled());
        copy->setOverrideNumSolverIterations(from.getOverrideNumSolverIterations());
        world_.addConstraint(copy.get(), collisionDisabled(from));
        joints_.push_back(std::move(copy));
    }

    // The pairs the original refuses: between bodies, asked here; of kept colliders, as recorded.
    void decidePairs(const MayTouch& mayTouch) {
        for (const auto& [a, copyA] : copies_)
            for (const auto& [b, copyB] : copies_)
                if (a < b && !mayTouch(*a, *b)) refused_.insert(ordered(copyA, copyB));
        for (const KeptCollider& c : colliders_) {
            for (const btCollisionObject* body : c.refusedBodies)
                if (const auto it = copies_.find(body); it != copies_.end())
                    refused_.insert(ordered(c.object.get(), it->second));
            for (int other : c.refusedColliders)
                refused_.insert(ordered(c.object.get(), colliders_[other].object.get()));
        }
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::set<Pair> refused_;
    RefusedPairs filter_;
    std::vector<KeptCollider> colliders_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btTypedConstraint>> joints_;
    std::unordered_map<const btCollisionObject*, btCollisionObject*> copies_;
    std::string unknownJoints_;
};
