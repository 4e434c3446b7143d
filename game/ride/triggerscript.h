#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class AudioSource;

// One trigger of the track whose effect comes from its object's name: coins, rings, falling bridge
// planks, animated planks, camera offset switches, water and fire traps. Several names may match.
class triggerscript : public MonoBehaviour {
public:
    Ref<GameObject> rotatingPlane;
    Ref<AudioSource> coinAudio;
    Ref<AudioSource> checkpointClip;
    Ref<GameObject> Hitparticle;
    Ref<GameObject> Hitparticle1;
    Ref<GameObject> bridgeAnimator;
    Ref<GameObject> downPlank;
    Ref<GameObject> upPlank;
    Ref<GameObject> mainCamera;
    std::vector<Ref<GameObject>> fireOpeners;

    static void reflect(Reflect<triggerscript>& r);

protected:
    void OnTriggerEnter(Collider* other) override;

private:
    bool named(const char* part) const;
    void rotatePlane();
    void collect(const Ref<AudioSource>& sound, const Ref<GameObject>& effect);
    Routine dropPlank();
    void setCameraOffset(bool far);
    void stopCamera();
    void openFire();
};
