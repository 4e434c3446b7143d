#pragma once
// A bare Bullet world holding copies of what a game world holds: every collider and body with its shape, pose,
// velocity, mass and contact properties, every joint with its frames, limits and springs, the same gravity,
// solver settings and pair decisions. Stepped like the engine steps its own: one step per fixed step, no
// substeps. Shapes are shared with the original, which must outlive the copy.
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

class BareBulletWorld {
public:
    using MayTouch = std::function<bool(const btCollisionObject&, const btCollisionObject&)>;

    // `mayTouch` answers, once for every pair that involves a body, whether the original lets it touch.
    BareBulletWorld(const btDiscreteDynamicsWorld& original, const MayTouch& mayTouch)
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          filter_(refused_) {
        world_.setGravity(original.getGravity());
        world_.getSolverInfo() = original.getSolverInfo();
        world_.setForceUpdateAllAabbs(original.getForceUpdateAllAabbs());
        const btCollisionObjectArray& objects = original.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) copyObject(*objects[i]);
        for (int i = 0; i < original.getNumConstraints(); ++i)
            copyJoint(*const_cast<btDiscreteDynamicsWorld&>(original).getConstraint(i));
        decidePairs(objects, mayTouch);
        if (!refused_.empty()) broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    }

    ~BareBulletWorld() {
        for (auto& joint : joints_) world_.removeConstraint(joint.get());
        for (auto& object : objects_) world_.removeCollisionObject(object.get());
    }
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;

    void step(btScalar fixedStep) { world_.stepSimulation(fixedStep, 0, fixedStep); }
    // The copy of a body of the original.
    btRigidBody* copyOf(const btRigidBody* original) const {
        const auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : btRigidBody::upcast(it->second);
    }
    // Puts the copy of a collider of the original somewhere else, as a script moving it does.
    void move(const btCollisionObject* original, const btTransform& pose) {
        const auto it = copies_.find(original);
        if (it == copies_.end()) return;
        it->second->setWorldTransform(pose);
        world_.updateSingleAabb(it->second);
    }
    // Joints of a kind this copy does not know, empty when all were copied.
    const std::string& unknownJoints() const { return unknownJoints_; }
    int bodies() const { return bodies_; }
    int joints() const { return static_cast<int>(joints_.size()); }
    int colliders() const { return static_cast<int>(objects_.size()) - bodies_; }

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

    void copyObject(const btCollisionObject& from) {
        const btBroadphaseProxy* handle = from.getBroadphaseHandle();
        const int group = handle ? handle->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
        const int mask = handle ? handle->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
        std::unique_ptr<btCollisionObject> copy;
        if (const btRigidBody* body = btRigidBody::upcast(&from)) {
            const btScalar inverseMass = body->getInvMass();
            btRigidBody::btRigidBodyConstructionInfo info(inverseMass ? 1 / inverseMass : 0, nullptr,
                                                          const_cast<btCollisionShape*>(body->getCollisionShape()),
                                                          inverted(body->getInvInertiaDiagLocal()));
            auto rigid = std::make_unique<btRigidBody>(info);
            copyContactProperties(from, *rigid);
            rigid->setDamping(body->getLinearDamping(), body->getAngularDamping());
            rigid->setLinearFactor(body->getLinearFactor());
            rigid->setAngularFactor(body->getAngularFactor());
            rigid->setSleepingThresholds(body->getLinearSleepingThreshold(), body->getAngularSleepingThreshold());
            rigid->setFlags(body->getFlags());
            rigid->setLinearVelocity(body->getLinearVelocity());
            rigid->setAngularVelocity(body->getAngularVelocity());
            rigid->setActivationState(body->getActivationState());
            world_.addRigidBody(rigid.get(), group, mask);
            rigid->setGravity(body->getGravity());
            rigid->updateInertiaTensor();
            copy = std::move(rigid);
            ++bodies_;
        } else {
            copy = std::make_unique<btCollisionObject>();
            copy->setCollisionShape(const_cast<btCollisionShape*>(from.getCollisionShape()));
            copyContactProperties(from, *copy);
            copy->setActivationState(from.getActivationState());
            world_.addCollisionObject(copy.get(), group, mask);
        }
        copies_[&from] = copy.get();
        objects_.push_back(std::move(copy));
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

    // The pairs the original refuses among those that could meet: a body against anything.
    void decidePairs(const btCollisionObjectArray& objects, const MayTouch& mayTouch) {
        for (int i = 0; i < objects.size(); ++i)
            for (int j = i + 1; j < objects.size(); ++j) {
                if (objects[i]->isStaticObject() && objects[j]->isStaticObject()) continue;
                if (!mayTouch(*objects[i], *objects[j]))
                    refused_.insert(ordered(copies_[objects[i]], copies_[objects[j]]));
            }
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::set<Pair> refused_;
    RefusedPairs filter_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<std::unique_ptr<btTypedConstraint>> joints_;
    std::unordered_map<const btCollisionObject*, btCollisionObject*> copies_;
    std::string unknownJoints_;
    int bodies_ = 0;
};
