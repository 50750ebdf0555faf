/*
 * Runs a two-step lesson as a small state machine over buttons that belong to other panels.
 * StartTutUpgrade() arms it, Update() opens the first step once the HUD is ready, and listeners on
 * the real buttons move it on, each acting in its own step alone. The runner is held still from
 * the first step until CloseTutorial(), which both ways out go through. The two lessons differ in
 * their row of profile functions and in the text that shows the currency.
 */
#include "game/meta/UpgradeTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/HomeUI.h"
#include "game/meta/MetaServices.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/TutorialSpotlight.h"
#include "game/profile/Profile.h"
#include "game/util/Utility.h"

namespace Vexlore {
namespace {

using PanelUtil::Show;

// A button on a closed panel counts as not pressable, even if it is interactable.
bool Pressable(const Engine::Ref<Engine::Button>& button) {
    return button && button->interactable && button->gameObject()->activeInHierarchy();
}

// The lesson keeps a pointer to its row, so the rows live at namespace scope.
const UpgradeLessonRow kHeroLesson{Profile::IsTutorialUpgradeHero, Profile::SetIsTutorialUpgradeHero,
                                   Profile::SoulAmount};
const UpgradeLessonRow kCardLesson{Profile::IsTutorialUpgradeCard, Profile::SetIsTutorialUpgradeCard,
                                   Profile::CoinAmount};

}  // namespace

void UpgradeTutorial::StartTutUpgrade() {
    if (Done()) return;
    step_ = Step::Waiting;
    gameObject()->SetActive(true);
    // The dim stays off while the lesson waits, so whatever is open above the home screen is not
    // covered.
    if (spotlight) spotlight->gameObject()->SetActive(false);
    Bind();
    // It shows from its first frame on, once the HUD has put up what it opens with.
}

void UpgradeTutorial::Update() {
    // The panel under the lesson may change what the player can pay (it opens, a summon spends).
    if (step_ == Step::ButtonBottom || step_ == Step::ButtonUpgrade) {
        RefreshAmount();
        PutAwayDragFinger();
    }
    if (step_ != Step::Waiting) return;
    GlobalUI* hud = GlobalUI::Instance();
    // With no HUD there is nothing to wait for, and the lesson opens at once.
    if (hud && !hud->ReadyForLesson()) return;
    ChangeToButtonBottom();
}

void UpgradeTutorial::ChangeToButtonBottom() {
    step_ = Step::ButtonBottom;
    gameObject()->SetActive(true);
    if (spotlight) spotlight->gameObject()->SetActive(true);
    Show(ButtonBottom, true);
    Show(ButtonUpgrade, false);
    Point(targetBottom);
    RefreshAmount();
    MetaServices::SetRunnerCanMove(false);
    PutAwayDragFinger();
}

void UpgradeTutorial::PutAwayDragFinger() {
    // One pointing hand at a time: the lesson's. The home screen may show its finger again while
    // the lesson is up (its drag field comes back when a panel closes), so this runs every frame.
    if (HomeUI* home = HomeUI::Instance(); home && home->hand && home->hand->activeSelf()) {
        // Remembered only when found showing, so closing the lesson does not bring up a finger
        // that was not there.
        dragFinger_ = home->hand;
        dragFinger_->SetActive(false);
    }
}

// If the panel is not open yet, the button is inactive and the hole empty; a later LateUpdate of
// the spotlight opens the hole once the button shows.
void UpgradeTutorial::ChangeToButtonUse() {
    step_ = Step::ButtonUpgrade;
    Show(ButtonUpgrade, true);
    Show(ButtonBottom, false);
    Point(targetUpgrade);
    RefreshAmount();
}

void UpgradeTutorial::CloseTutorial() {
    // The listeners stay on the buttons after the lesson; this step makes them do nothing.
    step_ = Step::Closed;
    gameObject()->SetActive(false);
    row_->setDone(true);
    MetaServices::SetRunnerCanMove(true);
    if (dragFinger_) dragFinger_->SetActive(true);
    dragFinger_.Reset();
}

void UpgradeTutorial::RefreshAmount() {
    if (Engine::Ref<Engine::Text>& text = AmountText()) text->text = Utility::Convert(row_->amount());
    // The hint follows the button's own state, so no price is compared here.
    if (txtHintUpgrade) txtHintUpgrade->text = Pressable(targetUpgrade) ? hintUpgrade : hintShort;
}

void UpgradeTutorial::Point(const Engine::Ref<Engine::Button>& button) {
    if (!spotlight) return;
    spotlight->target = button ? Engine::RectTransform::Of(*button->gameObject()) : nullptr;
    // Placed now, or the hole would stay over the old button until the next LateUpdate.
    spotlight->Place();
}

void UpgradeTutorial::Bind() {
    // A second start must not add the listeners again.
    if (bound_) return;
    bound_ = true;
    Engine::Ref<UpgradeTutorial> self(this);
    if (targetBottom)
        targetBottom->onClick.AddListener([self] {
            if (self && self->step_ == Step::ButtonBottom) self->ChangeToButtonUse();
        });
    if (targetUpgrade)
        targetUpgrade->onClick.AddListener([self] {
            if (self && self->step_ == Step::ButtonUpgrade) self->CloseTutorial();
        });
    if (spotlight)
        for (const auto& piece : spotlight->pieces)
            if (auto* button = piece ? piece->gameObject()->GetComponent<Engine::Button>() : nullptr)
                button->onClick.AddListener([self] {
                    if (self) self->OnDimTapped();
                });
}

void UpgradeTutorial::OnDimTapped() {
    // The panel may have changed under the lesson (a summon spent the currency elsewhere).
    RefreshAmount();
    // The way out for a player who cannot pay, since the dim covers the other buttons. While the
    // upgrade can be pressed, or in the first step, the tap just refreshes the texts.
    if (step_ == Step::ButtonUpgrade && !Pressable(targetUpgrade)) CloseTutorial();
}

void UpgradeTutorial::OnCloned(const Engine::CloneMap& map) {
    map.Remap(ButtonBottom);
    map.Remap(ButtonUpgrade);
    map.Remap(targetBottom);
    map.Remap(targetUpgrade);
    map.Remap(spotlight);
    map.Remap(txtHintUpgrade);
    // The clone has not bound its own targets yet, and must not later show a finger that its
    // source put away.
    bound_ = false;
    dragFinger_.Reset();
}

TutorialUpgradeHero::TutorialUpgradeHero() : UpgradeTutorial(kHeroLesson) {}
void TutorialUpgradeHero::OnCloned(const Engine::CloneMap& map) {
    UpgradeTutorial::OnCloned(map);
    map.Remap(txtSoul);
}

TutorialUpgradeCard::TutorialUpgradeCard() : UpgradeTutorial(kCardLesson) {}
void TutorialUpgradeCard::OnCloned(const Engine::CloneMap& map) {
    UpgradeTutorial::OnCloned(map);
    map.Remap(moneyTxt);
}

}  // namespace Vexlore
