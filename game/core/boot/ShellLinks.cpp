/*
 * Holds the one table of links, built empty on the first Get.
 */
#include "game/core/boot/ShellLinks.h"

namespace Vexlore {

ShellLinks& ShellLinks::Get() {
    static ShellLinks links;
    return links;
}

}  // namespace Vexlore
