/*
 * Checks how the data folder, the asset folder and the command line flags are resolved, and how
 * text files are found by name. The order of the folder sources is tested through Resolve with a
 * made-up environment, so the machine's own variables play no part. An override is global and
 * would reach later tests in the same process, so a test that sets one clears it at its end.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/AssetFolder.h"
#include "engine/platform/TextResources.h"
#include "tests/engine/platform/PlatformFixture.h"
#include "vex/SourceDir.h"

using namespace Engine;
using Engine::Testing::PlatformTest;
using Engine::Testing::TempDir;

namespace {
// Builds a lookup that behaves like getenv: null for a missing name, otherwise a C string. The map
// moves into the closure, so a returned pointer is valid as long as the lookup object that gave
// it.
DataFolder::EnvLookup Env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}
}  // namespace

TEST(DataFolderTest, FlagOverEnvironmentOverDefault) {
    // Every source is set at first, and a case takes some away to let the next in line win.
    std::map<std::string, std::string> all = {
        {"VEXLORE_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    struct Case {
        const char* what;
        std::string flag;
        // Names to remove. A trailing "*" keeps the variable but empties it: "VEXLORE_DATA_DIR*"
        // leaves VEXLORE_DATA_DIR set to "", and the XDG folder is expected.
        std::vector<std::string> unset;
        std::string expected;
    } cases[] = {
        {"flag wins", "/flag/dir", {}, "/flag/dir"},
        {"environment next", "", {}, "/env/dir"},
        {"an empty variable counts as unset", "", {"VEXLORE_DATA_DIR*"}, "/xdg/vexlore"},
        {"XDG data home", "", {"VEXLORE_DATA_DIR"}, "/xdg/vexlore"},
        {"home", "", {"VEXLORE_DATA_DIR", "XDG_DATA_HOME"}, "/home/p/.local/share/vexlore"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto vars = all;
        for (const auto& name : c.unset) {
            if (name.back() == '*')
                vars[name.substr(0, name.size() - 1)] = "";
            else
                vars.erase(name);
        }
        EXPECT_EQ(DataFolder::Resolve(c.flag, Env(vars)), std::filesystem::path(c.expected));
    }
    // With no flag and no variables, not even HOME, the fallback must still be absolute, so that
    // it does not depend on the working directory at the time of use.
    auto none = DataFolder::Resolve("", Env({}));
    EXPECT_TRUE(none.is_absolute());
    EXPECT_EQ(none.filename(), "vexlore-data");
}

TEST(DataFolderTest, IsCreatedOnDemand) {
    TempDir tmp;
    auto wanted = tmp.Path() / "nested" / "data";
    DataFolder::SetOverride(wanted.string());
    EXPECT_FALSE(std::filesystem::exists(wanted));
    // Setting the override creates nothing; asking for the path does, together with the missing
    // parent folder "nested".
    EXPECT_EQ(DataFolder::Path(), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    DataFolder::SetOverride("");
}

TEST(CommandLineTest, TakesThePlatformFlagsAndLeavesTheRest) {
    // Covers both spellings, a value as the next word and one after "=". The value "/tmp/a" is
    // taken out with its flag, so "3" stays in the rest, and the remaining words keep their order.
    auto cl =
        Platform::ParseCommandLine({"level", "--data-dir", "/tmp/a", "3", "--assets=/tmp/assets", "--bot"});
    EXPECT_TRUE(cl.error.empty());
    EXPECT_EQ(cl.rest, (std::vector<std::string>{"level", "3", "--bot"}));
    EXPECT_EQ(DataFolder::Override(), "/tmp/a");
    EXPECT_EQ(AssetFolder::Path(), std::filesystem::path("/tmp/assets"));

    // The form with argc and argv skips the program name, so nothing is left over.
    const char* argv[] = {"vexlore-sim", "--data-dir=/tmp/b"};
    EXPECT_TRUE(Platform::ParseCommandLine(2, argv).rest.empty());
    EXPECT_EQ(DataFolder::Override(), "/tmp/b");

    // Three ways to lack a value: no word after the flag, another flag in its place, and nothing
    // after the "=".
    for (auto args :
         {std::vector<std::string>{"--data-dir"}, {"--data-dir", "--assets", "x"}, {"--assets="}}) {
        auto bad = Platform::ParseCommandLine(args);
        EXPECT_FALSE(bad.error.empty()) << args[0];
    }
    DataFolder::SetOverride("");
    AssetFolder::SetOverride("");
}

TEST(AssetFolderTest, FlagOverEnvironmentOverSourceTree) {
    EXPECT_EQ(AssetFolder::Resolve("/a", Env({{"VEXLORE_ASSETS_DIR", "/b"}})), std::filesystem::path("/a"));
    EXPECT_EQ(AssetFolder::Resolve("", Env({{"VEXLORE_ASSETS_DIR", "/b"}})), std::filesystem::path("/b"));
    // The expected path is normalised because the comparison of paths goes by their parts, not by
    // the folder they lead to.
    EXPECT_EQ(AssetFolder::Resolve("", Env({})),
              std::filesystem::path(VEX_SOURCE_DIR "/assets").lexically_normal());
}

TEST(TextResourcesTest, FindsByNameInTheDataFolderFirst) {
    TempDir assets;
    assets.Write("data/Levels.csv", "\xEF\xBB\xBFLevel,Name\n1,a\n");
    assets.Write("data/Notes.txt", "plain");
    assets.Write("Top.csv", "top");
    // One name with two extensions: the bare name "Both" picks the .csv, and "Both.txt" picks the
    // other file.
    assets.Write("data/Both.txt", "txt");
    assets.Write("data/Both.csv", "csv");
    auto levels = TextResources::LoadFrom(assets.Path(), "Levels");
    ASSERT_TRUE(levels.ok) << levels.error;
    EXPECT_EQ(levels.text, "Level,Name\n1,a\n") << "the byte-order mark is dropped";
    EXPECT_EQ(TextResources::LoadFrom(assets.Path(), "Notes").text, "plain");
    // This file lies in the asset root and not in data/, and the bare name finds it there too.
    EXPECT_EQ(TextResources::LoadFrom(assets.Path(), "Top").text, "top");
    EXPECT_EQ(TextResources::LoadFrom(assets.Path(), "Both").text, "csv");
    EXPECT_EQ(TextResources::LoadFrom(assets.Path(), "Both.txt").text, "txt");

    AssetFolder::SetOverride(assets.Path().string());
    EXPECT_TRUE(TextResources::Load("Levels").ok);
    AssetFolder::SetOverride("");
}

TEST(TextResourcesTest, MissingOrUnsafeNamesGiveAnError) {
    TempDir assets;
    assets.Write("secret.txt", "no");
    assets.Write("data/empty.csv", "");
    // Missing, empty, absolute and climbing names, and one with a backslash, all have to come back
    // as an error with a message and no text.
    for (const char* name : {"Nope", "", "../secret", "/etc/passwd", "data/../../secret", "a\\b"}) {
        auto r = TextResources::LoadFrom(assets.Path() / "sub", name);
        EXPECT_FALSE(r.ok) << name;
        EXPECT_FALSE(r.error.empty()) << name;
        EXPECT_TRUE(r.text.empty());
    }
    // An empty file is a success with empty text, so a caller has to test ok and not the text.
    auto empty = TextResources::LoadFrom(assets.Path(), "empty");
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.text, "");
}
