/*
 * Keeps two sets of names for the screens: the enum's own text, and the engine scene names, split
 * over a screen array and a popup array. They part at END, which has a text but no scene.
 */
#include "game/core/SceneID.h"

#include "game/util/EnumNames.h"

namespace Vexlore {
namespace {
constexpr EnumName<SceneID> kNames[] = {
    {SceneID::GameManager, "GameManager"},
    {SceneID::Gameplay, "Gameplay"},
    {SceneID::HomeUI, "HomeUI"},
    {SceneID::WinUI, "WinUI"},
    {SceneID::UpgradeUI, "UpgradeUI"},
    {SceneID::LoseUI, "LoseUI"},
    {SceneID::GlobalUI, "GlobalUI"},
    {SceneID::Loading, "Loading"},
    {SceneID::END, "END"},
    {SceneID::SettingUI, "SettingUI"},
    {SceneID::QuitGameUI, "QuitGameUI"},
    {SceneID::RestartLevelUI, "RestartLevelUI"},
};
}  // namespace

std::string ToString(SceneID id) {
    return EnumToString<SceneID>(kNames, id);
}
bool TryParse(std::string_view name, SceneID& out) {
    return EnumTryParse<SceneID>(kNames, name, out);
}

std::string SceneNames::GetSceneName(SceneID id) {
    int n = static_cast<int>(id);
    // Starting at 1 leaves out GameManager, although the array holds its name;
    // GetSceneID("GameManager") does still give id 0.
    if (n >= 1 && n <= 7) return std::string(ScenesNameArray[static_cast<size_t>(n)]);
    // RestartLevelUI, 11, becomes popup index 2; END, 8, becomes -1 and falls through to the last
    // return.
    const int popup = n - kFirstPopup;
    if (popup >= 0 && popup < static_cast<int>(PopupsNameArray.size()))
        return std::string(PopupsNameArray[static_cast<size_t>(popup)]);
    return "InvalidScene";
}

SceneID SceneNames::GetSceneID(std::string_view name) {
    for (size_t i = 0; i < ScenesNameArray.size(); ++i)
        if (ScenesNameArray[i] == name) return static_cast<SceneID>(i);
    for (size_t i = 0; i < PopupsNameArray.size(); ++i)
        if (PopupsNameArray[i] == name) return static_cast<SceneID>(kFirstPopup + static_cast<int>(i));
    return SceneID::END;
}

}  // namespace Vexlore
