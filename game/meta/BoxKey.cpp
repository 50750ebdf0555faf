/*
 * Runs one chest from closed to opened. Init draws the gems, resets the look and hooks up the
 * button; a click then leads to OpenChest, which asks the panel for permission, pays either the
 * drawn gems or the best reward, and takes one key off the profile. Which best reward comes next
 * is held in the profile's reward index, so it carries over from chest to chest.
 */
#include "game/meta/BoxKey.h"

#include <algorithm>
#include <string>

#include "engine/base/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/PanelOpenBox.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {

using PanelUtil::Show;

void RefreshGems() {
    if (GlobalUI* hud = GlobalUI::Instance()) hud->UpdateGem(false);
}

}  // namespace

void BoxKey::Init(int chestId, PanelOpenBox* panel) {
    id = chestId;
    panelOpenBox = panel;
    count = 10 * Engine::Random::Range(1, 5);
    opened_ = false;
    if (countTxt) countTxt->text = std::to_string(count);
    Show(gift, false);
    Show(alphabet, false);
    Show(chest, true);
    if (imgBestReward) imgBestReward->gameObject()->SetActive(false);
    if (moreGemTxt) moreGemTxt->gameObject()->SetActive(false);
    if (auto* button = GetComponent<Engine::Button>()) {
        button->interactable = true;
        // Init can run again on the same chest. Without dropping the old listener, one click would
        // call OpenChest twice.
        if (clickListener_) button->onClick.RemoveListener(clickListener_);
        clickListener_ = button->onClick.AddListener([this] { OpenChest(); });
    }
}

void BoxKey::OpenChest() {
    PanelOpenBox* panel = panelOpenBox.get();
    if (opened_ || !panel || !panel->CanOpenChest()) return;
    // Set before anything is paid, so a further call returns at the check above.
    opened_ = true;
    panel->OpenChestEffect();
    // Compared after OpenChestEffect, so any change that call makes to countBox counts here.
    if (panel->countBox == panel->luckyNumber) {
        const int reward = Profile::RewardIndex();
        if (imgBestReward) {
            imgBestReward->gameObject()->SetActive(true);
            imgBestReward->sprite = panel->BestRewardSprite(reward);
            Engine::Transform& t = imgBestReward->transform();
            // Indexes 0 and 1 are cards and punch from their present scale; from 2 on the gem
            // picture is first enlarged to 1.3.
            if (reward < 2) {
                Engine::Tweens::DOPunchScale(t, 1.f, 1.3f, 10, 1);
            } else {
                t.SetLocalScale(Engine::Vec3(1.3f));
                Engine::Tweens::DOPunchScale(t, 1.5f, 1.3f, 10, 1);
            }
        }
        if (reward >= 2 && moreGemTxt) {
            moreGemTxt->gameObject()->SetActive(true);
            moreGemTxt->text = std::to_string(PanelOpenBox::kBestGems);
        }
        Show(alphabet, true);
        ReceiveCard(reward);
        // Moves the next best reward on: with 1 stored, this chest gives SpiderGwen and stores 2,
        // so the next one gives gems.
        Profile::SetRewardIndex(reward + 1);
    } else {
        Show(gift, true);
        Profile::SetGemAmount(Profile::GemAmount() + count);
        RefreshGems();
    }
    Show(chest, false);
    if (auto* button = GetComponent<Engine::Button>()) button->interactable = false;
    // Keys bought with videos are not the player's: the stored count never goes below zero.
    Profile::SetCountKeyCollected(std::max(0, Profile::CountKeyCollected() - 1));
}

void BoxKey::ReceiveCard(int index) {
    if (index == 0 || index == 1) {
        const CardType card = index == 0 ? CardType::Spider2099 : CardType::SpiderGwen;
        // A card the player already plays keeps the level it was raised to.
        bool unlocked = false;
        int level = 0;
        Profile::TakeDataCharacter(card, unlocked, level);
        // A card still at level 0 is saved at level 1, while one at level 3 stays at 3.
        Profile::SaveDataCard(card, true, std::max(level, 1));
    } else {
        Profile::SetGemAmount(Profile::GemAmount() + PanelOpenBox::kBestGems);
        RefreshGems();
    }
}

void BoxKey::OnCloned(const Engine::CloneMap& map) {
    map.Remap(countTxt);
    map.Remap(gift);
    map.Remap(alphabet);
    map.Remap(chest);
    map.Remap(imgBestReward);
    map.Remap(moreGemTxt);
    // The clone starts with no listener id, so its first Init adds one without trying to remove
    // another. panelOpenBox is not remapped above because Init sets it.
    clickListener_ = 0;
}

}  // namespace Vexlore
