/*
 * Checks that ragdoll bones are put on the matching rider bones at the first frame and again on
 * each respawn event. One test uses loose bones and raises the event itself; the other builds a
 * bike and lets a real crash and respawn drive the copier together with the ragdoll's enabler.
 */
#include "engine/math/Rotation.h"
#include "game/ride/RagDollDataCopier.h"
#include "game/ride/RagDollEnabler.h"
#include "tests/game/ride/RideScene.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace RideScene;

namespace {

Transform* bone(GameObject* parent, const std::string& name, const Vector3& at, const Vector3& degrees) {
    GameObject* o = child(parent, name, at);
    o->transform().setLocalEulerAngles(degrees);
    return &o->transform();
}

// Compares world poses, since the two bones hang under different parents and their local values
// need not agree.
void expectSamePose(const Transform& a, const Transform& b, const std::string& what) {
    EXPECT_LT(glm::length(a.position() - b.position()), 1e-3f) << what;
    EXPECT_LT(Rotation::angle(a.rotation(), b.rotation()), 0.1f) << what;
}

}  // namespace

TEST(RagDollDataCopier, PutsEveryRagdollBoneOnItsRiderBoneAtTheFirstFrameAndAfterEachRespawn) {
    TestRuntime rt;
    GameObject* rider = rt.make("Rider");
    GameObject* ragdoll = rt.make("Ragdoll");
    // The ragdoll stands 5 units to the side, so copying local positions instead of world ones
    // would leave its bones visibly off.
    ragdoll->transform().setPosition({5.0f, 0.0f, 0.0f});
    Transform* hips = bone(rider, "Hips", {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 10.0f});
    Transform* head = bone(rider, "Head", {0.0f, 1.7f, 0.2f}, {30.0f, 0.0f, 0.0f});
    Transform* ragHips = bone(ragdoll, "Hips", Vector3(0.0f), Vector3(0.0f));
    Transform* ragHead = bone(ragdoll, "Head", Vector3(0.0f), Vector3(0.0f));
    Transform* shared = bone(rider, "Shared", {0.3f, 0.4f, 0.5f}, {0.0f, 45.0f, 0.0f});
    auto* copier = rider->addComponent<RagDollDataCopier>();
    // Besides two normal pairs there is a bone paired with itself, which must not move, and a pair
    // with no source. That last one comes after the head's own pair, so it would show if it
    // disturbed a pose already copied.
    copier->bodyParts = {{hips, ragHips}, {head, ragHead}, {shared, shared}, {nullptr, ragHead}};
    const Vector3 sharedAt = shared->position();
    rt.stepFrames(1);
    expectSamePose(*ragHips, *hips, "hips");
    expectSamePose(*ragHead, *head, "head");
    EXPECT_EQ(shared->position(), sharedAt) << "a bone paired with itself stays";

    // Hidden ragdolls are posed too.
    ragdoll->setActive(false);
    hips->setLocalPosition({0.0f, 0.8f, -0.3f});
    KivEvents::raise(KivEvents::OnPlayerRespawn);
    expectSamePose(*ragHips, *hips, "hips after the respawn");

    copier->setEnabled(false);
    hips->setLocalPosition({0.0f, 2.0f, 0.0f});
    KivEvents::raise(KivEvents::OnPlayerRespawn);
    // The hips moved by about 1.24 since the last copy, so a copier still listening would bring
    // this distance to zero.
    EXPECT_GT(glm::length(ragHips->position() - hips->position()), 0.5f) << "a disabled copier does not listen";
}

TEST(RagDollDataCopier, ACrashShowsTheRagdollInTheRidersPoseHeldStill) {
    TestRuntime::Options options;
    options.frameStep = 0.02;
    TestRuntime rt(options);
    startPoint({100.0f, 20.0f, 0.0f});
    Bike b = buildBike({0.0f, 20.0f, 0.0f}, false);
    Transform* torso = bone(b.rider, "Torso", {0.0f, 0.8f, -0.1f}, {35.0f, 0.0f, 0.0f});
    Transform* ragTorso = bone(b.ragdoll, "Torso", Vector3(0.0f), Vector3(0.0f));
    auto* ragBody = ragTorso->gameObject().addComponent<Rigidbody>();
    ragBody->setUseGravity(false);
    b.ragdoll->addComponent<RagDollEnabler>();
    b.root->addComponent<RagDollDataCopier>()->bodyParts = {{torso, ragTorso}};
    rt.stepFrames(1);
    KivEvents::raise(KivEvents::OnGameStart);

    // The crate reaches from y 20.1 to 20.5 and the bike's box up to 20.15, so they overlap at
    // once and the crash comes in the next step. Without gravity nothing else moves the bike.
    box("Crate", "Obstacle", {0.0f, 20.3f, 0.0f}, {1.0f, 0.4f, 1.0f}, false);
    rt.stepFrames(1);
    ASSERT_TRUE(b.ragdoll->activeInHierarchy());
    expectSamePose(*ragTorso, *torso, "at the crash");
    EXPECT_EQ(ragBody->constraints(), 126);
    EXPECT_FALSE(ragBody->detectCollisions());

    torso->setLocalPosition({0.0f, 0.9f, 0.1f});  // the rider's pose changed while the ragdoll lay there
    rt.stepSeconds(2.1);
    EXPECT_FALSE(b.ragdoll->activeSelf());
    expectSamePose(*ragTorso, *torso, "after the respawn");
    // Together with the 2.1 seconds above this passes the enabler's three-second hold, so the
    // bones are released although the ragdoll was hidden in the meantime.
    rt.stepSeconds(1.0);
    EXPECT_EQ(ragBody->constraints(), RigidbodyConstraints::None);
}
