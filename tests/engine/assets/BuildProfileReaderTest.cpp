/*
 * Reads build profiles from YAML fixtures and checks that their layer names take effect once the
 * profile is handed to the scenes, and that a bad profile is refused whole.
 */
#include "engine/assets/BuildProfileReader.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

TEST(BuildProfileReader, AProfileNamesTheProjectLayersWhenItIsUsed) {
    TestRuntime rt;
    BuildProfile profile;
    std::string error;
    ASSERT_TRUE(
        BuildProfileReader::read(TestRuntime::sourcePath("tests/fixtures/profiles/layered.yaml"), profile, error))
        << error;
    // Reading alone registers nothing: the name gives -1 until setProfile is called.
    EXPECT_EQ(LayerMask::nameToLayer("Motorcycle"), -1);
    rt.runtime().scenes().setProfile(profile);
    EXPECT_EQ(LayerMask::nameToLayer("Motorcycle"), 8);
    EXPECT_EQ(LayerMask::layerToName(9), "Ragdoll");
    EXPECT_EQ(LayerMask::layerToName(0), "Default") << "built-in names stay";
}

TEST(BuildProfileReader, ABuiltInLayerNumberIsAnErrorWithItsLine) {
    BuildProfile profile;
    std::string error;
    EXPECT_FALSE(
        BuildProfileReader::read(TestRuntime::sourcePath("tests/fixtures/profiles/bad_layer.yaml"), profile, error));
    EXPECT_NE(error.find("bad_layer.yaml:4:"), std::string::npos) << error;
    EXPECT_NE(error.find("layer '4'"), std::string::npos) << error;
    EXPECT_TRUE(profile.layers.empty()) << "nothing is taken from a bad profile";
}
