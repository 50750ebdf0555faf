#pragma once
#include <array>
#include <deque>
#include <vector>

#include "game/core/EventHandler.h"
#include "game/core/EventType.h"
#include "game/core/Singleton.h"

namespace Vexlore {

// The global event bus. Announcements are queued and delivered one per frame, oldest first, to
// the handlers subscribed at delivery time; so a burst is spread over as many frames and every
// subscriber sees the state of the frame it is told in.
class EventManager : public Singleton<EventManager> {
public:
    struct Event {
        EventType Type;
        EventData Data;
    };

    // Adds the handler to the type's list unless an equal one is there already.
    static void Subscribe(EventType type, const EventHandler& handler);
    // Removes the last occurrence of an equal handler, if any.
    static void Unsubscribe(EventType type, const EventHandler& handler);
    // Queues the event; nothing is called now.
    static void Annouce(EventType type, EventData data = {});

    EventManager();

    // Delivers the oldest queued event, if any, to the handlers of its type. Runs once a frame.
    void Dispatch();
    void Update() override { Dispatch(); }

    size_t PendingCount() const { return _events.size(); }
    // Handlers in the type's list whose objects are still alive.
    size_t HandlerCount(EventType type) const;

private:
    using Slot = std::vector<EventHandler>;
    // The slot of a type, or null for a number outside the enumeration.
    Slot* SlotOf(EventType type);
    const Slot* SlotOf(EventType type) const;

    std::vector<Slot> _actions;  // one per EventType value, in value order
    std::deque<Event> _events;
};

}  // namespace Vexlore
