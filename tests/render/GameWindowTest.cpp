#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "render/FrameImage.h"
#include "vex/SourceDir.h"

// Boots the windowed game in a virtual display on a fresh profile, lets it load, replays the drag
// that starts the run, and checks that the level is running and the picture it wrote is a real frame. Registered as its own test
// (vexlore_screenshot) where xvfb-run exists; the plain unit-test run skips it.
namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

TEST(GameWindow, ScriptedDragStartsTheRunAndThePictureIsARealFrame) {
    const std::string app = Env("VEX_GAME_APP"), xvfb = Env("VEX_XVFB_RUN");
    if (app.empty() || xvfb.empty())
        GTEST_SKIP() << "needs VEX_GAME_APP and VEX_XVFB_RUN (the vexlore_screenshot test)";
    const fs::path dir = fs::temp_directory_path() / ("vexlore_window_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "data");
    // Nobody is there to answer the consent dialog or an ad: they answer themselves.
    std::ofstream(dir / "data" / "settings.json") << R"({ "autoAnswerSeconds": 0.5 })";
    const fs::path png = dir / "frame.png";
    // Graphics drivers and the desktop bus leak a little at exit from libraries already unloaded,
    // which the leak checker cannot name, so leaks are not counted in the game's process (the
    // unit tests count them); memory and undefined-behaviour errors still fail it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string env =
        "ASAN_OPTIONS='" + std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0' ";
    const std::string cmd = env + "'" + xvfb + "' -a -s '-screen 0 1080x1920x24' '" + app + "' --data-dir '" +
                            (dir / "data").string() + "' --screenshot '" + png.string() +
                            "' --after 9 --script '" VEX_SOURCE_DIR "/docs/screenshots/track.txt' > '" +
                            (dir / "log.txt").string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    ASSERT_EQ(rc, 0) << "the game did not write its screenshot; see " << (dir / "log.txt");
    std::stringstream log;
    log << std::ifstream(dir / "log.txt").rdbuf();
    EXPECT_NE(log.str().find("game state: Running"), std::string::npos)
        << "the scripted drag did not start the run; see " << (dir / "log.txt");

    const Render::FrameImage img = Render::FrameImage::ReadPng(png.string());
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    const Render::FrameStats s = Render::Analyse(img);
    // A cleared or failed frame is one colour; a drawn one has sky, ground, shapes, text.
    EXPECT_LT(s.dominantShare, 0.7f);
    EXPECT_GE(s.colorsAbovePercent, 4);
    EXPECT_GE(s.distinctColors, 200);
    fs::remove_all(dir);
}

}  // namespace
