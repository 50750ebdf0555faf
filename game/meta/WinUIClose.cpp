// The result screen's way out: the closing routine, the rating popup and the new-card panel.
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/navigation/SceneManager.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/MetaServices.h"
#include "game/meta/NewCardUi.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/WinRewards.h"
#include "game/meta/WinUI.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {

using PanelUtil::ShowOf;

}  // namespace

// Further calls are dropped once closing has begun, so a second press during the claim pause
// cannot start another routine.
void WinUI::Close(bool wait) {
    if (closing_) return;
    closing_ = true;
    StartRoutine([this, wait]() -> Engine::Routine { return CloseRoutine(wait); });
}

// Runs the exit in a fixed order: the optional claim animation, the rating popup, the new-card
// panel, then the scene change. The first of the two panels that applies ends the routine early,
// and that panel's own closing method carries the exit on.
Engine::Routine WinUI::CloseRoutine(bool wait) {
    if (wait) {
        ShowOf(btnWatchAd, false);
        ShowOf(btnNoThanks, false);
        // The claim is made: the plain offer goes and the arrow stays on the multiplier taken.
        if (plainReward) plainReward->SetActive(false);
        if (txtClaimed) {
            txtClaimed->text = WinRewards::MultiplierLabel(multiply) + " CLAIMED!";
            txtClaimed->gameObject()->SetActive(true);
        }
        arrowMoving = false;
        // Four yoyo legs of 0.2 seconds go up, down, up, down, so each text is back at its
        // starting scale after 0.8 seconds, well inside the 3 seconds waited below.
        for (const auto& text : {txtMoneyCollect, txtSoulCollect, txtHammerCollect}) {
            if (!text) continue;
            Engine::Transform& t = text->transform();
            Engine::Tweens::DOScale(t, t.localScale() * 1.5f, 0.2f)
                .SetLoops(4, Engine::LoopType::Yoyo)
                .SetEase(Engine::Ease::InOutQuad);
        }
        co_await Engine::SecondsRealtime(3.f);
    }
    const bool rating = MetaServices::RatingPopup();
    Engine::Log::Info(std::string("rating popup: ") + (rating ? "True" : "False"));
    if (GlobalUI* hud = GlobalUI::Instance()) hud->UpdateGem(false);
    const int level = Profile::Level();
    // This test comes before the new-card one because CloseRatePopup goes on to that panel, while
    // the panel does not lead back to the popup.
    if (IsWin() && rating && level == kRatingLevel) {
        rateStar = 0;
        if (ratePopup) ratePopup->SetActive(true);
        co_return;
    }
    if (IsWin() && level < kLastLevelWithNewCards) {
        if (panelWin) panelWin->SetActive(false);
        ShowNewCardPanel();
        co_return;
    }
    // Tweens stop before the scenes go, so none is left animating an object of a closed scene.
    Engine::Tweens::KillAll();
    CloseScenes();
}

void WinUI::CloseScenes() {
    SceneManager::CloseScene(SceneID::WinUI);
    SceneManager::CloseScene(SceneID::HomeUI);
    SceneManager::CloseScene(SceneID::GlobalUI);
    SceneManager::ReloadScene(SceneID::Gameplay);
}

void WinUI::ShowNewCardPanel() {
    if (panelNewCard) panelNewCard->SetActive(true);
    if (lvProgress <= 0) return;
    const auto& list = Config().cardUnlockByLevelConfig;
    // An index outside the table, or a missing template or grid, skips the cards but still lets
    // the percentage run.
    if (index >= 0 && index < static_cast<int>(list.size()) && baseNewCardUi && gridCards) {
        for (const CardUnlockData::Card& card : list[index].newCards) {
            if (card.isDisable) continue;
            Engine::GameObject* made = Engine::Instantiate(*baseNewCardUi, gridCards.get());
            made->SetActive(true);
            auto* tile = made->GetComponent<NewCardUi>();
            if (!tile || !tile->cardIcon) continue;
            Engine::Image& icon = *tile->cardIcon;
            icon.sprite = card.avatar;
            // The icon takes its sprite's size first, because the background below copies that
            // size.
            icon.SetNativeSize();
            icon.fillAmount = 0;
            // lvProgress is a percentage and fillAmount a fraction, so 40 fills the icon to 0.4.
            Engine::Tweens::DOFillAmount(icon, lvProgress / 100.f, kNewCardFillSeconds)
                .SetEase(Engine::Ease::OutQuad);
            if (tile->cardBg)
                if (auto* iconRect = icon.rectTransform()) tile->cardBg->SetSizeDelta(iconRect->sizeDelta());
        }
    }
    // The percentage counts up with the fill and reaches its value when the fill does.
    ShowPercent(0);
    // The callback runs on later frames, so it tests this reference before touching the screen.
    Engine::Ref<WinUI> self(this);
    Engine::Tweens::Float(0, lvProgress, kNewCardFillSeconds,
                          [self](float value) {
                              if (self) self->ShowPercent(value);
                          })
        .SetEase(Engine::Ease::OutQuad)
        .SetLink(gameObject());
}

void WinUI::ShowPercent(float percent) {
    // Rounds to the nearest whole number, so 39.6 shows as "40%".
    if (percentNewChar)
        percentNewChar->text = std::to_string(static_cast<int>(std::nearbyint(percent))) + "%";
}

void WinUI::CloseNewCharPanel() {
    MetaServices::LoadBanner();
    Engine::Tweens::KillAll();
    CloseScenes();
}

// id counts from 0 and the rating from 1: id 2 sets rateStar to 3 and lights stars 0, 1 and 2.
void WinUI::ActiveRateStar(int id) {
    rateStar = id + 1;
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->gameObject()->SetActive(static_cast<int>(i) <= id);
}

void WinUI::RatePopupRate() {
    MetaServices::OpenStorePage();
    CloseRatePopup();
}

// Takes up the exit where CloseRoutine left it, with the same level test for the new-card panel.
void WinUI::CloseRatePopup() {
    if (ratePopup) ratePopup->SetActive(false);
    if (Profile::Level() < kLastLevelWithNewCards) {
        if (panelWin) panelWin->SetActive(false);
        ShowNewCardPanel();
        return;
    }
    Engine::Tweens::KillAll();
    CloseScenes();
}

}  // namespace Vexlore
