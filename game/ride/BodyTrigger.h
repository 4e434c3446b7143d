#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>

class AudioSource;

// The rider's body sensor on the menu ride's motorcycle: touching the finish completes the level,
// touching anything else that is not part of the track's furniture is the crash.
class BodyTrigger : public MonoBehaviour {
public:
    static inline bool finish = false;

    std::shared_ptr<AudioClip> bonesCrackSound;
    std::shared_ptr<AudioClip> hitSound;
    std::shared_ptr<AudioClip> oohCrowdSound;
    Color winTextColor = Color::white();
    Color crashTextColor = Color::white();

    static void reflect(Reflect<BodyTrigger>& r);

    // Locks the rear wheel and ends control, shortly after the finish.
    void stopBike();

protected:
    void Start() override;
    void OnTriggerEnter(Collider* other) override;

private:
    void prepareText(const char* name, const Color& color);
    void ignoreParentCollider();
    Ref<AudioSource> addSource(const std::shared_ptr<AudioClip>& clip);
    void reachFinish();
    void crashInto();
    void tellRideFlow(const std::string& step);

    Ref<AudioSource> bonesCrackSource_;
    Ref<AudioSource> hitSource_;
    Ref<AudioSource> oohCrowdSource_;
};
