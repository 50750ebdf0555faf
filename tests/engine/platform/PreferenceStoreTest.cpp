/*
 * Checks how preferences are kept in a JSON file: values are set on a store, saved, and read back
 * through a second store on the same path, which stands for a restart. Other tests put damaged or
 * partly usable files in place first, or make the save fail, and capture the log to see what is
 * reported. Most build their own store in the fixture's scratch folder; one uses the shared main
 * store, which a platform frame writes out.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace Engine;
using Engine::Testing::PlatformTest;

using PreferenceStoreTest = PlatformTest;

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
    auto file = dir.Path() / "prefs.json";
    {
        PreferenceStore store(file);
        store.SetInt("Sfx", 0);
        store.SetFloat("Volume", 0.3f);
        store.SetString("LastQuitTime", "2026-12-22 10:00:00");
        // Bytes outside ASCII, quotes and a line break must all come back unchanged from the JSON
        // text.
        store.SetString("Name", "caf\xC3\xA9 \"quoted\"\n");
        store.SetInt("Gone", 5);
        store.DeleteKey("Gone");
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.Dirty());
    }
    PreferenceStore again(file);
    // The defaults passed here differ from the stored values, so a key that was lost cannot pass:
    // "Sfx" would read 1, not 0.
    EXPECT_EQ(again.GetInt("Sfx", 1), 0);
    EXPECT_EQ(again.GetFloat("Volume"), 0.3f);
    EXPECT_EQ(again.GetString("LastQuitTime"), "2026-12-22 10:00:00");
    EXPECT_EQ(again.GetString("Name"), "caf\xC3\xA9 \"quoted\"\n");
    EXPECT_FALSE(again.HasKey("Gone"));
    EXPECT_EQ(again.GetInt("Missing", 1), 1);
}

TEST_F(PreferenceStoreTest, WrongKindReadsTheDefault) {
    PreferenceStore store(dir.Path() / "prefs.json");
    store.SetString("Text", "12");
    store.SetFloat("Real", 2.5f);
    store.SetInt("Whole", 3);
    EXPECT_EQ(store.GetInt("Text", -1), -1);
    EXPECT_EQ(store.GetInt("Real", -1), -1);
    EXPECT_EQ(store.GetString("Whole", "d"), "d");
    EXPECT_EQ(store.GetFloat("Whole"), 3.f) << "a whole number reads as a real number";
    // A float that happens to be whole stays a float after a restart.
    store.SetFloat("Real", 2.f);
    ASSERT_TRUE(store.Save());
    // The saved text has to tell 2.0 from 2. Were the point lost, the value would load as a whole
    // number and GetInt would return 2, not -1.
    PreferenceStore again(dir.Path() / "prefs.json");
    EXPECT_EQ(again.GetInt("Real", -1), -1);
    EXPECT_EQ(again.GetFloat("Real"), 2.f);
}

TEST_F(PreferenceStoreTest, NonFiniteFloatIsRefused) {
    PreferenceStore store(dir.Path() / "prefs.json");
    store.SetFloat("x", 1.f);
    // JSON has no form for NaN or infinity, so such a value must not enter the store; the earlier
    // 1 stays.
    store.SetFloat("x", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("x", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("x"), 1.f);
}

TEST_F(PreferenceStoreTest, DamagedFileStartsEmptyAndIsKeptAside) {
    // The first case is cut off before its closing brace, while the second is valid JSON of the
    // wrong shape. The explicit length 3 keeps the leading zero byte, which would otherwise end
    // the string at once.
    const std::pair<const char*, std::string> cases[] = {
        {"not json", "{\"Sfx\": 1,"},
        {"not an object", "[1, 2, 3]"},
        {"binary", std::string("\x00\xff\xfe", 3)},
        {"empty", ""},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        dir.Write("prefs.json", text);
        LogCapture log;
        PreferenceStore store(dir.Path() / "prefs.json");
        EXPECT_FALSE(store.HasKey("Sfx"));
        EXPECT_TRUE(log.Contains("damaged"));
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / "prefs.json.damaged"));
        // Once the damaged file is set aside the store must still work, so a new value is saved
        // and read back under the original name.
        store.SetInt("Sfx", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(dir.Path() / "prefs.json").GetInt("Sfx"), 1);
    }
}

TEST_F(PreferenceStoreTest, UnusableValuesAreDroppedOthersKept) {
    dir.Write("prefs.json", R"({"Sfx": 1, "List": [1], "Flag": true, "Huge": 99999999999, "Vol": 0.5})");
    LogCapture log;
    PreferenceStore store(dir.Path() / "prefs.json");
    EXPECT_EQ(store.GetInt("Sfx"), 1);
    EXPECT_EQ(store.GetFloat("Vol"), 0.5f);
    EXPECT_FALSE(store.HasKey("List"));
    EXPECT_FALSE(store.HasKey("Flag"));
    EXPECT_FALSE(store.HasKey("Huge"));
    // One message for each dropped key: a list, a boolean, and 99999999999, which is beyond the
    // 2147483647 of a 32-bit int.
    EXPECT_EQ(log.Count("unusable value"), 3u);
}

TEST_F(PreferenceStoreTest, MainStoreIsWrittenByTheFrameThatChangedIt) {
    PreferenceStore::Main().SetInt("Music", 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json"));
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "prefs.json"));
    // Dropping the store held in memory forces the next Main() to load the file. The default of 1
    // would show if it did not.
    PreferenceStore::ResetMain();  // a restart
    EXPECT_EQ(PreferenceStore::Main().GetInt("Music", 1), 0);
    EXPECT_EQ(PreferenceStore::Main().File(), dir.Path() / "prefs.json");
}

TEST_F(PreferenceStoreTest, SaveIntoAnUnwritablePlaceFailsWithALog) {
    // A plain file where a folder is needed makes the path impossible for any user, even one who
    // may write everywhere.
    dir.Write("blocker", "a file, not a folder");
    PreferenceStore store(dir.Path() / "blocker" / "prefs.json");
    store.SetInt("a", 1);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    // A failed save must leave the store marked as changed, or the value would be taken for
    // written.
    EXPECT_TRUE(store.Dirty());
    EXPECT_TRUE(log.Contains("Cannot save preferences"));
}

namespace {

std::vector<std::string> Temporaries(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

// The disk fills up after `bytes`: writes past it fail as on a full disk (EFBIG, not a signal).
class DiskFullAfter {
public:
    explicit DiskFullAfter(rlim_t bytes) {
        // The signal is ignored before the limit drops, since its default action would end the
        // whole test process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard limit stays, so an ordinary process may raise
        // the soft one again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order, so the default action is not back in force while the low limit
    // still applies.
    ~DiskFullAfter() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

TEST_F(PreferenceStoreTest, AFailedSaveLeavesNoTemporaryAndGivesTheSystemsReason) {
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case c :
         {Case{"full disk", "File too large"}, Case{"prefs.json is a folder", "Is a directory"}}) {
        SCOPED_TRACE(c.name);
        Testing::TempDir folder;
        const auto file = folder.Path() / "prefs.json";
        {
            PreferenceStore first(file);
            first.SetString("kept", "yes");
            ASSERT_TRUE(first.Save());
        }
        const bool full = std::string(c.name) == "full disk";
        if (!full) {
            // Swapping the saved file for a folder of the same name makes the save fail for
            // another reason than a full disk.
            std::filesystem::remove(file);
            std::filesystem::create_directory(file);
        }
        PreferenceStore store(file);
        // With 4096 characters the text cannot fit in the 64 bytes allowed below.
        store.SetString("long", std::string(4096, 'x'));
        LogCapture log;
        {
            // The limit holds for every file the process writes, so it lasts for the save alone;
            // the optional lifts it at the end of this block, before the checks print or read
            // anything.
            std::optional<DiskFullAfter> disk;
            if (full) disk.emplace(64);
            EXPECT_FALSE(store.Save());
        }
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_TRUE(log.Contains(c.reason)) << log.Lines()[0];
        // "Success" is the system's text for error number 0, which would mean the real reason was
        // lost before it was logged.
        EXPECT_FALSE(log.Contains("Success")) << log.Lines()[0];
        const auto left = Temporaries(folder.Path());
        EXPECT_TRUE(left.empty()) << left.front();
        if (full) {
            EXPECT_EQ(PreferenceStore(file).GetString("kept", ""), "yes") << "the old file is whole";
        }
    }
}
