#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sender.h"

#include <memory>
#include <string>
#include <vector>

class AudioSource;

// The scene's sound service: plays one-shots by name from a small pool of sources and starts and stops
// the loop sources of its children, on the hub's sound notifications.
class SoundController : public MonoBehaviour {
public:
    struct SingleShotSound {
        std::string name;
        std::shared_ptr<AudioClip> clip;
        float volume = 0.5f;
        static void reflect(Reflect<SingleShotSound>& r);
    };

    // The engine loop whose pitch the bike sets.
    static inline Ref<AudioSource> engineSound;

    std::vector<Ref<AudioSource>> audioSources;
    std::vector<Ref<AudioSource>> loopSounds;
    std::vector<SingleShotSound> SingleShotSounds;
    Ref<AudioSource> _engineSound;

    static void reflect(Reflect<SoundController>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void onPlaySound(const Sender&, const EventArgs&);
    void onMuteSound(const Sender&, const EventArgs&);
    void onSingleShot(const Sender& sender, const EventArgs&);
    void onLoopStart(const Sender& sender, const EventArgs&);
    void onLoopStop(const Sender& sender, const EventArgs&);
    AudioSource* pickSource(const std::string& name, float volume);
};
