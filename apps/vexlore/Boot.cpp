#include "Boot.h"

#include "content/Content.h"

void BootGame() {
    // Content::Boot installs the per-frame platform pump; the app's loop must not pump again.
    Vexlore::Content::Boot();
}
