/*
 * Runs one bottom tab through its locked, normal and selected states. Init decides the lock from
 * the profile level and wires the matching tap listener. A tap on an open tab goes to the
 * controller, which puts the other tabs back to normal, and then this tab shows its own highlight
 * and panel. Init must run before taps count, and again for a new level to change the lock.
 */
#include "game/meta/BotButton.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/platform/Toast.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/meta/BotBgButtonController.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {
using PanelUtil::Show;
constexpr float kTabMoveTime = 0.5f;
constexpr float kSelectedScale = 1.2f;

}  // namespace

void BotButton::Init(BotBgButtonController* controller) {
    bgButtonController = controller;
    const int unlockLevel = UnlockLevel();
    // Stored, not recomputed on a tap: OnClickButton trusts this value until the next Init.
    isLock = LockedAt(Profile::Level());
    Show(Notification, !isLock && (bttType == BttBotType::Hero || bttType == BttBotType::Card));
    auto* button = GetComponent<Engine::Button>();
    if (isLock) {
        Show(lockGO, true);
        if (levelUnlockTxt) levelUnlockTxt->text = "LEVEL " + std::to_string(unlockLevel);
        if (avt) avt->gameObject()->SetActive(false);
        if (button) button->interactable = false;
        // The lock itself answers a tap with when the tab opens.
        if (auto* lockButton = lockGO ? lockGO->GetComponent<Engine::Button>() : nullptr) {
            // Init can run more than once; without the removal a single tap would show the message
            // once per run. An id of 0 means nothing is registered.
            if (lockListener_) lockButton->onClick.RemoveListener(lockListener_);
            lockListener_ = lockButton->onClick.AddListener(
                [unlockLevel] { Engine::Toast::Show("Opens at level " + std::to_string(unlockLevel)); });
        }
        // Leaves before the tab data is applied, so a locked tab keeps the panel and pictures it
        // already had.
        return;
    }
    Show(lockGO, false);
    gameObject()->name = ToString(bttType);
    if (const ButtonBotData* data = controller ? controller->DataFor(bttType) : nullptr) {
        buttonBotData = *data;
        // An empty picture name in the data keeps the sprite the image already has.
        if (avt && !data->avt.empty()) avt->sprite = data->avt;
        if (text && !data->text.empty()) text->sprite = data->text;
        panelToOpen = data->panelToOpen;
    }
    if (button) {
        button->interactable = true;
        if (clickListener_) button->onClick.RemoveListener(clickListener_);
        clickListener_ = button->onClick.AddListener([this] { OnClickButton(); });
    }
    if (GlobalUI* hud = GlobalUI::Instance()) hud->UpdateNotify();
}

void BotButton::OnClickButton() {
    if (isLock) return;
    // The others are reset before this tab is selected, so a panel shared by two tabs is hidden
    // first and ends up shown.
    if (bgButtonController) bgButtonController->OnBttClickHandle(bttType);
    OnSelectState();
    if (GlobalUI* hud = GlobalUI::Instance()) hud->UpdateNotify();
}

void BotButton::OnNormalState() {
    Show(bgSelect, false);
    if (avt) {
        Engine::Transform& icon = avt->transform();
        // Stops a move still running from the last state change; otherwise two tweens would pull
        // the icon to different heights.
        Engine::Tweens::Kill(&icon);
        Engine::Tweens::DOLocalMoveY(icon, 0.f, kTabMoveTime);
        Engine::Tweens::DOScale(icon, 1.f, kTabMoveTime);
    }
    Show(panelToOpen, false);
}

void BotButton::OnSelectState() {
    Show(bgSelect, true);
    if (avt) {
        Engine::Transform& icon = avt->transform();
        Engine::Tweens::Kill(&icon);
        // With posMove at local y 30 the icon rises to 30; without a posMove it stays at its
        // current height and only grows.
        const float y = posMove ? posMove->localPosition().y : icon.localPosition().y;
        Engine::Tweens::DOLocalMoveY(icon, y, kTabMoveTime);
        Engine::Tweens::DOScale(icon, kSelectedScale, kTabMoveTime);
    }
    Show(panelToOpen, true);
}

// Points the copied references at the clone's own objects in place of the source's.
void BotButton::OnCloned(const Engine::CloneMap& map) {
    map.Remap(levelUnlockTxt);
    map.Remap(lockGO);
    map.Remap(bgSelect);
    map.Remap(posMove);
    map.Remap(avt);
    map.Remap(text);
    map.Remap(Notification);
    map.Remap(bgButtonController);
    // The copied ids belong to listeners registered by the source. Reset to 0, they make the
    // clone's Init add its own without first removing one it never registered.
    clickListener_ = 0;
    lockListener_ = 0;
}

}  // namespace Vexlore
