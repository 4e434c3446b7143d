/*
 * Tests particle emission, lifetime, seeding and motion without drawing to a screen. The fixture
 * owns a runtime and a camera; tests step game time through the runtime, then either count the
 * particles or collect their world-space vertices into a draw list. The expected numbers follow
 * from rate, lifetime and elapsed time.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem* system(bool playOnAwake = false) {
        GameObject* o = GameObject::create("Dirt");
        // The object is inactive while the component is added, so playOnAwake already has its
        // value when activation happens.
        o->setActive(false);
        auto* p = o->addComponent<ParticleSystem>();
        p->playOnAwake = playOnAwake;
        o->setActive(true);
        return p;
    }

    std::vector<WorldVertex> drawn(const ParticleSystem& p) {
        DrawList list(camera->worldToCameraMatrix());
        p.collect(list, *camera);
        const auto blended = list.blendedFarthestFirst();
        // The vertices are copied out because the draw list they belong to ends with this
        // function. Nothing collected gives an empty vector.
        return blended.empty() ? std::vector<WorldVertex>{} : blended[0]->vertices;
    }

    TestRuntime rt;
    Camera* camera = rt.make("Camera")->addComponent<Camera>();
};

}  // namespace

TEST_F(ParticleSystemTest, EmitsAtItsRateWhilePlayingAndParticlesDieAfterTheirLifetime) {
    ParticleSystem* p = system(true);
    p->rateOverTime = 10;
    p->startLifetime = 0.5f;
    EXPECT_TRUE(p->isPlaying());
    rt.stepSeconds(0.3);
    // 10 per second × 0.3 s = 3.
    EXPECT_EQ(p->particleCount(), 3);
    rt.stepSeconds(0.7);
    EXPECT_EQ(p->particleCount(), 5) << "only the last half second's particles are alive";
    p->stop();
    EXPECT_FALSE(p->isPlaying());
    rt.stepSeconds(0.6);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EmitWorksStoppedAndAShortRunEndsWhenItsParticlesDie) {
    ParticleSystem* p = system();
    p->looping = false;
    p->duration = 1.0f;
    p->startLifetime = 0.5f;
    p->rateOverTime = 0;
    EXPECT_FALSE(p->isPlaying());
    p->emit(7);
    EXPECT_EQ(p->particleCount(), 7);
    // A particle is a quad of two triangles, hence 6 vertices.
    EXPECT_EQ(drawn(*p).size(), 7u * 6u);

    p->play();
    rt.stepSeconds(0.8);
    // Born at 0.8 s with a 0.5 s life, this particle dies at 1.3 s. The check at 1.2 s is past the
    // 1 s duration but finds it alive; the one at 1.4 s finds it gone.
    p->emit(1);
    rt.stepSeconds(0.4);
    EXPECT_TRUE(p->isPlaying()) << "the duration is over but the last particle lives on";
    EXPECT_FALSE(p->isEmitting());
    rt.stepSeconds(0.2);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    ParticleSystem* a = system();
    ParticleSystem* b = system();
    ParticleSystem* c = system();
    // Set before play and emit, so that it governs the particles made below.
    c->seed = 99;
    for (ParticleSystem* p : {a, b, c}) {
        p->gravityModifier = 1.0f;
        p->play();
        p->emit(5);
    }
    rt.stepSeconds(0.5);
    const auto first = drawn(*a);
    ASSERT_EQ(first.size(), drawn(*b).size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, drawn(*b)[i].position);
    EXPECT_NE(first[0].position, drawn(*c)[0].position);
}

TEST_F(ParticleSystemTest, ParticlesFollowGameTimeAndFallWithGravity) {
    ParticleSystem* p = system();
    p->startSpeed = 0;
    p->gravityModifier = 1.0f;
    p->startLifetime = 10;
    p->emit(1);
    Time::setTimeScale(0);
    rt.stepSeconds(1);
    // Vertex 0 is a lower corner of a quad one unit high, so it sits 0.5 below the particle's
    // centre.
    EXPECT_NEAR(drawn(*p)[0].position.y, -0.5f, 1e-4f) << "paused: still where it was born";
    Time::setTimeScale(1);
    rt.stepSeconds(1);
    // Adding 0.5 turns the corner back into the centre. The fall is about 4.9, and the tolerance
    // of 0.2 leaves room for stepwise integration.
    EXPECT_NEAR(drawn(*p)[0].position.y + 0.5f, -0.5f * 9.81f, 0.2f) << "one second of free fall";
}
