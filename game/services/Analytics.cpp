/*
 * Turns game moments into named events for the analytics service, some of which also go to the
 * game-analytics service as design, ad or progression events. The public helpers build a name and
 * parameters and pass them to Log, which either sends the event through Send or puts it in a queue
 * kept on the current World. A frame step registered along with that queue calls
 * SendPendingEvents, which empties it once GameManager::ServicesReady is true. Ad and progression
 * events skip the queue and are handed over at once. A std::exception from a service call is
 * logged and goes no further.
 */
#include "game/services/Analytics.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/Analytics.h"
#include "game/core/boot/GameManager.h"

namespace Vexlore {

namespace {
// The run's waiting events and the frame step that sends them.
struct PendingQueue {
    // Building the queue also registers the step that drains it, so there is no queue without a
    // sender. The lambda captures nothing and finds the queue again through Queue(), so it holds
    // no pointer to this object.
    explicit PendingQueue(Engine::World& world) {
        world.AddSystem(Engine::TickStage::AfterUpdate, [] { Analytics::SendPendingEvents(); });
    }
    std::deque<Analytics::PendingEvent> events;
};
// The queue belongs to the current World, so waiting events are tied to that World and not to a
// static of this class.
PendingQueue& Queue() {
    return Engine::World::Current().Extension<PendingQueue>();
}

// Puts the number between two pieces of text: Level("level_", 7, "_UpgradeHp") gives
// "level_7_UpgradeHp", and without `after` the name ends in the number.
std::string Level(const char* before, int level, const char* after = "") {
    return before + std::to_string(level) + after;
}
}  // namespace

const std::deque<Analytics::PendingEvent>& Analytics::PendingEvents() {
    return Queue().events;
}

// Sends one event now, without looking at readiness or at the queue; Log and SendPendingEvents
// decide that before calling.
void Analytics::Send(const PendingEvent& event) {
    try {
        // An event logged without parameters goes out with an empty set.
        Engine::Analytics::LogEvent(event.Name, event.Parameters.value_or(Engine::EventParams{}));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Analytics event '") + event.Name + "' not sent: " + e.what());
    }
    // Outside the try block on purpose of order: a failure above has already been caught, so the
    // design event is still attempted.
    if (event.Design) Design(event.Name);
}

// The single way in for queued events. `design` travels with the event, so a delayed event still
// reaches both services when it is finally sent.
void Analytics::Log(const std::string& name, std::optional<Engine::EventParams> params, bool design) {
    PendingQueue& queue = Queue();
    PendingEvent event{name, std::move(params), design};
    // Readiness alone is not enough. If A waits and the services become ready in mid-frame, a B
    // logged before the frame step must queue behind A; sent directly, it would overtake it.
    if (!GameManager::ServicesReady() || !queue.events.empty()) {
        // Behind earlier events that still wait, to keep the order. Design events wait with them:
        // the game-analytics service drops what comes before it starts.
        queue.events.push_back(std::move(event));
        return;
    }
    Send(event);
}

// Does nothing while the services are not ready, so the events stay for a later frame. When they
// are ready, the whole queue goes out in one call, oldest first.
void Analytics::SendPendingEvents() {
    PendingQueue& queue = Queue();
    if (queue.events.empty() || !GameManager::ServicesReady()) return;
    // The events are moved to a local before sending, so anything logged while the loop runs
    // cannot change the container being walked. The clear() then gives the moved-from queue a
    // known empty state, which Log tests.
    auto events = std::move(queue.events);
    queue.events.clear();
    for (const auto& e : events) Send(e);
}

// Passes the name alone; parameters given to LogEvent reach the analytics service but not this
// one. It has its own catch, so one failed design event does not stop the rest of a waiting batch.
void Analytics::Design(const std::string& name) {
    try {
        Engine::GameAnalytics::AddDesignEvent(name);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Design event '") + name + "' not sent: " + e.what());
    }
}

// Leaves `design` at its default of false, which is what separates this family from LogEvent
// below.
void Analytics::LogServiceEvent(const std::string& name) {
    Log(name, std::nullopt);
}
void Analytics::LogServiceEvent(const std::string& name, const std::string& param, const Value& value) {
    Log(name, Engine::EventParams{{param, value}});
}
void Analytics::LogServiceEvent(const std::string& name, const std::string& first, const Value& firstValue,
                                const std::string& second, const Value& secondValue) {
    Log(name, Engine::EventParams{{first, firstValue}, {second, secondValue}});
}

// Same path as LogServiceEvent but with `design` true, so Send makes a second call with the same
// name.
void Analytics::LogEvent(const std::string& name) {
    Log(name, std::nullopt, true);
}
void Analytics::LogEvent(const std::string& name, const std::string& param, const Value& value) {
    Log(name, Engine::EventParams{{param, value}}, true);
}
void Analytics::LogEvent(const std::string& name, const std::string& first, const Value& firstValue,
                         const std::string& second, const Value& secondValue) {
    Log(name, Engine::EventParams{{first, firstValue}, {second, secondValue}}, true);
}

// Goes straight to the service without passing through Log. MediationName() is read inside the try
// block, so a failure there is caught as well.
void Analytics::LogAdEvent(Engine::AdAction action, Engine::AdType type, const std::string& place) {
    try {
        Engine::GameAnalytics::AddAdEvent(action, type, Engine::AdMediation::MediationName(), place);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Ad event not sent: ") + e.what());
    }
}

// ---- ads ----

void Analytics::LogRewardedClicked(const std::string& place) {
    // The ad helpers share this pattern: a service event, which may wait in the queue, then an ad
    // event sent at once. The two can therefore leave in different frames.
    LogServiceEvent("ad_rw_clicked", "place", place);
    LogAdEvent(Engine::AdAction::Clicked, Engine::AdType::RewardedVideo, place);
}
void Analytics::LogRewardedShown(const std::string& place) {
    LogServiceEvent("ad_rw_shown", "place", place);
    LogAdEvent(Engine::AdAction::Show, Engine::AdType::RewardedVideo, place);
}
void Analytics::LogRewardedWatched(const std::string& place) {
    LogServiceEvent("ad_rw_watched", "place", place);
    LogAdEvent(Engine::AdAction::RewardReceived, Engine::AdType::RewardedVideo, place);
}
void Analytics::LogRewardedFailed(const std::string& place) {
    LogServiceEvent("ad_rw_failed", "place", place);
    LogAdEvent(Engine::AdAction::FailedShow, Engine::AdType::RewardedVideo, place);
}
void Analytics::LogInterstitialShown(const std::string& place) {
    LogServiceEvent("ad_fs_shown", "place", place);
    LogAdEvent(Engine::AdAction::Show, Engine::AdType::Interstitial, place);
}
// No place is known to this helper, so the service event carries no "place" parameter. The banner
// helpers below do the same.
void Analytics::LogInterstitialFailed() {
    LogServiceEvent("ad_fs_failed");
    LogAdEvent(Engine::AdAction::FailedShow, Engine::AdType::Interstitial, "");
}
void Analytics::LogInterstitialClicked(const std::string& place) {
    LogServiceEvent("ad_fs_clicked", "place", place);
    LogAdEvent(Engine::AdAction::Clicked, Engine::AdType::Interstitial, place);
}
void Analytics::LogBannerShown() {
    LogServiceEvent("ad_bn_shown");
    LogAdEvent(Engine::AdAction::Show, Engine::AdType::Banner, "");
}
void Analytics::LogBannerClicked() {
    LogServiceEvent("ad_bn_clicked");
    LogAdEvent(Engine::AdAction::Clicked, Engine::AdType::Banner, "");
}
void Analytics::LogBannerFailed() {
    LogServiceEvent("ad_bn_failed");
    LogAdEvent(Engine::AdAction::FailedShow, Engine::AdType::Banner, "");
}
void Analytics::LogAdImpression(const std::string& platform, const std::string& source,
                                const std::string& format, const std::string& unitName,
                                const std::string& currency, double value) {
    // Calls Log directly because the public overloads take at most two parameters. `value` stays a
    // number, in units of `currency`, and no design event is made.
    Log("ad_impression", Engine::EventParams{{"ad_platform", platform},
                                             {"ad_source", source},
                                             {"ad_format", format},
                                             {"ad_unit_name", unitName},
                                             {"currency", currency},
                                             {"value", value}});
}

// ---- levels and cards ----

namespace {
// The level is passed as plain text, "7" for level 7, and the call is made at once, outside the
// queue.
void Progression(Engine::ProgressionStatus status, int level) {
    try {
        Engine::GameAnalytics::AddProgressionEvent(status, std::to_string(level));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Progression event not sent: ") + e.what());
    }
}
}  // namespace

// The level is part of the event name, so level 7 sends "start_level_7" and each level counts as
// an event of its own. The progression event carries the same level separately.
void Analytics::LogLevelStart(int level) {
    LogServiceEvent(Level("start_level_", level));
    Progression(Engine::ProgressionStatus::Start, level);
}
// A win is reported to the progression service as Complete.
void Analytics::LogLevelWin(int level) {
    LogServiceEvent(Level("win_level_", level));
    Progression(Engine::ProgressionStatus::Complete, level);
}
void Analytics::LogLevelFail(int level) {
    LogServiceEvent(Level("fail_level_", level));
    Progression(Engine::ProgressionStatus::Fail, level);
}
// The count leads the name: 3 cards at level 7 give "3_Card_level_7".
void Analytics::LogCardCollected(int count, int level) {
    LogServiceEvent(std::to_string(count) + Level("_Card_level_", level));
}
void Analytics::LogBuyCard(int level) {
    LogServiceEvent(Level("buy_card_level_", level));
}
void Analytics::LogDrawCard(int level) {
    LogServiceEvent(Level("draw_card_level_", level));
}
// The card type goes into the name unchanged: type "Fire" at level 7 gives "upgrade_Fire_level_7",
// while LogCardUsed gives "Fire_used_level_7".
void Analytics::LogUpgradeCard(const std::string& cardTypeName, int level) {
    LogServiceEvent("upgrade_" + cardTypeName + Level("_level_", level));
}
void Analytics::LogCardUsed(const std::string& cardTypeName, int level) {
    LogServiceEvent(cardTypeName + Level("_used_level_", level));
}

// ---- rewards and upgrades ----

void Analytics::LogMultiplyGoldRewardWatch(int level) {
    // From here on the helpers use LogEvent, so each name reaches both services. The text is the
    // event's identity there; editing it starts a separate event.
    LogEvent(Level("mutiply_gold_reward_watch_", level));
}
void Analytics::LogMultiplyCardRewardWatch(int level) {
    LogEvent(Level("mutiply_card_reward_watch_level_", level));
}
// In this group the level comes first: level 7 gives "level_7_click_button_spin_ad".
void Analytics::LogClickButtonSpinAd(int level) {
    LogEvent(Level("level_", level, "_click_button_spin_ad"));
}
void Analytics::LogClaimBonusSpinWheelReward(int level) {
    LogEvent(Level("level_", level, "_claim_bonus_spin_wheel_reward"));
}
void Analytics::LogClaimBonusDailyReward(int level) {
    LogEvent(Level("level_", level, "_claim_bonus_daily_reward"));
}
void Analytics::LogClaimBonusOfflineReward(int level) {
    LogEvent(Level("level_", level, "_claim_bonus_offline_reward"));
}
void Analytics::LogUpgradeDmg(int level) {
    LogEvent(Level("level_", level, "_UpgradeDmg"));
}
void Analytics::LogUpgradeHp(int level) {
    LogEvent(Level("level_", level, "_UpgradeHp"));
}
// Counted apart from LogUpgradeDmg: level 7 gives "level_7_Upgrade_dmg_ads" here and
// "level_7_UpgradeDmg" there.
void Analytics::LogUpgradeDmgAds(int level) {
    LogEvent(Level("level_", level, "_Upgrade_dmg_ads"));
}
void Analytics::LogUpgradeHpAds(int level) {
    LogEvent(Level("level_", level, "_Upgrade_hp_ads"));
}
// The group is part of the name, so key "AB_2" with group "B" is sent as "AB_2_B", without
// parameters.
void Analytics::LogExperiment(const std::string& key, const std::string& group) {
    LogEvent(key + "_" + group);
}

}  // namespace Vexlore
