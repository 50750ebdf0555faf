/*
 * Holds the one shared hook set, created on first use.
 */
#include "game/meta/MetaHooks.h"

namespace Vexlore {

MetaHooks& MetaHooks::Get() {
    static MetaHooks hooks;
    return hooks;
}

}  // namespace Vexlore
