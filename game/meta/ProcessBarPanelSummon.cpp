/*
 * Shows progress towards the next card collection level. ShowWithAnim fades the decoration images
 * in, and the end of a fade triggers UpdateUIProgressCardLevel, which reads level and card count
 * from the profile and animates the bar through FillTo.
 */
#include "game/meta/ProcessBarPanelSummon.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"

namespace Vexlore {

using namespace PanelUtil;

// A target below the current fill is taken as a gained level. From 0.8 to 0.3 the bar runs to 1 in
// 0.3 s, drops to 0, then fills to 0.3 in 0.5 s; from 0.3 to 0.8 it goes straight there.
Engine::Tween ProcessBarPanelSummon::FillTo(Engine::Image& image, float target) {
    Engine::Ref<Engine::Image> ref(&image);
    if (image.fillAmount > target)
        return Engine::Tweens::DOFillAmount(image, 1.f, 0.3f)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([ref, target] {
                if (!ref) return;
                ref->fillAmount = 0;
                Engine::Tweens::DOFillAmount(*ref, target, 0.5f).SetEase(Engine::Ease::Linear);
            });
    return Engine::Tweens::DOFillAmount(image, target, 0.5f).SetEase(Engine::Ease::Linear);
}

void ProcessBarPanelSummon::ShowWithAnim() {
    gameObject()->SetActive(true);
    Engine::Ref<ProcessBarPanelSummon> self(this);
    for (const auto& image : imgAnim) {
        if (!image) continue;
        image->gameObject()->SetActive(true);
        Engine::Color c = image->color;
        c.a = 0;
        image->color = c;
        Engine::Tweens::DOFade(*image, 1.f, 0.5f).SetEase(Engine::Ease::InFlash).OnComplete([self] {
            if (self) self->UpdateUIProgressCardLevel();
        });
    }
    // With no images there is no fade to wait for, so the bar updates at once.
    if (imgAnim.empty()) UpdateUIProgressCardLevel();
}

void ProcessBarPanelSummon::UpdateUIProgressCardLevel() {
    const int level = Profile::LevelCardCollection();
    const int requirement =
        summoningRateCollection ? summoningRateCollection->GetSummoningCardRollRequires(level) : 0;
    const int count = Profile::AmountCardLevelCollection();
    SetText(txtCardLevel, std::to_string(level));
    // No rate collection, or no positive requirement for this level: the bar shows full without
    // numbers, which also keeps the division below from a zero divisor.
    if (requirement <= 0) {
        SetFill(imgProcess, 1);
        SetText(txtProcess, "");
        return;
    }
    if (imgProcess) {
        // The previous fill must stop first, or two tweens would write the same fillAmount.
        fill_.Kill();
        fill_ = FillTo(*imgProcess, static_cast<float>(count) / requirement);
    }
    SetText(txtProcess, std::to_string(count) + "/" + std::to_string(requirement));
}

}  // namespace Vexlore
