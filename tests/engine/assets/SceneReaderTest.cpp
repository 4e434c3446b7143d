/*
 * Loads scene fixtures and checks both outcomes: a bad file leaves one precise error and an empty
 * runtime, and a good one gives prefab instances whose inner references point inside the instance.
 * Probe components record their hooks in a journal, which shows what ran and what did not.
 */
#include "engine/assets/SceneReader.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "tests/support/Probe.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// Points the assets folder at the fixtures for the two prefab tests; the bad-file test keeps the
// default options.
TestRuntime::Options fixtures() {
    TestRuntime::Options o;
    o.assetsDir = "tests/fixtures";
    return o;
}

}  // namespace

TEST(SceneReader, ABadFileGivesOneErrorWithFileLineObjectAndFieldAndLoadsNothing) {
    struct Case {
        // Each row gives pieces of text that must all appear in the one error line. The integer
        // range row looks for 2147483647, the largest 32-bit int, so the message has to state the
        // limit.
        const char* file;
        std::vector<std::string> expected;
    } cases[] = {
        {"bad_syntax.yaml", {"bad_syntax.yaml:"}},
        {"bad_component.yaml", {"bad_component.yaml:6:", "object 'Root/Child'", "unknown component 'Teleporter'"}},
        {"bad_field.yaml", {"bad_field.yaml:6:", "object 'Root'", "field 'colour'", "no field"}},
        {"bad_type.yaml", {"bad_type.yaml:7:", "object 'Root/Panel'", "field 'speed'", "expected a number"}},
        {"bad_reference.yaml", {"bad_reference.yaml:5:", "object 'Root'", "field 'other'", "Root/Missing"}},
        {"bad_int_range.yaml", {"bad_int_range.yaml:5:", "object 'Root'", "field 'count'", "2147483647"}},
        {"bad_layer_range.yaml", {"bad_layer_range.yaml:3:", "object 'Root'", "field 'layer'", "unknown layer"}},
        {"bad_float_range.yaml", {"bad_float_range.yaml:5:", "field 'speed'", "out of range"}},
        {"bad_vector_range.yaml", {"bad_vector_range.yaml:3:", "field 'position'", "out of range"}},
        {"bad_enum_value.yaml", {"bad_enum_value.yaml:5:", "object 'Eye'", "field 'clearFlags'", "no such value"}},
        {"bad_duplicate_key.yaml", {"bad_duplicate_key.yaml:6:", "duplicate key 'count'"}},
        {"empty.yaml", {"empty.yaml:1:", "a list of objects"}},
    };
    for (const Case& c : cases) {
        // A fresh runtime for each file keeps errors and objects of one case from counting in the
        // next.
        TestRuntime rt;
        EXPECT_FALSE(rt.loadScene(std::string("tests/fixtures/scenes/") + c.file)) << c.file;
        ASSERT_EQ(rt.log().count(LogLevel::Error), 1) << c.file;
        // Takes the last log line, so the error has to be the last thing logged.
        const std::string& line = rt.log().lines().back().text;
        for (const auto& part : c.expected) EXPECT_NE(line.find(part), std::string::npos) << line << " / " << part;
        // Objects read before the faulty line must not stay behind, and no Probe hook may have run
        // for them.
        EXPECT_TRUE(rt.runtime().objects().empty()) << c.file;
        EXPECT_TRUE(Probe::journal().empty()) << c.file;
    }
}

TEST(SceneReader, PrefabInstancesAreCopiesWithTheirOwnInnerReferencesAndOverrides) {
    TestRuntime rt(fixtures());
    ASSERT_TRUE(rt.loadScene("tests/fixtures/scenes/prefab_user.yaml"));
    GameObject* placed = rt.object("Placed");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->tag(), "Player");
    EXPECT_EQ(placed->transform().position(), Vector3(1, 2, 3));
    auto* root = placed->getComponent<Probe>();
    auto* body = rt.find<Probe>("Placed/Body");
    EXPECT_EQ(root->label, "placed-root");
    // The instance's root must refer to the instance's own body, not to the body in the prefab.
    EXPECT_EQ(root->partner.get(), body);
    auto* holder = rt.find<Probe>("Holder");
    // An object outside the instance can refer to a component within it and gets the same body.
    EXPECT_EQ(holder->partner.get(), body);
    ASSERT_TRUE(holder->other);
    // This reference leads to the prefab itself, which is an asset and not an object of the scene.
    EXPECT_TRUE(holder->other->isAsset());
    root->poke();
    EXPECT_EQ(body->count, 7);
    // The template never runs.
    EXPECT_TRUE(Probe::hooksOf("rider-root").empty());
}

TEST(SceneReader, InstantiateCopiesFieldsAndRemapsReferencesInsideTheCopy) {
    TestRuntime rt(fixtures());
    ASSERT_TRUE(rt.loadScene("tests/fixtures/scenes/prefab_user.yaml"));
    GameObject* rider = rt.find<Probe>("Holder")->other.get();
    GameObject* a = Object::instantiate(*rider, Vector3(5, 0, 0), Vectors::identity);
    // Copies a copy, so remapping must also work from a live object and not only from a prefab.
    GameObject* b = Object::instantiate(*a);
    EXPECT_EQ(a->name(), "Rider(Clone)");
    EXPECT_EQ(a->transform().position(), Vector3(5, 0, 0));
    // With no position given, b stands where a stands, at (5, 0, 0); the child's offset of (0, 1,
    // 0) then gives (5, 1, 0).
    EXPECT_EQ(b->transform().getChild(0)->position(), Vector3(5, 1, 0));
    auto* bRoot = b->getComponent<Probe>();
    EXPECT_EQ(bRoot->partner.get(), b->transform().getChild(0)->gameObject().getComponent<Probe>());
    // Both copies carry the label rider-root, so the journal holds one pair of hooks for a and one
    // for b. A third pair would mean the template ran too.
    EXPECT_EQ(Probe::hooksOf("rider-root"), (std::vector<std::string>{"Awake", "OnEnable", "Awake", "OnEnable"}));
}
