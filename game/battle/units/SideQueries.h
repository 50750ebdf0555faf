#pragma once
// The queries over a side's units that run when a card or a boss acts (the nearest-enemy search
// is SideIndex): each has the plain walk as its reference and a faster way that gives exactly the
// walk's answer, in the same order. SideIndex's mode picks between them for these too: Linear
// walks, Check runs both, answers with the walk and counts a disagreement in SideIndex's counters.
#include <vector>

#include "engine/base/Math.h"
#include "game/battle/units/PlayerBase.h"

namespace Vexlore {

class SideQueries {
public:
    // Appends to `to` each unit of `from`, in `from`'s order, that `to` does not hold yet (once
    // each, nulls skipped): a unit replaced by others takes its side as neighbours.
    static void AppendMissing(UnitList& to, const UnitList& from);
    static void AppendMissingLinear(UnitList& to, const UnitList& from);

    // The units of `candidates` that `list` holds, in the candidates' order, repeats kept.
    static std::vector<PlayerBase*> Listed(const std::vector<PlayerBase*>& candidates, const UnitList& list);
    static std::vector<PlayerBase*> ListedLinear(const std::vector<PlayerBase*>& candidates,
                                                 const UnitList& list);
};

}  // namespace Vexlore
