/*
 * Checks how a Runtime stores and looks up modules by type, using a Counter that adds one in
 * beginFrame so that a stepped frame becomes visible.
 */
#include "engine/core/Debug.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct Counter final : EngineModule {
    explicit Counter(int start = 0) : frames(start) {}
    void beginFrame() override { ++frames; }
    int frames;
};

}  // namespace

TEST(RuntimeModules, AskingForAModuleNeverInstalledStopsWithItsName) {
    // The block runs in a child process, and the pattern is matched against what that process
    // writes to stderr.
    EXPECT_DEATH(
        {
            Debug::setConsoleEnabled(false);
            Runtime runtime;
            runtime.module<Counter>();
        },
        "No engine module of type .*Counter is installed");
}

TEST(RuntimeModules, TheFirstInstallIsKeptAndASecondOneIsAnError) {
    const LogCapture log;
    Runtime runtime;
    EXPECT_EQ(runtime.findModule<Counter>(), nullptr);
    Counter& first = runtime.addModule(std::make_unique<Counter>(10));
    Counter& again = runtime.addModule(std::make_unique<Counter>(20));
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(log.contains("An engine module of type (anonymous namespace)::Counter is already running"));
    runtime.step();
    // The kept module started at 10 and one step makes 11; a replacement would have given 21.
    EXPECT_EQ(runtime.module<Counter>().frames, 11);
}
