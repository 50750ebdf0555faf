// Every content pack, in registration order. A pack sets or extends screens in SceneTable; add
// one line here for a new pack.
#include "content/Content.h"
#include "content/battle/BattleScenes.h"
#include "content/battle/CircleContent.h"
#include "content/battle/RunnerContent.h"
#include "content/meta/MetaContent.h"
#include "content/shell/ShellContent.h"

namespace Vexlore::Content {

void RegisterContentPacks() {
    RegisterShellScenes();
    RegisterBattleScenes();
    RegisterRunnerScenes();
    // After the runner: hands it the start area.
    RegisterCircleScenes();
    RegisterMetaScenes();
}

}  // namespace Vexlore::Content
