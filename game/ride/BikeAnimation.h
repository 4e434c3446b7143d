#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class Animator;
enum class AvatarIKGoal;
class Motorcycle_Controller;

// The animated rider of a bike template: held in its pose by animation alone, told the drive, and with
// its hands and feet placed on the grips and pegs.
class BikeAnimation : public MonoBehaviour {
public:
    struct IKPointsData {
        Ref<Transform> rightHand;
        Ref<Transform> leftHand;
        Ref<Transform> rightFoot;
        Ref<Transform> leftFoot;
        static void reflect(Reflect<IKPointsData>& r);
    };

    Ref<GameObject> myBike;
    Ref<GameObject> player;
    bool ikActive = false;
    IKPointsData IKPoints;

    Ref<Motorcycle_Controller> BikeScript;
    Ref<Animator> animator;
    Vector3 myPosition{0.0f};
    Quaternion myRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float speed = 0.0f;
    bool grounded = false;
    float timer = 0.0f;

    static void reflect(Reflect<BikeAnimation>& r);

    // Where the rider's animator would ask for its goals.
    void OnAnimatorIK(int layerIndex);

protected:
    void Awake() override;
    void Update() override;
    // The engine's animator has no inverse-kinematics callback; the pass runs once the frame's Update is done.
    void LateUpdate() override { OnAnimatorIK(0); }

private:
    void setRagdoll(bool physical);
    void holdPose();
    void tellDrive();
    void reach(AvatarIKGoal goal, const Ref<Transform>& point);
};
