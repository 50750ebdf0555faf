/*
 * Runs the chest round. Start builds the chests and keys; OpenChestEffect then spends a key and a
 * chest together and picks the buttons that fit what is left. Out of keys with chests remaining,
 * the player can watch a video for more or decline; with no chests left, only the way on is shown.
 * Declining and going on both lead to the win panel. keyCount and countBox carry the state between
 * these steps.
 */
#include "game/meta/PanelOpenBox.h"

#include "engine/base/Random.h"
#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/meta/BoxKey.h"
#include "game/meta/MetaServices.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/WinUI.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {

using PanelUtil::ShowOf;

}  // namespace

void PanelOpenBox::Start() {
    if (getMore) getMore->onClick.AddListener([this] { Add3Key(); });
    if (notks) notks->onClick.AddListener([this] { Notks(); });
    if (goNext) goNext->onClick.AddListener([this] { Next(); });
    ShowOf(getMore, false);
    ShowOf(notks, false);
    ShowOf(goNext, false);

    listBoxKey.clear();
    if (boxPref) {
        Engine::Transform* under = content ? content.get() : &transform();
        for (int i = 0; i < kChests; ++i) {
            Engine::GameObject* made = Engine::Instantiate(*boxPref, under);
            made->SetActive(true);
            if (auto* box = made->GetComponent<BoxKey>()) {
                box->Init(i, this);
                listBoxKey.emplace_back(box);
            }
        }
    }
    countBox = kChests;
    keyCount = kKeys;
    RefreshKeys();
    luckyNumber = Engine::Random::Range(1, 3);
    indexReward = Profile::RewardIndex();

    if (imgBestReward) {
        imgBestReward->sprite = BestRewardSprite(indexReward);
        Engine::Transform& t = imgBestReward->transform();
        // Below index 2 the preview is a card, drawn slightly smaller than the gems.
        t.SetLocalScale(Engine::Vec3(indexReward < 2 ? 0.9f : 1.f));
        previewJump_ = Engine::Tweens::DOLocalJump(t, t.localPosition(), 50.f, 2, 0.7f).SetLoops(-1);
    }
}

std::string PanelOpenBox::BestRewardSprite(int rewardIndex) const {
    // -1 and 0 give slot 0, 1 gives slot 1, and 2 or more gives slot 2; a list too short for the
    // slot yields an empty name.
    const size_t i = rewardIndex < 2 ? static_cast<size_t>(rewardIndex < 0 ? 0 : rewardIndex) : 2;
    return i < listImgReward.size() ? listImgReward[i] : std::string();
}

void PanelOpenBox::RefreshKeys() {
    for (size_t i = 0; i < listKey.size(); ++i) {
        Engine::GameObject* slot = listKey[i].get();
        if (!slot || slot->transform().childCount() == 0) continue;
        // Switches the mark and leaves the slot itself alone: with 2 keys, the marks of slots 0
        // and 1 are on.
        slot->transform().GetChild(0)->gameObject()->SetActive(static_cast<int>(i) < keyCount);
    }
}

// CanOpenChest must hold before the call, as it is not tested here. The 3 starting keys leave 6
// chests, so more keys are offered; the ninth chest brings goNext instead.
void PanelOpenBox::OpenChestEffect() {
    --keyCount;
    --countBox;
    if (keyCount <= 0) {
        if (countBox <= 0) {
            ShowOf(goNext, true);
            ShowOf(getMore, false);
            ShowOf(notks, false);
        } else {
            ShowOf(getMore, true);
            Engine::Ref<PanelOpenBox> self(this);
            Engine::Tweens::DelayedCall(1.f, [self] {
                // Keys bought in the meantime keep the player opening chests instead.
                if (self && self->keyCount <= 0) ShowOf(self->notks, true);
            }).SetLink(gameObject());
        }
    }
    RefreshKeys();
}

void PanelOpenBox::Add3Key() {
    Engine::Ref<PanelOpenBox> self(this);
    MetaServices::ShowRewardedVideo("Add3Key", [self](RewardedVideoState state) {
        // Any state but Watched leaves keys and buttons as they are; self is tested because the
        // panel may be gone when the answer comes.
        if (state != RewardedVideoState::Watched || !self) return;
        self->keyCount += kKeys;
        self->RefreshKeys();
        ShowOf(self->getMore, false);
        ShowOf(self->notks, false);
    });
}

void PanelOpenBox::Notks() {
    if (winUI) winUI->ShowWinPanel();
}

void PanelOpenBox::Next() {
    if (winUI) winUI->ShowWinPanel();
}

}  // namespace Vexlore
