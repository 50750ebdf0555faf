/*
 * Opens with a scale animation, showing the player's card count against the requirement of the
 * current collection level and that level's odds. Paging changes levelContentCurrent and goes
 * through FillLevel, which counts the four odds from the last settled values to the new row. Each
 * tween is killed before it is replaced, so two never drive the same value. Hide shrinks the
 * content and only then deactivates the object.
 */
#include "game/meta/PanelLevelCardDetail.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"

namespace Vexlore {

using namespace PanelUtil;

namespace {

std::string TwoDecimals(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

void PanelLevelCardDetail::Show() {
    gameObject()->SetActive(true);
    if (Content) {
        scale_.Kill();
        Content->SetLocalScale(Engine::Vec3(0));
        scale_ = Engine::Tweens::DOScale(*Content, 1.f, kScaleSeconds).SetEase(Engine::Ease::OutBack);
    }
    Init();
}

void PanelLevelCardDetail::Init() {
    const int level = Profile::LevelCardCollection();
    const int requirement =
        summoningRateCollection ? summoningRateCollection->GetSummoningCardRollRequires(level) : 0;
    const int count = Profile::AmountCardLevelCollection();
    SetText(txtLevel, std::to_string(level));
    SetText(txtProgress, std::to_string(count) + "/" + std::to_string(requirement));
    if (imgProgress) {
        fill_.Kill();
        // 30 cards of 40 fill 0.75. A requirement of 0, which is also what a missing table gives,
        // fills the bar instead of dividing by zero.
        fill_ = Engine::Tweens::DOFillAmount(
            *imgProgress, requirement > 0 ? static_cast<float>(count) / requirement : 1.f, kValueSeconds);
    }
    // Each opening starts at the player's own level, whatever was paged to before.
    levelContentCurrent = level;
    FillLevel();
}

void PanelLevelCardDetail::FillLevel() {
    SetText(txtLevelContent, "LEVEL " + std::to_string(levelContentCurrent));
    const CardRateData* row =
        summoningRateCollection ? summoningRateCollection->GetCardRateData(levelContentCurrent) : nullptr;
    if (!row) {
        Engine::Log::Warning("No data found for level " + std::to_string(levelContentCurrent));
        return;
    }
    const float from[4] = {common, rare, epic, legendary};
    const float to[4] = {row->Common, row->Rare, row->Epic, row->Legendary};
    values_.Kill();
    Engine::Ref<PanelLevelCardDetail> self(this);
    // Blends linearly: from 60 to 50 at t = 0.5 gives 55.00. The two arrays are captured by copy
    // because the tween outlives this call.
    auto write = [self, from, to](float t) {
        if (!self) return;
        const Engine::Ref<Engine::Text>* texts[4] = {&self->txtCommon, &self->txtRare, &self->txtEpic,
                                                     &self->txtLegendary};
        for (int i = 0; i < 4; ++i) SetText(*texts[i], TwoDecimals(from[i] + (to[i] - from[i]) * t));
    };
    // Puts the starting numbers up at once instead of waiting for the tween's first step.
    write(0);
    values_ = Engine::Tweens::Float(0, 1, kValueSeconds, write)
                  .SetEase(Engine::Ease::OutQuad)
                  .OnComplete([self, to] {
                      if (!self) return;
                      // Stored only when the count ends, so the next page starts from the figures
                      // then on screen.
                      self->common = to[0];
                      self->rare = to[1];
                      self->epic = to[2];
                      self->legendary = to[3];
                  });
}

void PanelLevelCardDetail::NextLevel() {
    ++levelContentCurrent;
    FillLevel();
}

void PanelLevelCardDetail::PreLevel() {
    --levelContentCurrent;
    FillLevel();
}

void PanelLevelCardDetail::Hide() {
    // With nothing to shrink there is no tween whose completion could deactivate the panel.
    if (!Content) {
        gameObject()->SetActive(false);
        return;
    }
    scale_.Kill();
    Engine::Ref<PanelLevelCardDetail> self(this);
    scale_ = Engine::Tweens::DOScale(*Content, 0.f, kScaleSeconds)
                 .SetEase(Engine::Ease::InBack)
                 .OnComplete([self] {
                     if (self) self->gameObject()->SetActive(false);
                 });
}

}  // namespace Vexlore
