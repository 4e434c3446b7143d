#pragma once
#include <LinearMath/btTransform.h>

#include <memory>

class BodyProxy;
class BulletWorld;
class Joint;
class btRigidBody;
class btTypedConstraint;

// The Bullet constraint of a joint. It is made once both bodies are in the world, and again whenever one of
// them is rebuilt; the joint frames are kept on the objects from the first time, so rebuilds do not move them.
class JointProxy {
public:
    JointProxy(Joint& owner, BulletWorld& bullet);
    ~JointProxy();
    JointProxy(const JointProxy&) = delete;
    JointProxy& operator=(const JointProxy&) = delete;

    Joint& owner() const { return owner_; }
    // Makes, keeps or drops the constraint for these bodies; no connected body means the world.
    void sync(BodyProxy* own, BodyProxy* connected);
    void detach();
    // Anchors or axes changed: the frames are taken again from the current poses.
    void recapture();
    bool references(const BodyProxy& body) const { return constraint_ && (own_ == &body || connected_ == &body); }
    bool hasBroken() const;
    // The constraint gave way: it stays gone until the joint is made again.
    void breakOff();

    // For the joint types: the bodies, and the joint frame (X = axis, Y = secondary axis) in each one's
    // centre-of-mass frame (the world's for the fixed body).
    btRigidBody& bodyA() const;
    btRigidBody& bodyB() const;
    btTransform frameA() const;
    btTransform frameB() const;
    void install(std::unique_ptr<btTypedConstraint> constraint);
    btTypedConstraint* constraint() const { return constraint_.get(); }

private:
    void capture(const BodyProxy& own, const BodyProxy* connected);

    Joint& owner_;
    BulletWorld& bullet_;
    BodyProxy* own_ = nullptr;
    BodyProxy* connected_ = nullptr;
    int ownGeneration_ = -1;
    int connectedGeneration_ = -1;
    bool captured_ = false;
    bool broken_ = false;
    btTransform frameOnA_;
    btTransform frameOnB_;
    std::unique_ptr<btTypedConstraint> constraint_;
};
