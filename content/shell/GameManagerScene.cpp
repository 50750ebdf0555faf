/*
 * Builds the GameManager scene: root objects that carry the game's managers, ad controllers and
 * battle links. The scene manager's object also gets two child canvases, one that shades the
 * screen behind popups and one that covers it while loading, and the manager receives pointers to
 * both. Sound setup hands the clip list to the sound manager and also enters the clips in the
 * engine's current clip registry. The scene argument is unused.
 */
#include "content/SoundClips.h"
#include "content/UiKit.h"
#include "content/shell/ShellBattleLinks.h"
#include "content/shell/ShellContent.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/boot/ConsentWrapper.h"
#include "game/core/boot/GameManager.h"
#include "game/core/navigation/LoadingShield.h"
#include "game/core/navigation/SceneManager.h"
#include "game/core/navigation/SceneShield.h"
#include "game/core/sound/Preference.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/AppOpenAdController.h"
#include "game/services/RectangleAdController.h"

namespace Vexlore::Content {

namespace {
// Popups draw from 100 up; the dimming shield sits just under them, the loading cover over all.
constexpr int kPopupShieldOrder = 99;
constexpr int kLoadingShieldOrder = 1000;

// The canvas object carries the SceneShield and a full-screen child carries the Image it points
// to. The whole canvas is switched off last, once the pointer is set, so the shield starts hidden.
SceneShield* MakePopupShield(Engine::Transform* parent) {
    Engine::Canvas* canvas = MakeCanvas("PopupShield", kPopupShieldOrder, parent);
    Engine::GameObject* go = canvas->gameObject();
    Engine::GameObject* fill = MakeFullScreen("Shade", &go->transform());
    auto* image = fill->AddComponent<Engine::Image>();
    auto* shield = go->AddComponent<SceneShield>();
    shield->image = image;
    go->SetActive(false);
    return shield;
}

LoadingShield* MakeLoadingShield(Engine::Transform* parent) {
    Engine::Canvas* canvas = MakeCanvas("LoadingShield", kLoadingShieldOrder, parent);
    Engine::GameObject* go = canvas->gameObject();
    Engine::GameObject* fill = MakeFullScreen("Shade", &go->transform());
    auto* image = fill->AddComponent<Engine::Image>();
    // Alpha 0 keeps the ring invisible at first, even when the canvas is switched on, until
    // something raises it.
    Engine::Image* icon =
        MakeImage("Icon", &go->transform(), Engine::Color{1, 1, 1, 0}, Engine::Vec2(160, 160));
    icon->sprite = "ring";
    // Only the icon gives up raycasts; the full-screen shade keeps the Image default.
    icon->raycastTarget = false;
    auto* shield = go->AddComponent<LoadingShield>();
    shield->image = image;
    shield->icon = icon;
    go->SetActive(false);
    return shield;
}
}  // namespace

void BuildGameManagerScene(Engine::Scene& /*scene*/) {
    Engine::GameObject* gm = Engine::GameObject::Create("GameManager");
    gm->AddComponent<GameManager>();
    gm->AddComponent<ConsentWrapper>();

    Engine::GameObject* sm = Engine::GameObject::Create("SceneManager");
    auto* manager = sm->AddComponent<SceneManager>();
    // Both shields are children of the SceneManager object, so they share its lifetime and the raw
    // pointers stay good while it exists.
    manager->popupShield = MakePopupShield(&sm->transform());
    manager->loadingShield = MakeLoadingShield(&sm->transform());

    Engine::GameObject* sound = Engine::GameObject::Create("SoundManager");
    sound->AddComponent<Engine::AudioSource>();
    sound->AddComponent<Engine::AudioSource>();
    auto* soundManager = sound->AddComponent<SoundManager>();
    soundManager->clips = SoundClips();
    auto& registry = Engine::AudioClips::Current();
    // A name already in the registry keeps its existing clip, so building this scene again adds no
    // duplicates.
    for (const auto& clip : SoundClips())
        if (!registry.Contains(clip->name())) registry.Add(clip);

    Engine::GameObject::Create("Preference")->AddComponent<Preference>();
    Engine::GameObject::Create("AppOpenAdController")->AddComponent<AppOpenAdController>();
    Engine::GameObject::Create("RectangleAdController")->AddComponent<RectangleAdController>();
    Engine::GameObject::Create("BattleLinks")->AddComponent<ShellBattleLinks>();
}

}  // namespace Vexlore::Content
