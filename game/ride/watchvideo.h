#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Rigidbody;

// The restart-point revive of a bike: every "watchVideo" trigger it passes becomes the point it is put
// back at after a watched video.
class watchvideo : public MonoBehaviour {
public:
    Ref<GameObject> posToRestart;
    Ref<GameObject> failPanal;
    Ref<GameObject> loading;

    static void reflect(Reflect<watchvideo>& r);

    void watchedViedo();
    void ResumeInGame();
    void resumeBike();
    void reumeBikeInGame();

protected:
    void OnTriggerEnter(Collider* other) override;

private:
    void moveToRestartPoint();
    void setKinematic(bool kinematic);
};
