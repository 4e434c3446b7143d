/*
 * Checks the screenshot component: key G saves a picture at screen size and key H an enlarged one.
 * File names carry the screen size and a stored count, and the saved files are measured by reading
 * their PNG headers.
 */
#include "engine/core/Screen.h"
#include "game/framework/takeScreenShot.h"
#include "game/progress/PlayerProgress.h"
#include "tests/engine/render/OffscreenFrame.h"
#include "tests/support/TestRuntime.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(takeScreenShot, NamesEachPictureBySizeAndACountThatSurvivesTheRun) {
    TestRuntime rt;
    auto* shots = rt.make("Shots")->addComponent<takeScreenShot>();
    const std::string size = std::to_string(Screen::width()) + "X" + std::to_string(Screen::height());
    EXPECT_EQ(shots->nextFileName(false), "Stuntline_ScreenShot-" + size + "-0.png");
    rt.pressKey(KeyCode::G);
    rt.stepFrames(1);
    rt.releaseKey(KeyCode::G);
    rt.pressKey(KeyCode::H);
    rt.stepFrames(1);
    // One picture per key press: the count goes from 0 to 2, and the next name uses 2.
    EXPECT_EQ(PlayerProgress::number.get(), 2);
    EXPECT_EQ(shots->nextFileName(true), "Stuntline_HIGH_ScreenShot-" + size + "-2.png");
}

namespace {

// Width and height from a PNG file's header, or zeros when it cannot be read.
std::pair<int, int> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
    // PNG numbers are big-endian: 320 is stored as 0, 0, 1, 64, and 1 << 8 | 64 gives 320.
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    // The width follows the 8-byte signature and the first chunk's 4-byte length and 4-byte type.
    return {word(16), word(20)};
}

}  // namespace

TEST(takeScreenShot, TheLargeCopyIsFiveTimesTheScreen) {
    OffscreenFrame frame(64, 48);
    if (!frame.ready()) GTEST_SKIP() << OffscreenFrame::skipReason;
    TestRuntime& rt = frame.rt;
    auto* shots = rt.make("Shots")->addComponent<takeScreenShot>();
    rt.stepFrames(1);
    // Asked for before the key press, because taking the picture raises the count in the name.
    const std::string normal = shots->nextFileName(false);
    rt.pressKey(KeyCode::G);
    rt.stepFrames(2);
    rt.releaseKey(KeyCode::G);
    rt.stepFrames(1);
    const std::string high = shots->nextFileName(true);
    rt.pressKey(KeyCode::H);
    rt.stepFrames(2);
    EXPECT_EQ(pngSize(Application::persistentDataPath() + "/" + normal), std::make_pair(64, 48));
    EXPECT_EQ(pngSize(Application::persistentDataPath() + "/" + high), std::make_pair(320, 240));
}
