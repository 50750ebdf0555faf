/*
 * Forwards the meta screens' calls to the ads, analytics, sound, boot, runner and battle code.
 * Calls that need a live object fetch its instance each time instead of keeping a pointer, and do
 * nothing or return a fallback when there is none. The ad requests report eligibility first, and
 * the ally boost goes through the shared BattleLinks rather than to the units directly.
 */
#include "game/meta/MetaServices.h"

#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Image.h"
#include "game/battle/level/GameController.h"
#include "game/battle/runner/PlayerController.h"
#include "game/battle/units/PlayerBase.h"
#include "game/core/EventManager.h"
#include "game/core/boot/Config.h"
#include "game/core/boot/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/services/AttributionEvents.h"

namespace Vexlore {
void MetaServices::ShowRewardedVideo(const std::string& place, RewardedCallback callback) {
    // Reported before the request, so the event counts the opportunity whether or not a video is
    // then shown.
    AttributionEvents::RewardedEligible();
    Ads::ShowRewardedVideo(place, std::move(callback));
}

void MetaServices::ShowInterstitial(const std::string& place) {
    AttributionEvents::InterstitialEligible();
    Ads::ShowInterstitial(place, {});
}

void MetaServices::LogEvent(const std::string& name) {
    Analytics::LogEvent(name);
}

void MetaServices::LoadBanner() {
    if (Ads* ads = Ads::Instance()) ads->LoadBanner();
}

bool MetaServices::IsBannerDisplaying() {
    Ads* ads = Ads::Instance();
    return ads && ads->IsBannerDisplaying();
}

int MetaServices::AddBannerListener(std::function<void(bool displaying)> listener) {
    Ads* ads = Ads::Instance();
    // Without Ads the id is 0, which RemoveBannerListener ignores, so a caller can hand its id
    // back unchecked.
    return ads ? ads->AddBannerListener(std::move(listener)) : 0;
}

void MetaServices::RemoveBannerListener(int id) {
    // ShutDown is tested before Instance is called, so a screen destroyed late does not reach for
    // the ad service after it has closed.
    if (id == 0 || Ads::ShutDown()) return;
    if (Ads* ads = Ads::Instance()) ads->RemoveBannerListener(id);
}

bool MetaServices::RatingPopup() {
    Config* config = Config::Instance();
    // Without a Config the popup counts as switched on.
    return config ? config->rating_popup : true;
}

void MetaServices::OpenStorePage() {
    const std::string id = Engine::Settings::GetString("applicationId", "com.vexlore.game");
    // The appStoreUrl setting wins; the address built from applicationId is only its default.
    Engine::UrlOpener::Open(Engine::Settings::GetString("appStoreUrl", "market://details?id=" + id));
}

void MetaServices::PlaySfx(const std::string& key) {
    SoundManager::PlaySfx(key);
}

void MetaServices::SetReadyReload() {
    if (GameManager* manager = GameManager::Instance()) manager->SetReadyReload();
}

void MetaServices::ReloadGame() {
    if (GameManager* manager = GameManager::Instance()) manager->ReloadGame();
}

void MetaServices::SetRunnerCanMove(bool canMove) {
    if (PlayerController* runner = PlayerController::Instance()) runner->canMove = canMove;
}

void MetaServices::RunnerGetRandomCard() {
    if (PlayerController* runner = PlayerController::Instance()) runner->GetRandomCard();
}

void MetaServices::RunnerGetSelectedCard(CardType type) {
    if (PlayerController* runner = PlayerController::Instance()) runner->GetSelectedCard(type);
}

void MetaServices::RunnerEndTutorial() {
    if (PlayerController* runner = PlayerController::Instance()) runner->isTutorial = false;
}

void MetaServices::RunnerUpdateCards() {
    if (PlayerController* runner = PlayerController::Instance()) runner->UpdateListPos();
}

void MetaServices::RunnerPlayHandGetCard() {
    // Both the runner and its hand animation may be absent; either way nothing plays.
    if (PlayerController* runner = PlayerController::Instance())
        if (runner->handAnim) runner->handAnim->Play("HandGetCard");
}

int MetaServices::RunnerKeysCollected() {
    PlayerController* runner = PlayerController::Instance();
    return runner ? runner->countKeyCollectOnPlay : 0;
}

bool MetaServices::RunnerFirstCardPosition(Engine::Vec3& out) {
    PlayerController* runner = PlayerController::Instance();
    // On false, out keeps the caller's value, so check the result before using it.
    if (!runner || !runner->cardFirstPos) return false;
    out = runner->cardFirstPos->position();
    return true;
}

void MetaServices::SetRunnerTouchFieldImage(bool enabled) {
    // The canvas and its Image are optional as well; if either is missing the call has no effect.
    if (PlayerController* runner = PlayerController::Instance())
        if (runner->touchFieldCanvas)
            if (auto* image = runner->touchFieldCanvas->GetComponent<Engine::Image>())
                image->SetEnabled(enabled);
}

int MetaServices::AllyCount() {
    GameController* referee = GameController::Instance();
    return referee ? static_cast<int>(referee->listPlayer.size()) : 0;
}

void MetaServices::RecalculateAllies() {
    GameController* referee = GameController::Instance();
    if (!referee) return;
    // Loops over a copy, so the iteration stays valid even if recalculating a unit changes
    // listPlayer. Empty entries are skipped.
    const UnitList allies = referee->listPlayer;
    for (const auto& unit : allies)
        if (unit) unit->CalculateStats();
}

// Only stores the factors. Units already in play keep their stats until they are recalculated, so
// set the boost before calling RecalculateAllies.
void MetaServices::SetAllyBoost(float damageFactor, float healthFactor) {
    BattleLinks& links = BattleLinks::Get();
    links.allyDamageFactor = damageFactor;
    links.allyHealthFactor = healthFactor;
}

}  // namespace Vexlore
