/*
 * Checks the event bus: handlers subscribe by event type, announcements are queued, and the
 * world's frame tick delivers them. The test handlers append a short text to a list reached
 * through g_calls, which the fixture points at its own vector while a test runs. A typical test
 * subscribes, announces, calls Frame and compares what Take returns. One queued event goes out per
 * frame, so the number of Frame calls matters as much as the order of the announcements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Core.h"
#include "game/core/EventManager.h"

using namespace Vexlore;
using Engine::GameObject;
using Engine::World;

namespace {
// A global, because FreeHandler and the behaviours have no link to the fixture. It is null outside
// SetUp and TearDown, so a handler must run only between them.
std::vector<std::string>* g_calls = nullptr;

// Records which method ran and with what data. With id "a", OnEvent writes "a:1" for the int 1 and
// "a:null" for empty data, and OnPlain writes "a!". Data of another type leaves just the id.
class Listener : public Engine::Behaviour {
public:
    std::string id;
    void OnEvent(const EventData& data) {
        std::string text = id;
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so empty
        // data passes through to the next check.
        if (const int* n = std::any_cast<int>(&data)) text += ":" + std::to_string(*n);
        if (!data.has_value()) text += ":null";
        g_calls->push_back(text);
    }
    void OnPlain() { g_calls->push_back(id + "!"); }
};

// A handler whose method lives in a base class.
class Base : public Engine::Behaviour {
public:
    void OnBase(const EventData&) { g_calls->push_back("base"); }
};
// Adds nothing of its own, so a handler made from a Derived pointer and a Base method has two
// different classes to reconcile.
class Derived : public Base {};

void FreeHandler(const EventData&) {
    g_calls->push_back("free");
}

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls = &calls;
        Engine::Log::SetQuiet(true);  // every Subscribe logs a line
    }
    void TearDown() override {
        g_calls = nullptr;
        Engine::Log::SetQuiet(false);
    }
    // The component belongs to its game object, so the returned pointer is good only until that
    // object is destroyed or the world ends.
    Listener* Make(const std::string& id) {
        auto* l = GameObject::Create(id)->AddComponent<Listener>();
        l->id = id;
        return l;
    }
    void Frame() { World::Current().Tick(0.02f); }
    // Hands over the recorded calls and leaves the list empty, so each comparison covers just the
    // calls since the last Take. The vector itself stays in place, which keeps g_calls valid.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    Engine::WorldScope world_;  // a fresh world and a fresh bus for every test
};

using Calls = std::vector<std::string>;
constexpr EventType kCoins = EventType::CoinAmountChanged;
}  // namespace

TEST_F(EventManagerTest, OneEventPerFrameInOrder) {
    Listener* a = Make("a");
    EventManager::Subscribe(kCoins, {a, &Listener::OnEvent});
    EventManager::Subscribe(EventType::SoulAmountChanged, {a, &Listener::OnPlain});
    EventManager::Annouce(kCoins, 1);
    EventManager::Annouce(kCoins, 2);
    EventManager::Annouce(EventType::SoulAmountChanged);
    EventManager::Annouce(kCoins);
    EXPECT_TRUE(calls.empty()) << "nothing is called while announcing";
    // Announcements of the same type are not merged: three for coins and one for souls make four
    // pending entries.
    EXPECT_EQ(EventManager::Instance()->PendingCount(), 4u);

    // The last, empty entry proves that the queue is drained after four frames and nothing is
    // delivered twice.
    const Calls perFrame[] = {{"a:1"}, {"a:2"}, {"a!"}, {"a:null"}, {}};
    for (const auto& expected : perFrame) {
        Frame();
        EXPECT_EQ(Take(), expected);
    }
}

// The handler list is read on delivery, not when the event is announced. So "early", subscribed at
// the announcement but removed since, hears nothing, while "late", added afterwards, is called.
TEST_F(EventManagerTest, HandlersAreLookedUpAtDelivery) {
    Listener* early = Make("early");
    Listener* late = Make("late");
    EventManager::Subscribe(kCoins, {early, &Listener::OnPlain});
    EventManager::Annouce(kCoins);
    EventManager::Subscribe(kCoins, {late, &Listener::OnPlain});
    EventManager::Unsubscribe(kCoins, {early, &Listener::OnPlain});
    Frame();
    EXPECT_EQ(Take(), Calls({"late!"}));
}

// Two handlers are equal when object and method are the same, whichever EventHandler instance
// carries them. Three Subscribe calls therefore leave two handlers.
TEST_F(EventManagerTest, EqualHandlerIsSubscribedOnce) {
    Listener* a = Make("a");
    EventManager::Subscribe(kCoins, {a, &Listener::OnPlain});
    EventManager::Subscribe(kCoins, EventHandler(a, &Listener::OnPlain));  // a new handler, same method
    EventManager::Subscribe(kCoins, {a, &Listener::OnEvent});              // another method counts apart
    EXPECT_EQ(EventManager::Instance()->HandlerCount(kCoins), 2u);
    EventManager::Annouce(kCoins);
    Frame();
    EXPECT_EQ(Take(), Calls({"a!", "a:null"}));

    EventManager::Unsubscribe(kCoins, {a, &Listener::OnPlain});
    EventManager::Annouce(kCoins);
    Frame();
    EXPECT_EQ(Take(), Calls({"a:null"})) << "one Unsubscribe removes it";
}

TEST_F(EventManagerTest, UnsubscribeKeepsTheOthersInOrder) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    for (Listener* l : {a, b, c}) EventManager::Subscribe(kCoins, {l, &Listener::OnPlain});
    EventManager::Unsubscribe(kCoins, {b, &Listener::OnPlain});
    EventManager::Unsubscribe(kCoins, {b, &Listener::OnPlain});  // nothing left to remove
    // Subscribing again puts b at the end instead of its old place, hence a, c, b.
    EventManager::Subscribe(kCoins, {b, &Listener::OnPlain});
    EventManager::Annouce(kCoins);
    Frame();
    EXPECT_EQ(Take(), Calls({"a!", "c!", "b!"}));
}

// A line is logged per call, not per change: the second Subscribe is a duplicate and the
// Unsubscribe has nothing to remove, yet both appear.
TEST_F(EventManagerTest, LogLines) {
    Listener* a = Make("a");
    Engine::LogCapture log;
    EventManager::Subscribe(EventType::ChangePower, {a, &Listener::OnPlain});
    EventManager::Subscribe(EventType::ChangePower, {a, &Listener::OnPlain});
    EventManager::Unsubscribe(EventType::StartCombat, {a, &Listener::OnPlain});
    EXPECT_EQ(log.Lines(), Calls({"Subscribe ChangePower event", "Subscribe ChangePower event",
                                  "Unsubscribe StartCombat event"}));
}

namespace {
// Changes the subscriptions of its own event while it is being delivered.
class Meddler : public Engine::Behaviour {
public:
    // Both pointers must be set before the first delivery, since OnEvent builds handlers from
    // them.
    Listener* victim = nullptr;
    Listener* newcomer = nullptr;
    // Announces its own event again on each delivery, so the queue does not run dry while this
    // handler is subscribed. Tests tick a fixed number of frames instead of waiting for it to
    // empty.
    void OnEvent() {
        g_calls->push_back("meddler");
        EventManager::Unsubscribe(kCoins, {victim, &Listener::OnPlain});
        EventManager::Subscribe(kCoins, {newcomer, &Listener::OnPlain});
        EventManager::Annouce(kCoins);
    }
};
}  // namespace

// In the first frame the victim is still called after being unsubscribed, and the newcomer is not
// called yet. The event announced from inside the handler waits for the second frame and meets the
// changed list.
TEST_F(EventManagerTest, ChangesDuringDeliveryCountFromTheNextEvent) {
    auto* m = GameObject::Create("m")->AddComponent<Meddler>();
    m->victim = Make("victim");
    m->newcomer = Make("newcomer");
    EventManager::Subscribe(kCoins, {m, &Meddler::OnEvent});
    EventManager::Subscribe(kCoins, {m->victim, &Listener::OnPlain});
    EventManager::Annouce(kCoins);
    Frame();
    EXPECT_EQ(Take(), Calls({"meddler", "victim!"}));
    Frame();
    EXPECT_EQ(Take(), Calls({"meddler", "newcomer!"}));
}

TEST_F(EventManagerTest, DestroyedSubscribersAreSkipped) {
    Listener* gone = Make("gone");
    Listener* kept = Make("kept");
    EventManager::Subscribe(kCoins, {gone, &Listener::OnPlain});
    EventManager::Subscribe(kCoins, {kept, &Listener::OnPlain});
    EventManager::Annouce(kCoins);
    // Destroyed between announcement and delivery, without unsubscribing: the bus itself has to
    // notice that the target is gone.
    Engine::DestroyImmediate(gone->gameObject());
    Frame();
    EXPECT_EQ(Take(), Calls({"kept!"}));
    // The dead subscriber no longer counts as a handler.
    EXPECT_EQ(EventManager::Instance()->HandlerCount(kCoins), 1u);

    // A new object may reuse the freed address; it must not count as already subscribed.
    Listener* fresh = Make("fresh");
    EventManager::Subscribe(kCoins, {fresh, &Listener::OnPlain});
    EventManager::Annouce(kCoins);
    Frame();
    EXPECT_EQ(Take(), Calls({"kept!", "fresh!"}));
}

TEST_F(EventManagerTest, BaseMethodsFreeFunctionsAndKeyedCallbacks) {
    auto* d = GameObject::Create("d")->AddComponent<Derived>();
    Listener* owner = Make("owner");
    EventManager::Subscribe(kCoins, {d, &Base::OnBase});
    EventManager::Subscribe(kCoins, {static_cast<Base*>(d), &Base::OnBase});  // same object, same method
    EventManager::Subscribe(kCoins, FreeHandler);
    EventManager::Subscribe(kCoins, FreeHandler);
    // Lambdas cannot be compared, so owner and key stand for the handler's identity. Each call
    // builds a new closure, yet keyed("k1") can still remove an earlier "k1". The captured key is
    // a string literal, so it is still valid at delivery.
    auto keyed = [owner](const char* key) {
        return EventHandler::Keyed(owner, key, [key](const EventData&) { g_calls->push_back(key); });
    };
    EventManager::Subscribe(kCoins, keyed("k1"));
    EventManager::Subscribe(kCoins, keyed("k1"));
    EventManager::Subscribe(kCoins, keyed("k2"));
    EventManager::Annouce(kCoins);
    Frame();
    // Seven subscriptions give four calls, because the second OnBase, FreeHandler and "k1" are
    // duplicates.
    EXPECT_EQ(Take(), Calls({"base", "free", "k1", "k2"}));

    EventManager::Unsubscribe(kCoins, keyed("k1"));
    EventManager::Unsubscribe(kCoins, FreeHandler);
    EventManager::Annouce(kCoins);
    Frame();
    EXPECT_EQ(Take(), Calls({"base", "k2"}));
}

TEST_F(EventManagerTest, NothingHappensOnceTheBusIsGone) {
    Listener* a = Make("a");
    EventManager::Subscribe(kCoins, {a, &Listener::OnPlain});
    EventManager::Annouce(kCoins);
    Engine::Destroy(EventManager::Instance()->gameObject());
    Frame();
    // Capturing starts after the bus is gone, so the line from the first Subscribe is not in it.
    Engine::LogCapture log;
    EventManager::Subscribe(kCoins, {a, &Listener::OnPlain});
    EventManager::Unsubscribe(kCoins, {a, &Listener::OnPlain});
    EventManager::Annouce(kCoins);
    Frame();
    EXPECT_FALSE(log.Contains("Subscribe CoinAmountChanged event"));
    EXPECT_FALSE(log.Contains("Unsubscribe"));
    // Screens unsubscribing as the game quits is no fault: the bus ops say nothing.
    EXPECT_FALSE(log.Contains("[Singleton]"));
    // Checked before Instance is read, so it shows that Subscribe, Unsubscribe and Annouce did not
    // create a new bus by themselves.
    EXPECT_EQ(Engine::FindObjectOfType<EventManager>(), nullptr) << "not brought back";
    EXPECT_EQ(EventManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[Singleton] Instance 'EventManager' already destroyed. Returning null."))
        << "a late read of the instance itself still warns";
}

TEST_F(EventManagerTest, EveryEventTypeHasASlot) {
    Listener* a = Make("a");
    for (EventType t : kAllEventTypes) EventManager::Subscribe(t, {a, &Listener::OnPlain});
    // One handler in each slot also shows that no two event types share one.
    for (EventType t : kAllEventTypes)
        EXPECT_EQ(EventManager::Instance()->HandlerCount(t), 1u) << ToString(t);
    Engine::LogCapture log;
    // 9 falls in the gap between RestartLevel and ConfigsLoaded. Both calls must tolerate it, and
    // the announcement must not reach the listener held by the real types.
    EventManager::Subscribe(static_cast<EventType>(9), {a, &Listener::OnPlain});
    EventManager::Annouce(static_cast<EventType>(9));
    Frame();
    EXPECT_TRUE(calls.empty()) << "a number outside the enumeration reaches nobody";
}
