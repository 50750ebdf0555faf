#include "game/core/EventManager.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Vexlore {
namespace {
// Handlers of destroyed objects can no longer be called or unsubscribed, and a new object may
// later sit at the same address; drop them before the list is compared or used.
void DropDead(std::vector<EventHandler>& slot) {
    std::erase_if(slot, [](const EventHandler& h) { return !h.IsAlive(); });
}
}  // namespace

EventManager::EventManager() : _actions(std::size(kAllEventTypes)) {}

EventManager::Slot* EventManager::SlotOf(EventType type) {
    return const_cast<Slot*>(static_cast<const EventManager*>(this)->SlotOf(type));
}

const EventManager::Slot* EventManager::SlotOf(EventType type) const {
    auto it = std::find(std::begin(kAllEventTypes), std::end(kAllEventTypes), type);
    if (it == std::end(kAllEventTypes)) return nullptr;
    return &_actions[static_cast<size_t>(it - std::begin(kAllEventTypes))];
}

void EventManager::Subscribe(EventType type, const EventHandler& handler) {
    if (ShutDown()) return;  // the game is quitting: screens going away unsubscribe quietly
    EventManager* bus = Instance();
    if (!bus) return;
    Slot* slot = bus->SlotOf(type);
    if (!slot) {
        Engine::Log::Warning("Subscribe to unknown event " + ToString(type) + " ignored");
        return;
    }
    DropDead(*slot);
    if (handler.IsAlive() && std::find(slot->begin(), slot->end(), handler) == slot->end())
        slot->push_back(handler);
    Engine::Log::Info("Subscribe " + ToString(type) + " event");
}

void EventManager::Unsubscribe(EventType type, const EventHandler& handler) {
    if (ShutDown()) return;  // the game is quitting: screens going away unsubscribe quietly
    EventManager* bus = Instance();
    if (!bus) return;
    if (Slot* slot = bus->SlotOf(type)) {
        DropDead(*slot);
        auto last = std::find(slot->rbegin(), slot->rend(), handler);
        if (last != slot->rend()) slot->erase(std::next(last).base());
    }
    Engine::Log::Info("Unsubscribe " + ToString(type) + " event");
}

void EventManager::Annouce(EventType type, EventData data) {
    if (ShutDown()) return;  // the game is quitting: screens going away unsubscribe quietly
    EventManager* bus = Instance();
    if (!bus) return;
    bus->_events.push_back(Event{type, std::move(data)});
}

void EventManager::Dispatch() {
    if (_events.empty()) return;
    Event event = std::move(_events.front());
    _events.pop_front();
    Slot* slot = SlotOf(event.Type);
    if (!slot) return;
    DropDead(*slot);
    // The list as it stands now: handlers added or removed by a handler count from the next event.
    // Local copies also keep the call safe if a handler tears the bus down.
    const Slot handlers = *slot;
    for (const EventHandler& h : handlers) h.Invoke(event.Data);
}

size_t EventManager::HandlerCount(EventType type) const {
    const Slot* slot = SlotOf(type);
    if (!slot) return 0;
    return static_cast<size_t>(
        std::count_if(slot->begin(), slot->end(), [](const EventHandler& h) { return h.IsAlive(); }));
}

}  // namespace Vexlore
