#pragma once
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <random>
#include <vector>

template <class T>
class Reflect;

// Simple billboard particles. While playing it emits rateOverTime particles a second (for `duration`
// seconds, or for ever when looping) from its object's position, along its +Z within a cone of
// spreadAngle degrees, at startSpeed; each lives startLifetime seconds, falls by gravityModifier × 9.81 m/s²
// and, with fadeOut, fades as it ages. Particles follow game time (they stop while the game is paused) and
// are computed from their birth, so the same seed and the same calls give the same particles.
class ParticleSystem : public Renderer {
public:
    static void reflect(Reflect<ParticleSystem>& r);

    // Starts emitting from the seed; a system already playing carries on.
    void play();
    // Stops emitting; particles already out live their lives.
    void stop();
    void clear();
    // Emits `count` particles now, playing or not.
    void emit(int count);
    bool isPlaying() const;
    bool isEmitting() const;
    int particleCount() const;

    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    float rateOverTime = 10.0f;
    int maxParticles = 1000;
    float spreadAngle = 25.0f;
    std::uint32_t seed = 1;
    bool fadeOut = true;

    void collect(DrawList& list, const Camera& camera) const override;

protected:
    void engineEnable() override;
    void engineDisable() override;

private:
    struct Particle {
        double birth;
        Vector3 origin;
        Vector3 velocity;
    };

    // Brings the particles up to the current game time.
    void catchUp() const;
    void spawn(double birth) const;
    Vector3 positionOf(const Particle& p, float age) const;

    mutable std::vector<Particle> particles_;
    mutable std::mt19937 random_;
    mutable bool playing_ = false;
    mutable bool emitting_ = false;
    mutable double startTime_ = 0.0;
    mutable long long emittedByRate_ = 0;
};
