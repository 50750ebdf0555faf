/*
 * Runs the wheel's spin, with _isStarted marking one in progress. TurnWheel draws the sector and
 * spends a spin at once, Update advances the clock and eases the rotation, and the last frame
 * keeps the rest angle and passes it to Award. The prize is therefore settled before the wheel
 * moves. CheckButtonFree chooses between the free and the ad button from the profile's spin count.
 */
#include "game/meta/LuckyWheel.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "game/meta/DailyMissions.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/MetaServices.h"
#include "game/meta/PanelUtil.h"
#include "game/profile/Profile.h"

namespace Vexlore {
namespace {

using PanelUtil::Enable;

}  // namespace

void LuckyWheel::Awake() {
    CheckButtonFree();
}

void LuckyWheel::Start() {
    // A repeated Start would add the click listeners a second time.
    if (bound_) return;
    bound_ = true;
    if (TurnButton) TurnButton->onClick.AddListener([this] { TurnWheel(); });
    if (btnTurnAd) btnTurnAd->onClick.AddListener([this] { TurnWheelAd(); });
    CheckButtonFree();
}

void LuckyWheel::CheckButtonFree() {
    const bool free = Profile::CheckTimeSpinWheel() > 0;
    if (TurnButton) TurnButton->gameObject()->SetActive(free);
    if (btnTurnAd) btnTurnAd->gameObject()->SetActive(!free);
    if (countdownParent) countdownParent->SetActive(!free);
    if (GlobalUI* hud = GlobalUI::Instance()) hud->CheckFreeSpin();
}

void LuckyWheel::TurnWheel() {
    if (_isStarted) return;
    _currentLerpRotationTime = 0;
    for (int i = 0; i < LuckyWheelRules::kSectors; ++i) _sectorsAngles[i] = LuckyWheelRules::kSectorAngles[i];
    const int index = LuckyWheelRules::IndexForDraw(LuckyWheelRules::Draw());
    // Sector angle 240 gives -2040: five full turns and 240 degrees more, which leaves the wheel
    // resting at -240.
    _finalAngle = -(_sectorsAngles[index] + 1800.f);
    _isStarted = true;
    Enable(TurnButton, false);
    Enable(btnTurnAd, false);
    // Ad spins come through here too, so a count of 0 is set to -1; the free spin tests compare
    // against 0 with an inequality for that reason to hold.
    Profile::SetCheckTimeSpinWheel(Profile::CheckTimeSpinWheel() - 1);
}

void LuckyWheel::TurnWheelAd() {
    if (_isStarted) return;
    // The panel may be destroyed while the video plays, so the callback checks this Ref before
    // using it.
    Engine::Ref<LuckyWheel> self(this);
    MetaServices::ShowRewardedVideo("btnSpinAd", [self](RewardedVideoState state) {
        if (state != RewardedVideoState::Watched || !self) return;
        self->TurnWheel();
        MetaServices::LogEvent("level_" + std::to_string(Profile::Level()) + "_click_button_spin_ad");
    });
}

void LuckyWheel::Update() {
    // Stands before the early return below, so the countdown also runs while the wheel is idle.
    if (Profile::CheckTimeSpinWheel() <= 0)
        if (GlobalUI* hud = GlobalUI::Instance(); hud && hud->txtCountdownTimeLucky)
            hud->txtCountdownTimeLucky->text =
                DailyMissions::CountdownPadded(DailyMissions::UntilNextDay(ProfileTime::Now()));
    if (!_isStarted) return;
    _currentLerpRotationTime += Engine::Time::deltaTime();
    if (_currentLerpRotationTime > LuckyWheelRules::kSpinSeconds) {
        _currentLerpRotationTime = LuckyWheelRules::kSpinSeconds;
        // Must be cleared before ApplyRotation, which then uses _startAngle as it is instead of
        // easing toward _finalAngle.
        _isStarted = false;
        Enable(TurnButton, true);
        Enable(btnTurnAd, true);
        CheckButtonFree();
        // Also the start of the next spin, so the wheel moves on from where it stopped.
        _startAngle = LuckyWheelRules::RestAngle(_finalAngle);
        ApplyRotation();
        Award();
        return;
    }
    ApplyRotation();
}

void LuckyWheel::ApplyRotation() {
    if (!Circle) return;
    const float s = LuckyWheelRules::Ease(_currentLerpRotationTime / LuckyWheelRules::kSpinSeconds);
    // At the end the start angle is already the rest angle: the wheel stays where it stopped.
    const float angle = _isStarted ? _startAngle + (_finalAngle - _startAngle) * s : _startAngle;
    Circle->transform().SetLocalEulerAngles(Engine::Vec3(0, 0, angle));
}

void LuckyWheel::Award() {
    // PrizeAt matches exact whole angles, so the float is rounded first.
    const auto prize = LuckyWheelRules::PrizeAt(static_cast<int>(std::lround(_startAngle)));
    if (!prize) return;
    if (GlobalUI* hud = GlobalUI::Instance()) hud->ShowLuckyPrize(*prize);
}

}  // namespace Vexlore
