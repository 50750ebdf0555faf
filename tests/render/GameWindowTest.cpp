#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/PlatformDialog.h"
#include "render/FrameImage.h"
#include "render/OverlayLayout.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ToolRun.h"
#include "vex/SourceDir.h"

// Boots the windowed game in a virtual display on a fresh profile, lets it load, replays the drag
// that starts the run, and checks that the level is running and the picture it wrote is a real frame.
// Registered as its own test (vexlore_screenshot) where xvfb-run exists; the plain unit-test run skips it.
namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Graphics drivers and the desktop bus leak a little at exit from libraries already unloaded,
// which the leak checker cannot name, so leaks are not counted in the game's process (the unit
// tests count them); memory and undefined-behaviour errors still fail it. The words to put before
// the game's command line.
std::string GameProcessAsanOptions() {
    const std::string asan = Env("ASAN_OPTIONS");
    return "ASAN_OPTIONS='" + asan + (asan.empty() ? "" : ":") + "detect_leaks=0' ";
}

// Runs the game in the virtual display on `dir`/data for `after` seconds of game time, with an
// optional pointer script; the picture goes to `dir`/frame.png and the output to `dir`/log.txt.
// Returns the output, or fails the test when no picture came.
std::string RunGame(const fs::path& dir, double after, const std::string& script) {
    const std::string app = Env("VEX_GAME_APP"), xvfb = Env("VEX_XVFB_RUN");
    const std::string env = GameProcessAsanOptions();
    std::string cmd = env + "'" + xvfb + "' -a -s '-screen 0 1080x1920x24' '" + app + "' --data-dir '" +
                      (dir / "data").string() + "' --screenshot '" + (dir / "frame.png").string() +
                      "' --after " + std::to_string(after);
    if (!script.empty()) cmd += " --script '" + script + "'";
    cmd += " > '" + (dir / "log.txt").string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    std::stringstream log;
    log << std::ifstream(dir / "log.txt").rdbuf();
    EXPECT_EQ(rc, 0) << "the game did not write its screenshot:\n" << log.str();
    return log.str();
}

// The colour at a point given in screen pixels with the origin bottom-left.
std::array<int, 3> Pixel(const Render::FrameImage& img, Engine::Vec2 p) {
    const int x = static_cast<int>(p.x), y = img.height - 1 - static_cast<int>(p.y);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
}

// A new player: no settings file, a fresh data folder, nobody answering anything but the finger.
// The consent dialog must be on screen within a few seconds, and a tap on Accept must lead home.
TEST(GameWindow, ANewPlayerSeesTheConsentDialogAndATapOnAcceptLeadsHome) {
    if (Env("VEX_GAME_APP").empty() || Env("VEX_XVFB_RUN").empty())
        GTEST_SKIP() << "needs VEX_GAME_APP and VEX_XVFB_RUN (the vexlore_screenshot test)";
    const fs::path dir = fs::temp_directory_path() / ("vexlore_consent_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // Where Accept is drawn in the 540 x 960 window (the layout depends on the button count only).
    const Render::DialogLayout layout =
        Render::LayoutDialog(Engine::DialogSpec{"", {}, {"Accept", "Decline"}}, 540, 960);
    const Engine::Vec2 accept = layout.buttons[0].center();

    std::string log = RunGame(dir, 2.0, "");
    EXPECT_NE(log.find("Consent dialog shown"), std::string::npos) << log;
    Render::FrameImage img = Render::FrameImage::ReadPng((dir / "frame.png").string());
    ASSERT_EQ(img.width, 540);
    // The green Accept button and the white panel around it are in the picture.
    const auto green = Pixel(img, accept + Engine::Vec2(-150, 0));
    EXPECT_GT(green[1], green[0] + 40) << "no Accept button drawn";
    const auto panel = Pixel(img, {layout.panel.x + 12, layout.panel.center().y});
    EXPECT_GT(panel[0] + panel[1] + panel[2], 600) << "no dialog panel drawn";
    EXPECT_FALSE(fs::exists(dir / "data" / "settings.json"));

    // The same start again (nothing was answered), now with a tap on Accept.
    std::ofstream(dir / "tap.txt") << "1.5 down " << accept.x << " " << accept.y << "\n1.6 up " << accept.x
                                   << " " << accept.y << "\n";
    log = RunGame(dir, 9.0, (dir / "tap.txt").string());
    EXPECT_NE(log.find("Consent dialog answered: accept"), std::string::npos) << log;
    EXPECT_NE(log.find("game state: Wait"), std::string::npos) << "the home screen was not reached:\n" << log;
    img = Render::FrameImage::ReadPng((dir / "frame.png").string());
    EXPECT_NE(Pixel(img, accept + Engine::Vec2(-150, 0)), green) << "the dialog is still drawn";
    EXPECT_LT(Render::Analyse(img).dominantShare, 0.7f);
    fs::remove_all(dir);
}

// A bench run of a million frames stops when the system asks it to (SIGTERM), and still sums up
// the frames it drew.
TEST(GameWindow, ABenchRunStopsOnSigtermAndSumsUpItsFrames) {
    if (Env("VEX_GAME_APP").empty() || Env("VEX_XVFB_RUN").empty())
        GTEST_SKIP() << "needs VEX_GAME_APP and VEX_XVFB_RUN (the vexlore_screenshot test)";
    const Vexlore::Testing::ScratchFolder dir("term-test");
    fs::create_directories(dir / "data");
    const std::string app = Env("VEX_GAME_APP"), xvfb = Env("VEX_XVFB_RUN");
    const std::string run =
        "'" + app + "' --data-dir '" + (dir / "data").string() + "' --bench-frames 1000000 --bench-units 100";
    const std::string cmd = GameProcessAsanOptions() + "'" + xvfb +
                            "' -a -s '-screen 0 540x960x24' sh -c \"" + run +
                            " & p=\\$!; sleep 6; kill -TERM \\$p; wait \\$p; echo exit=\\$?\" > '" +
                            (dir / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string log = Vexlore::Testing::ReadWholeFile(dir / "log.txt");
    EXPECT_NE(log.find("exit=0"), std::string::npos) << log;
    const size_t at = log.find("frames ");
    ASSERT_NE(at, std::string::npos) << log;
    const long frames = std::stol(log.substr(at + 7));
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 1000000) << "the run drew every frame: SIGTERM did not stop it";
    EXPECT_NE(log.find("update: median"), std::string::npos);
}

// The back key of the window at home, as a player presses it: "Quit the game?" comes up; "No"
// leaves the game running, and the second time "Yes" ends it.
TEST(GameWindow, TheBackKeyAtHomeAsksToQuitAndYesEndsTheGame) {
    if (Env("VEX_GAME_APP").empty() || Env("VEX_XVFB_RUN").empty())
        GTEST_SKIP() << "needs VEX_GAME_APP and VEX_XVFB_RUN (the vexlore_screenshot test)";
    const fs::path dir = fs::temp_directory_path() / ("vexlore_quit_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "settings.json") << R"({ "autoAnswerSeconds": 0.5 })";
    // "Yes" and "No" of the question in the 540 x 960 window, pixels from the bottom-left.
    std::ofstream(dir / "quit.txt") << "7.0 back\n"
                                       "8.0 down 365 395\n8.1 up 365 395\n"  // No
                                       "9.0 back\n"
                                       "10.0 down 175 395\n10.1 up 175 395\n";  // Yes
    const std::string log = RunGame(dir, 20.0, (dir / "quit.txt").string());
    EXPECT_NE(log.find("Quit by the player"), std::string::npos) << log;
    const size_t at = log.find("the game quit after ");
    ASSERT_NE(at, std::string::npos) << log;
    const double seconds = std::stod(log.substr(at + 20));
    EXPECT_GT(seconds, 10.0) << "No must not quit";
    EXPECT_LT(seconds, 11.0) << "Yes quits at once";
    fs::remove_all(dir);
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
    const std::string env = GameProcessAsanOptions();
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
