#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Vector.h"

#include <optional>

class BodyProxy;
template <class T>
class Reflect;

// How addForce and its relatives read their argument.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Only None is simulated; the others are accepted so scene files from the editor read.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

template <>
struct EnumNames<RigidbodyInterpolation> {
    static std::vector<std::pair<std::string_view, RigidbodyInterpolation>> all() {
        return {{"None", RigidbodyInterpolation::None},
                {"Interpolate", RigidbodyInterpolation::Interpolate},
                {"Extrapolate", RigidbodyInterpolation::Extrapolate}};
    }
};

// The constraint bits: positions freeze along world axes, rotations about the body's own axes.
struct RigidbodyConstraints {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 2;
    static constexpr int FreezePositionY = 4;
    static constexpr int FreezePositionZ = 8;
    static constexpr int FreezeRotationX = 16;
    static constexpr int FreezeRotationY = 32;
    static constexpr int FreezeRotationZ = 64;
    static constexpr int FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
    static constexpr int FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
    static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

// A body the physics world moves. Its colliders are those of its object and of descendants that have no
// rigid body of their own.
class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void setMass(float mass);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    // In the object's local, unscaled space; by default the volume centre of the solid colliders.
    Vector3 centerOfMass() const;
    void setCenterOfMass(const Vector3& local);
    void resetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    Vector3 velocity() const;
    void setVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;  // radians per second, world space
    void setAngularVelocity(const Vector3& velocity);
    Vector3 getPointVelocity(const Vector3& worldPoint) const;
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = radiansPerSecond; }

    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    bool detectCollisions() const { return detectCollisions_; }
    void setDetectCollisions(bool detect);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }
    int constraints() const { return constraints_; }
    void setConstraints(int constraints);

    // The object's pose; setting it teleports the body.
    Vector3 position() const;
    void setPosition(const Vector3& position);
    Quaternion rotation() const;
    void setRotation(const Quaternion& rotation);
    // Kinematic bodies travel to the pose during the next step (pushing what is in the way); others teleport.
    void movePosition(const Vector3& position);
    void moveRotation(const Quaternion& rotation);

    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);
    // Pushes away from `position`, fading to nothing at `radius` (0: no fade, no reach limit); the push is
    // aimed from `upwardsModifier` below the centre, which lifts the body.
    void addExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void sleep();
    void wakeUp();

    static void reflect(Reflect<Rigidbody>& r);

protected:
    void engineEnable() override;
    void engineDisable() override;

private:
    friend class PhysicsWorld;
    friend class BodyProxy;
    // What scripts asked for since the last step; the world applies it and clears it.
    struct Inputs {
        Vector3 force{0.0f};
        Vector3 torque{0.0f};
        Vector3 impulse{0.0f};
        Vector3 torqueImpulse{0.0f};
        Vector3 angularVelocityChange{0.0f};
        std::optional<Vector3> movePosition;
        std::optional<Quaternion> moveRotation;
        bool wake = false;
        bool sleep = false;
    };

    void propertiesChanged();
    void structureChanged();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    std::optional<Vector3> centerOfMass_;
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    float maxAngularVelocity_ = 7.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool detectCollisions_ = true;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    int constraints_ = RigidbodyConstraints::None;
    Inputs inputs_;
    BodyProxy* proxy_ = nullptr;
};
