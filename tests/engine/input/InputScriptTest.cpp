/*
 * Checks the text scripts that feed timed input to the InputSystem. A test writes a script into
 * the runtime's data directory, loads it, steps frames and reads the result through Input, as game
 * code would. A script is taken whole or not at all: a bad line makes the load fail with a message
 * naming file and line, and the good lines before it do not play.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestRuntime.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::string writeScript(const TestRuntime& rt, const std::string& text) {
    const std::string path = rt.dataDir() + "/input.txt";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path is handed to loadScript. A second call in the same runtime overwrites the first
    // script.
    std::ofstream(path) << text;
    return path;
}

TEST(InputScript, DrivesKeysPointerAxesAndAccelerationAtTheirFrames) {
    TestRuntime rt;
    auto& input = rt.runtime().module<InputSystem>();
    // Times and frame numbers can be mixed, and blank lines and comments are skipped. Key names
    // ignore case, as rightarrow releases the key that RightArrow pressed. At 60 fps, t=0.2 falls
    // on frame 12.
    ASSERT_TRUE(input.loadScript(writeScript(rt,
                                             "# ride right, then jump\n"
                                             "f=3 key down RightArrow\n"
                                             "\n"
                                             "t=0.1 key up rightarrow   # frame 6 at 60 fps\n"
                                             "f=8 tap 640 360\n"
                                             "t=0.2 axis Horizontal -0.5\n"
                                             "t=0.2 accel 0 -1 0\n"
                                             "f=13 axis Horizontal clear\n")));
    std::vector<int> downFrames, upFrames, heldFrames, tapFrames;
    // Fourteen frames go one past the last command at f=13, so the script has finished by the end.
    for (int f = 1; f <= 14; ++f) {
        rt.stepFrames(1);
        if (Input::getKeyDown(KeyCode::RightArrow)) downFrames.push_back(Time::frameCount());
        if (Input::getKeyUp(KeyCode::RightArrow)) upFrames.push_back(Time::frameCount());
        if (Input::getKey(KeyCode::RightArrow)) heldFrames.push_back(Time::frameCount());
        if (Input::touchCount() == 1 && Input::getTouch(0).phase == TouchPhase::Began) tapFrames.push_back(f);
        // Frame 12 is the one moment to look at the axis, since it is set there and cleared in
        // frame 13.
        if (f == 12) {
            EXPECT_EQ(Input::getAxisRaw("Horizontal"), -0.5f);
            EXPECT_EQ(Input::acceleration(), Vector3(0.0f, -1.0f, 0.0f));
        }
    }
    EXPECT_EQ(downFrames, std::vector<int>{3});
    // The release arrives in frame 6, and in that frame the key no longer counts as held.
    EXPECT_EQ(heldFrames, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(upFrames, std::vector<int>{6});
    EXPECT_EQ(tapFrames, std::vector<int>{8});
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0.0f);
    // The pointer stays where the tap was after the touch has ended.
    EXPECT_EQ(Input::mousePosition(), Vector3(640.0f, 360.0f, 0.0f));
    EXPECT_TRUE(input.scriptFinished());
}

TEST(InputScript, BadLineNamesFileAndLineAndLoadsNothing) {
    const struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"t=1 key down Rocket", "unknown key 'Rocket'"},
        {"t=1 jump", "unknown command 'jump'"},
        {"x=1 key down A", "expected t=SECONDS or f=FRAME, found 'x=1'"},
        {"t=-2 key down A", "expected seconds after t=, found '-2'"},
        {"f=1.5 key down A", "expected a frame number after f=, found '1.5'"},
        {"t=1 tap 10", "'tap' takes x y"},
        {"t=1 pointer down 10 ten", "expected a number, found 'ten'"},
        {"t=1 key sideways A", "expected down or up, found 'sideways'"},
        {"t=1 touch lift 1 2 3", "expected down, move, up or cancel, found 'lift'"},
        {"t=1", "expected a command after the time"},
        {"t=nan key down A", "expected seconds after t=, found 'nan'"},
        {"t=inf key down A", "expected seconds after t=, found 'inf'"},
        {"t=1 axis Horizontal nan", "expected a number, found 'nan'"},
    };
    for (const Case& c : cases) {
        // A fresh runtime for each case gives it an empty log, so a message from an earlier case
        // cannot satisfy the check.
        TestRuntime rt;
        auto& input = rt.runtime().module<InputSystem>();
        const std::string path = writeScript(rt, std::string("f=1 key down Space\n") + c.line + "\n");
        EXPECT_FALSE(input.loadScript(path)) << c.line;
        EXPECT_TRUE(rt.log().contains(path + ":2: " + c.message)) << c.line;
        rt.stepFrames(2);
        EXPECT_FALSE(Input::getKey(KeyCode::Space)) << "nothing of a bad file plays: " << c.line;
    }
}

TEST(InputScript, MissingFileIsAnError) {
    TestRuntime rt;
    EXPECT_FALSE(rt.runtime().module<InputSystem>().loadScript(rt.dataDir() + "/absent.txt"));
    EXPECT_TRUE(rt.log().contains("absent.txt: cannot read the input script"));
}

}  // namespace
