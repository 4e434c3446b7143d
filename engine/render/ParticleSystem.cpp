/*
 * Simulates particles on demand instead of updating them every frame. Queries and drawing first
 * call catchUp, which emits what has fallen due since the last call and drops what has expired;
 * that is why const methods change mutable state. A particle keeps only its birth, origin and
 * velocity, and its position and fade are worked out from its age when it is drawn.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float gravity = 9.81f;
// Float sums of frame times land a hair under an emission time; count those as reached.
constexpr double emitTolerance = 1e-9;

}  // namespace

void ParticleSystem::reflect(Reflect<ParticleSystem>& r) {
    r.inherit<Renderer>()
        .field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("spreadAngle", &ParticleSystem::spreadAngle)
        .field("seed", &ParticleSystem::seed)
        .field("fadeOut", &ParticleSystem::fadeOut)
        .method("Play", &ParticleSystem::play)
        .method("Stop", &ParticleSystem::stop)
        .method("Clear", &ParticleSystem::clear)
        .method("Emit", &ParticleSystem::emit);
}

STUNTLINE_COMPONENT(ParticleSystem);

void ParticleSystem::engineEnable() {
    if (playOnAwake) play();
}

// Unlike stop, this also throws away the particles already out.
void ParticleSystem::engineDisable() {
    playing_ = emitting_ = false;
    particles_.clear();
}

void ParticleSystem::play() {
    // Ends a one-shot run whose duration has passed; otherwise emitting_ would still be set and
    // the system could not be started again.
    catchUp();
    if (emitting_) return;
    random_.seed(seed);
    playing_ = emitting_ = true;
    startTime_ = Time::timeExact();
    emittedByRate_ = 0;
}

void ParticleSystem::stop() {
    // Particles due before this moment must be emitted while emitting_ is still set.
    catchUp();
    playing_ = emitting_ = false;
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    catchUp();
    for (int i = 0; i < count; ++i) spawn(Time::timeExact());
}

bool ParticleSystem::isPlaying() const {
    catchUp();
    return playing_;
}

bool ParticleSystem::isEmitting() const {
    catchUp();
    return emitting_;
}

int ParticleSystem::particleCount() const {
    catchUp();
    return static_cast<int>(particles_.size());
}

// Tilts +Z by up to spreadAngle and turns it around the axis, so 25 degrees gives a cone 50
// degrees across. Origin and direction come from the transform as it is at this call, even when
// the birth lies earlier.
void ParticleSystem::spawn(double birth) const {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float tilt = spreadAngle * Mathf::Deg2Rad * unit(random_);
    const float turn = 2.0f * Mathf::PI * unit(random_);
    const Vector3 local{std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt)};
    // Checked after both random draws, so a particle dropped at the limit uses up the same numbers
    // and later ones keep their directions.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    particles_.push_back({birth, transform().position(), transform().rotation() * local * startSpeed});
}

void ParticleSystem::catchUp() const {
    const double now = Time::timeExact();
    if (emitting_ && rateOverTime > 0.0f) {
        // A one-shot system emits nothing beyond its duration, even when one long frame runs past
        // it.
        const double end = looping ? now : std::min(now, startTime_ + duration);
        // Total owed since the start, not since the last call: at 10 a second, 0.35 seconds give
        // floor(3.5) = 3, born at 0.1, 0.2 and 0.3. Exact birth times keep the spacing even at any
        // frame rate.
        const auto due = static_cast<long long>(std::floor((end - startTime_) * rateOverTime + emitTolerance));
        for (; emittedByRate_ < due; ++emittedByRate_)
            spawn(startTime_ + static_cast<double>(emittedByRate_ + 1) / rateOverTime);
    }
    // Comes after the loop above, so the last particles are emitted before emission ends.
    if (emitting_ && !looping && now >= startTime_ + duration - emitTolerance) emitting_ = false;
    std::erase_if(particles_, [&](const Particle& p) { return now - p.birth >= startLifetime; });
    // A one-shot system counts as playing until its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// Constant acceleration from birth: with gravityModifier 1, a particle 2 seconds old has dropped
// 0.5 × 9.81 × 4 = 19.62 below its straight path.
Vector3 ParticleSystem::positionOf(const Particle& p, float age) const {
    const Vector3 fall{0.0f, -gravity * gravityModifier, 0.0f};
    return p.origin + p.velocity * age + 0.5f * fall * age * age;
}

void ParticleSystem::collect(DrawList& list, const Camera& camera) const {
    catchUp();
    if (particles_.empty()) return;
    const double now = Time::timeExact();
    // Half the size along each camera axis, so the square faces the camera and measures startSize
    // across.
    const Vector3 right = camera.transform().right() * (startSize * 0.5f);
    const Vector3 up = camera.transform().up() * (startSize * 0.5f);
    const Color tint = modulate(startColor, drawMaterial().color());
    std::vector<WorldVertex> vertices;
    vertices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        const auto age = static_cast<float>(now - p.birth);
        const Vector3 c = positionOf(p, age);
        Color color = tint;
        // Fades linearly: 1 second into a 5 second life leaves 0.8 of the alpha. catchUp has
        // removed older particles, so the factor does not go below zero.
        if (fadeOut && startLifetime > 0.0f) color.a *= 1.0f - age / startLifetime;
        const WorldVertex a{c - right - up, {0, 0}, color}, b{c + right - up, {1, 0}, color};
        const WorldVertex d{c + right + up, {1, 1}, color}, e{c - right + up, {0, 1}, color};
        vertices.insert(vertices.end(), {a, b, d, a, d, e});
    }
    list.addTriangles(drawMaterial().mainTexture().get(), std::move(vertices), transform().position());
}
