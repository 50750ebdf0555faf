/*
 * Takes the battle from loading to running. Awake() registers the HUD for Instance(), and Start()
 * raises the blocker and leaves WaitForScreens() to lower it. The first drag then leads to
 * StartGame(), which starts the gameplay, puts the game controller into Running and closes the
 * home screen a moment later.
 */
#include "game/battle/hud/UiController.h"

#include <string>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/links/HudLinks.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {

// Held per world, so Instance() answers with the HUD of the current world.
struct UiControllerSlot {
    Engine::Ref<UiController> instance;
};

}  // namespace

UiController* UiController::Instance() {
    return Engine::World::Current().Extension<UiControllerSlot>().instance.get();
}

void UiController::Awake() {
    Engine::World::Current().Extension<UiControllerSlot>().instance = this;
}

void UiController::OnDestroy() {
    auto& slot = Engine::World::Current().Extension<UiControllerSlot>();
    // Only the registered HUD clears the slot; a newer one that has taken it over stays
    // registered.
    if (slot.instance.get() == this) slot.instance.Reset();
}

void UiController::OnCloned(const Engine::CloneMap& map) {
    map.Remap(startGO);
    map.Remap(BlockCanvas);
    map.Remap(circle);
    map.Remap(levelText);
    map.Remap(hand);
}

void UiController::Start() {
    // The caption is written here only when no Level exists yet.
    if (!Level::Instance())
        if (Engine::Text* caption = levelText.get())
            caption->text = "Level " + std::to_string(Profile::Level());
    if (Engine::GameObject* blocker = BlockCanvas.get()) blocker->SetActive(true);
    StartRoutine(WaitForScreens());
}

Engine::Routine UiController::WaitForScreens() {
    // The waits run one after another, so the blocker falls one second after the last of the three
    // is met.
    co_await Engine::Until([] { return Gameplay::Instance() != nullptr; });
    co_await Engine::Until([] { return HudLinks::GlobalUiExists(); });
    co_await Engine::Until([] { return HudLinks::HomeUiExists(); });
    co_await Engine::Seconds(kBlockAfterReady);
    if (Engine::GameObject* blocker = BlockCanvas.get()) blocker->SetActive(false);
    screensReady_ = true;
}

void UiController::OnDragStart() {
    // isPlay turns true in StartGame(), so later drags do not start the run again.
    if (!isPlay && HudLinks::GlobalUiExists()) StartGame();
}

void UiController::StartGame() {
    if (Engine::GameObject* prompt = startGO.get()) prompt->SetActive(false);
    isPlay = true;
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->Play();
    Engine::Ref<UiController> self(this);
    Engine::Tweens::DelayedCall(kCloseHomeDelay, [self] {
        if (HudHomeUiLink* home = HudLinks::Get().homeUi.get()) home->CloseUpdate();
        // The HUD may be gone or switched off by the time the delay ends, so both are tested
        // before its routine is started.
        if (UiController* hud = self.get()) {
            if (hud->gameObject()->activeInHierarchy()) hud->StartRoutine(hud->HideBarsWhenGlobalUi());
        }
    }).SetLink(gameObject());
    if (GameController* battle = GameController::Instance()) battle->ChangeState(GameState::Running);
}

Engine::Routine UiController::HideBarsWhenGlobalUi() {
    // The calls below need the global UI, so the routine first waits for its link to be set.
    co_await Engine::Until([] { return HudLinks::Get().globalUi.get() != nullptr; });
    HudGlobalUiLink* global = HudLinks::Get().globalUi.get();
    global->HideBotUI();
    global->HideTopHomeUi();
}

void UiController::Reload() {
    if (ScreenLink* screens = BattleLinks::Get().screens.get()) screens->ReloadScene(SceneID::Gameplay);
}

}  // namespace Vexlore
