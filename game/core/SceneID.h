#pragma once
#include <array>
#include <string>
#include <string_view>

namespace Vexlore {

// The game's screens, each an engine scene of the name in SceneNames.
enum class SceneID : int {
    GameManager = 0,
    Gameplay = 1,
    HomeUI = 2,
    WinUI = 3,
    UpgradeUI = 4,
    LoseUI = 5,
    GlobalUI = 6,
    Loading = 7,
    END = 8,  // no scene; when closing, the topmost one
    // Popups, after the screens.
    SettingUI = 9,
    QuitGameUI = 10,      // "Quit the game?", from the back key at home
    RestartLevelUI = 11,  // "Restart the level?", from the replay button in a run
};

std::string ToString(SceneID id);
bool TryParse(std::string_view name, SceneID& out);

struct SceneNames {
    // Engine scene names by id, GameManager through Loading.
    static constexpr std::array<std::string_view, 8> ScenesNameArray = {
        "GameManager", "Gameplay", "HomeUI", "WinUI", "UpgradeUI", "LoseUI", "GlobalUI", "Loading"};

    // Engine scene names of the popups, from SettingUI on.
    static constexpr std::array<std::string_view, 3> PopupsNameArray = {"SettingUI", "QuitGameUI",
                                                                        "RestartLevelUI"};
    static constexpr int kFirstPopup = 9;

    // The engine scene of a screen; "InvalidScene" for GameManager, END and anything else that is
    // not opened through the scene manager.
    static std::string GetSceneName(SceneID id);
    // The id whose scene name is `name`, or END when no scene has that name.
    static SceneID GetSceneID(std::string_view name);
};

struct ExtentionHelpers {
    static std::string GetName(SceneID id) { return SceneNames::GetSceneName(id); }
};

}  // namespace Vexlore
