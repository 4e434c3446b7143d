#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "game/base/Kiv.h"
#include "game/ride/PlayerStates.h"

#include <vector>

class Animator;
class CameraController;
class Collider;
class InputController;
class WheelCollider;

// The framework ride's bike: one rigid body on two wheel colliders, ridden along world X. Each physics
// step turns the input axes into torques and forces, lets the rider tip the bike in the air, caps its
// speed and pins it to z = 0; it owns crashes, the ragdoll switch, checkpoint respawns, the retry limit
// and the finish.
class bikeController : public Kiv {
public:
    static constexpr int ridingConstraints = RigidbodyConstraints::FreezePositionZ |
                                             RigidbodyConstraints::FreezeRotationY |
                                             RigidbodyConstraints::FreezeRotationZ;

    PlayerStates playerState = PlayerStates::Idle;
    // Entry 0 is the front wheel, entry 1 the rear.
    std::vector<Ref<WheelCollider>> wheelColliders;
    std::vector<Ref<Transform>> WheelMesh;
    // The fork's local positions: entry 0 fully compressed, entry 1 fully extended.
    std::vector<Vector3> teleScopeSuspensionRange;
    Ref<Transform> WorldToLocalDumyTrans;
    Ref<Transform> centerOfMass;
    Ref<Transform> FrontSuspensionTrans;
    Ref<Transform> RearSuspensionTrans;
    Ref<Transform> camTarget;
    Ref<Animator> CharAnimator;
    float MaxMoveVel = 14.0f;
    float MaxRearMoveVel = 4.0f;
    float MaxHeightVelocity = 7.0f;
    float ForwardSpeed = 50.0f;
    float SpeedMultipler = 3.0f;
    Ref<GameObject> PlayerObject;
    Ref<GameObject> RagdollObject;

    float horizontal = 0.0f;
    float Vertical = 0.0f;
    Ref<Rigidbody> bikeRigidBody;
    Vector3 bikeVelocity{0.0f};
    Vector3 pos{0.0f};
    Quaternion rot{1.0f, 0.0f, 0.0f, 0.0f};
    bool isFootDown = false;
    float lastFootTime = 0.0f;
    Ref<CameraController> camScript;
    Ref<InputController> inputScript;
    Ref<Transform> CurrentCheckPoint;
    float stuckTime = 0.0f;
    bool IsGameOver = false;
    bool canDetectFall = true;
    std::vector<Ref<Rigidbody>> ChildRigidBody;

    static void reflect(Reflect<bikeController>& r);

    void RespawnAtCheckPoint();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider* other) override;

private:
    void onGameStart(const Sender&, const EventArgs&) { playerState = PlayerStates::Alive; }
    void onPlayerRespawn(const Sender&, const EventArgs&);
    void onGameComplete(const Sender&, const EventArgs&) { setEnabled(false); }
    void onGameEnd(const Sender&, const EventArgs&);

    void endRide();
    void ride();
    void throttleOrBrake();
    void footDown();
    void airControl();
    void pushWhenStuck();
    void capSpeed();
    void updateVisuals();
    void showRagdoll();
    void fallDown();
    void releaseWheels(float brakeTorque);
    void applyStoreUpgrades();

    WheelCollider* front() const;
    WheelCollider* rear() const;
    bool grounded(const WheelCollider* wheel) const;
    float localHeightAtWheel(const WheelCollider& wheel);

    // The store's brake upgrade: how much harder than stock the bike brakes.
    float brakeScale_ = 1.0f;
};
