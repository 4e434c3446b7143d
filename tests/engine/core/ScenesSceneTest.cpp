/*
 * Checks loading and unloading of scenes: when a load is read, when it takes effect, what survives
 * it and how failures are reported. Every test starts from the fixture, which applies a test
 * profile, loads First and steps one frame so that the load has been applied. Tests then ask
 * SceneManager for a change, step frames and look at the active scene, the objects that can be
 * found and the log. Small components placed in the scenes make requests or create objects from
 * inside their own callbacks, where timing matters most.
 */
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/Probe.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

TestRuntime::Options fixtures() {
    TestRuntime::Options o;
    o.assetsDir = "tests/fixtures";
    return o;
}

class Scenes_ : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here makes GoogleTest skip the test body, so no test goes on without its
        // first scene.
        ASSERT_TRUE(rt.useProfile("tests/fixtures/profiles/test.yaml"));
        ASSERT_TRUE(SceneManager::loadScene("First"));
        rt.stepFrames(1);
    }
    TestRuntime rt{fixtures()};
};

}  // namespace

TEST_F(Scenes_, AsyncLoadProgressesToNineTenthsThenCompletesOnALaterFrame) {
    auto op = SceneManager::loadSceneAsync("Second");
    ASSERT_TRUE(op);
    // The first reading is taken before any frame runs. The loop stops at 20 readings, so a load
    // that never finishes fails the check below instead of hanging the run.
    std::vector<float> progress{op->progress()};
    while (!op->isDone() && progress.size() < 20) {
        rt.stepFrames(1);
        progress.push_back(op->progress());
        if (!op->isDone()) {
            // The old scene must stay in place until the very frame in which the operation reports
            // that it is done.
            EXPECT_NE(GameObject::find("FirstRoot"), nullptr);
        }
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // The last reading is left out because it is 1.0. The earlier ones may not fall and may not
    // pass 0.9, the value at which a load waits for activation.
    for (size_t i = 1; i + 1 < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]);
        EXPECT_LE(progress[i], 0.9f);
    }
    EXPECT_FLOAT_EQ(progress[progress.size() - 2], 0.9f);
    EXPECT_EQ(SceneManager::getActiveScene().name(), "Second");
    EXPECT_EQ(GameObject::find("FirstRoot"), nullptr);
    EXPECT_EQ(Probe::hooksOf("first").back(), "OnDestroy");
}

TEST_F(Scenes_, ActivationWaitsWhileItIsHeldBack) {
    auto op = SceneManager::loadSceneAsync(1);
    // This is set before a frame is stepped, so the load can go no further than 0.9. Once it is
    // allowed again, a single frame completes it.
    op->allowSceneActivation = false;
    rt.stepFrames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    rt.stepFrames(1);
    EXPECT_TRUE(op->isDone());
}

TEST_F(Scenes_, AdditiveLoadKeepsTheCurrentSceneAndTheLevelClock) {
    // The level clock is brought past one second first. If the additive load reset it, the later
    // reading would be near zero instead of above 1.0.
    rt.stepSeconds(1.0);
    SceneManager::loadScene("Second", LoadSceneMode::Additive);
    rt.stepFrames(1);
    EXPECT_NE(GameObject::find("FirstRoot"), nullptr);
    EXPECT_NE(GameObject::find("SecondRoot"), nullptr);
    EXPECT_EQ(SceneManager::getActiveScene().name(), "First");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_GT(Time::timeSinceLevelLoad(), 1.0f);
    auto unloading = SceneManager::unloadSceneAsync("Second");
    rt.stepFrames(1);
    EXPECT_TRUE(unloading->isDone());
    EXPECT_EQ(GameObject::find("SecondRoot"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

namespace {
// The flag lives outside the component because the component has been destroyed by the time the
// test reads the result.
bool outlivedTheCall = false;

// Unloads the scene it lives in from its own Update, then goes on touching itself.
struct SelfUnloader : MonoBehaviour {
    void Update() override {
        SceneManager::unloadSceneAsync(gameObject().scene()->name());
        // The lookup comes after the unload request in the same call, so a true value shows that
        // the object was still there while its own Update ran.
        outlivedTheCall = GameObject::find(name()) != nullptr;
    }
};

// Leaves something behind when it goes.
struct Mourner : MonoBehaviour {
    void OnDestroy() override { GameObject::create("Wreath"); }
};
}  // namespace

TEST_F(Scenes_, ASceneUnloadedFromItsOwnUpdateGoesAtTheEndOfTheFrame) {
    SceneManager::loadScene("Second", LoadSceneMode::Additive);
    rt.stepFrames(1);
    // A Ref turns false once its object is destroyed, so it can be tested after the unload, when a
    // plain pointer would dangle.
    Ref<SelfUnloader> unloader = GameObject::find("SecondRoot")->addComponent<SelfUnloader>();
    rt.stepFrames(1);
    EXPECT_TRUE(outlivedTheCall);
    EXPECT_FALSE(unloader);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_NE(GameObject::find("FirstRoot"), nullptr);
}

TEST_F(Scenes_, AnObjectMadeInOnDestroyDuringASingleLoadJoinsTheSceneBeingLoaded) {
    // OnDestroy runs while First is being torn down by the single load, so Wreath is created
    // between two scenes. It must join Second and not the scene that is going away.
    GameObject::find("FirstRoot")->addComponent<Mourner>();
    SceneManager::loadScene("Second");
    rt.stepFrames(1);
    GameObject* wreath = GameObject::find("Wreath");
    ASSERT_NE(wreath, nullptr);
    EXPECT_EQ(wreath->scene(), &SceneManager::getActiveScene());
    EXPECT_EQ(SceneManager::getActiveScene().name(), "Second");
    // A further single load removes Wreath, which shows that it belonged to Second and was not
    // among the kept alive objects.
    SceneManager::loadScene("First");
    rt.stepFrames(1);
    EXPECT_EQ(GameObject::find("Wreath"), nullptr);
}

TEST_F(Scenes_, KeepingAChildAliveIsAWarningAndKeepsNothing) {
    GameObject* parent = rt.make("Parent");
    GameObject* child = rt.make("Child");
    // The child has a parent, so it is not a root. The call logs one warning, and parent and child
    // both go with their scene.
    child->transform().setParent(&parent->transform());
    Object::dontDestroyOnLoad(child);
    EXPECT_TRUE(rt.log().contains("root"));
    EXPECT_EQ(rt.log().count(LogLevel::Warning), 1);
    SceneManager::loadScene("Second");
    rt.stepFrames(1);
    EXPECT_EQ(GameObject::find("Parent"), nullptr);
    EXPECT_EQ(GameObject::find("Child"), nullptr);
}

TEST_F(Scenes_, ASingleLoadResetsTheLevelClockAndKeptAliveObjectsSurvive) {
    GameObject* keeper = rt.make("Keeper");
    Object::dontDestroyOnLoad(keeper);
    // One second passes first so that a reset of the clock can be told from a clock that had
    // hardly started.
    rt.stepSeconds(1.0);
    SceneManager::loadScene("Second");
    rt.stepFrames(1);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-6f);
    // The same pointer must come back: the object is moved to the kept alive scene, not made anew.
    EXPECT_EQ(GameObject::find("Keeper"), keeper);
    EXPECT_EQ(keeper->scene(), &rt.runtime().scenes().keptAliveScene());
    EXPECT_EQ(SceneManager::getActiveScene().buildIndex(), 1);
}

namespace {
// Walks the runtime's whole object list. The test below uses it to see objects of a scene that has
// been read but is not yet active.
bool sceneObjectExists(const std::string& name) {
    for (const auto& o : Runtime::current().objects())
        if (o->name() == name) return true;
    return false;
}

// Asks for a scene from its Update, as a button's click does, and notes what the frame has seen.
struct Loader : MonoBehaviour {
    std::string scene;
    std::string expectedRoot;
    bool answer = false;
    bool readInTheCall = false;
    int failures = 0;
    // Starts at -1 so that a 0 proves LateUpdate ran and had seen no failure up to then.
    int failuresByLateUpdate = -1;
    void Update() override {
        if (scene.empty()) return;
        answer = SceneManager::loadScene(scene);
        readInTheCall = sceneObjectExists(expectedRoot);
        // Cleared after the call, so a name set by the test asks for its scene once and not in
        // every later frame.
        scene.clear();
    }
    void LateUpdate() override { failuresByLateUpdate = failures; }
};
}  // namespace

TEST_F(Scenes_, ALoadAskedForDuringAFrameIsReadAtItsEndAndAppliesAtTheNextFramesStart) {
    auto* loader = GameObject::find("FirstRoot")->addComponent<Loader>();
    rt.runtime().scenes().loadFailed.subscribe(loader, [loader](const std::string& name, const std::string& error) {
        EXPECT_EQ(name, "Broken");
        EXPECT_NE(error.find("bad_type.yaml"), std::string::npos);
        ++loader->failures;
    });
    loader->scene = "Broken";
    rt.stepFrames(1);
    // Inside a frame the call only takes the request, so even Broken answers true and its failure
    // arrives through loadFailed after LateUpdate. Between frames the same name answers false at
    // once, as the next test shows.
    EXPECT_TRUE(loader->answer);
    EXPECT_EQ(loader->failuresByLateUpdate, 0);
    EXPECT_EQ(loader->failures, 1);
    EXPECT_EQ(rt.log().count(LogLevel::Error), 1);

    loader->scene = "Second";
    loader->expectedRoot = "SecondRoot";
    // The first frame ends with the objects of Second read while First is still active. The second
    // frame begins by making Second active.
    rt.stepFrames(1);
    EXPECT_FALSE(loader->readInTheCall);
    EXPECT_TRUE(sceneObjectExists("SecondRoot"));
    EXPECT_EQ(SceneManager::getActiveScene().name(), "First");
    rt.stepFrames(1);
    EXPECT_EQ(SceneManager::getActiveScene().name(), "Second");
    EXPECT_NE(GameObject::find("SecondRoot"), nullptr);
    rt.runtime().scenes().loadFailed.unsubscribe(loader);
}

TEST_F(Scenes_, UnknownOrBrokenScenesLogAnErrorAndLeaveTheCurrentSceneAlone) {
    EXPECT_FALSE(SceneManager::loadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::loadScene(17));
    EXPECT_FALSE(SceneManager::loadScene("Broken"));
    rt.stepFrames(2);
    EXPECT_EQ(SceneManager::getActiveScene().name(), "First");
    EXPECT_NE(GameObject::find("FirstRoot"), nullptr);
    // Each of the three refused calls logs one error, and the two frames stepped afterwards add
    // none.
    EXPECT_EQ(rt.log().count(LogLevel::Error), 3);
    EXPECT_TRUE(rt.log().contains("bad_type.yaml"));
}
