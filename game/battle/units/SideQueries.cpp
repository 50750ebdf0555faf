/*
 * Merges one unit list into another without repeats, and filters candidates down to those a list
 * holds. Each query has a walk whose cost grows with the product of the two sizes, and a hash-set
 * way whose cost grows with about their sum. The public methods choose by SideIndex's mode; in
 * Check they compare both answers through SideIndex::RecordCheck and keep the walk's.
 */
#include "game/battle/units/SideQueries.h"

#include <algorithm>
#include <unordered_set>

#include "game/battle/units/SideIndex.h"

namespace Vexlore {
namespace {

bool Holds(const UnitList& list, const PlayerBase* unit) {
    return std::any_of(list.begin(), list.end(), [unit](const auto& u) { return u.get() == unit; });
}

// Order and length count too: this form of std::equal is false when the sizes differ.
bool SameUnits(const UnitList& a, const UnitList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.get() == y.get(); });
}

// `held` starts with the units of `to`, and an insert succeeds just the first time a unit is met:
// with `to` holding 1 and `from` holding 2, null, 1, 2, a single 2 is added. `from` must not be
// `to` itself, since emplace_back may move the storage being iterated; AppendMissing therefore
// passes a copy.
void AppendMissingFast(UnitList& to, const UnitList& from) {
    std::unordered_set<const PlayerBase*> held;
    held.reserve(to.size() + from.size());
    for (const auto& u : to) held.insert(u.get());
    for (const auto& u : from)
        if (PlayerBase* unit = u.get(); unit && held.insert(unit).second) to.emplace_back(unit);
}

std::vector<PlayerBase*> ListedFast(const std::vector<PlayerBase*>& candidates, const UnitList& list) {
    std::vector<PlayerBase*> found;
    if (candidates.empty()) return found;
    std::unordered_set<const PlayerBase*> listed;
    listed.reserve(list.size());
    for (const auto& u : list) listed.insert(u.get());
    // Going through the candidates, not the set, keeps their order and repeats as ListedLinear
    // does.
    for (PlayerBase* c : candidates)
        if (listed.count(c)) found.push_back(c);
    return found;
}

}  // namespace

void SideQueries::AppendMissingLinear(UnitList& to, const UnitList& from) {
    // A copy, as `from` may be `to` itself.
    for (const auto& u : UnitList(from))
        if (PlayerBase* unit = u.get(); unit && !Holds(to, unit)) to.emplace_back(unit);
}

void SideQueries::AppendMissing(UnitList& to, const UnitList& from) {
    switch (SideIndex::mode()) {
        case SideIndex::Mode::Linear:
            AppendMissingLinear(to, from);
            return;
        case SideIndex::Mode::Check: {
            // The fast way runs first and on a copy, because the walk changes `to`, and `from` may
            // be that same list.
            UnitList fast = to;
            AppendMissingFast(fast, UnitList(from));
            AppendMissingLinear(to, from);
            SideIndex::RecordCheck(SameUnits(fast, to));
            return;
        }
        case SideIndex::Mode::Index:
            AppendMissingFast(to, UnitList(from));
            return;
    }
}

std::vector<PlayerBase*> SideQueries::ListedLinear(const std::vector<PlayerBase*>& candidates,
                                                   const UnitList& list) {
    std::vector<PlayerBase*> found;
    for (PlayerBase* c : candidates)
        if (Holds(list, c)) found.push_back(c);
    return found;
}

std::vector<PlayerBase*> SideQueries::Listed(const std::vector<PlayerBase*>& candidates,
                                             const UnitList& list) {
    switch (SideIndex::mode()) {
        case SideIndex::Mode::Linear:
            return ListedLinear(candidates, list);
        case SideIndex::Mode::Check: {
            std::vector<PlayerBase*> reference = ListedLinear(candidates, list);
            SideIndex::RecordCheck(ListedFast(candidates, list) == reference);
            return reference;
        }
        case SideIndex::Mode::Index:
            break;
    }
    return ListedFast(candidates, list);
}

}  // namespace Vexlore
