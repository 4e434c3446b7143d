/*
 * Keeps the ride's whole state in one component: statics shared between motorcycles, references
 * and tuning values set through reflection, and the control flags of the moment. Update writes
 * those flags and FixedUpdate acts on them, so the two callbacks communicate through members.
 */
#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"

// Declarations are enough here because the members hold Ref handles or pointers; the source file
// includes the full types.
class Animator;
class AudioSource;
class ConfigurableJoint;
class HingeJoint;
class Image;
class ParticleSystem;
class Rigidbody;
class Text;

// The menu ride's jointed motorcycle: torque on the rear wheel, a rider held on by joints who leans to
// shift the weight, points for loops, and the crash that cuts the rider loose and ends control.
class Motorcycle_Controller : public MonoBehaviour {
public:
    // Shared with the track sensors and the revive panel; a new motorcycle clears the crash.
    static inline bool crash = false;
    // Tells a handled crash from a new one: crash true with crashed false lasts until the next
    // Update has run handleCrash.
    static inline bool crashed = false;
    static inline bool isControllable = true;
    static inline int score = 0;

    bool forMobile = false;
    bool is2D = false;
    bool usingAccelerometer = false;
    Ref<GameObject> mobileButtons;
    Ref<Image> throttleTexture;
    Ref<Image> brakeTexture;
    Ref<Image> leftTexture;
    Ref<Image> rightTexture;
    Ref<Animator> CharAnimator;

    Ref<Rigidbody> body;
    Ref<Rigidbody> frontFork;
    Ref<Rigidbody> rearFork;
    Ref<Rigidbody> frontWheel;
    Ref<Rigidbody> rearWheel;
    // Used three ways: as the rear wheel's torque rate, as the spin cap of both wheels, and as the
    // divisor in the engine pitch.
    float speed = 60.0f;

    Ref<HingeJoint> leftHand;
    Ref<HingeJoint> rightHand;
    Ref<HingeJoint> leftFoot;
    Ref<HingeJoint> rightFoot;
    Ref<ConfigurableJoint> hips;
    Vector3 leanBackwardTargetPosition{0.0f};
    Vector3 leanForwardTargetPosition{0.0f};
    float leanSpeed = 5.0f;

    Ref<ParticleSystem> dirt;
    Ref<ParticleSystem> backflipParticle;
    Ref<ParticleSystem> frontflipParticle;
    Ref<Text> scoreText;
    Color scoreTextColor = Color::white();

    RaycastHit hit;
    bool onGround = false;
    Ref<AudioSource> audioSource;
    float pitch = 1.0f;
    // True while a loop is half done: the bike has been upside down but has not yet come back past
    // upright.
    bool flip = false;
    bool accelerate = false;
    bool brake = false;
    bool left = false;
    bool right = false;
    // True whenever left or right is, so Update needs one test before calling lean.
    bool leftORright = false;

    static void reflect(Reflect<Motorcycle_Controller>& r);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void findSceneParts();
    void separateBikeColliders();
    void setRiderSeparate(bool separate) const;
    void readAxes();
    void readMobileControls();
    void readTilt();
    void scoreLoops();
    void addLoopScore(ParticleSystem* particle, int points);
    void refreshScoreText();
    void lean();
    void throttlePitch();
    void settlePitch();
    void handleCrash();
    void pointCameraAt(Transform* target);
    bool firstTouchBegan(int touchesNeeded) const;
    void resetScoreOnRequest();
    void respawnOnRequest();
    void drive();
    void applyBrake();
    void turnRearWheel(float impulse);
    void probeGround();
    void animateRider();

    // A value of -1 means no usable layer was found.
    int motorcycleLayer_ = -1;
    int ragdollLayer_ = -1;
};
