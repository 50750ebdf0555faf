/*
 * Puts the shared state a battle reads into place in one call. Nothing is installed when there are
 * no assets to install.
 */
#include "content/battle/SimSetup.h"

#include "content/battle/BattleData.h"
#include "game/core/boot/ShellLinks.h"
#include "game/data/CsvReader.h"
#include "game/data/DataContainer.h"
#include "game/profile/Profile.h"

namespace Vexlore::Content {

BattleAssets* PrepareSimRun(std::string& error) {
    BattleAssets* assets = BattleAssets::Current();
    // When the data itself loaded well the fault lies in building the templates; otherwise the
    // loader's own error is passed on.
    if (!assets) {
        const BattleDataResult& data = DefaultBattleData();
        error = data.Ok() ? "the battle's templates could not be built" : data.error.Describe();
        return nullptr;
    }
    assets->Install();
    // A reader that is already set stays in place.
    if (!ShellLinks::Get().readCsv)
        ShellLinks::Get().readCsv = [](const std::string& name, const ShellLinks::HeaderRead& header,
                                       const ShellLinks::RowRead& row, std::string& why) {
            CsvStatus status = CsvReader::LoadFromResource(name, header, row);
            why = status.error;
            return status.ok;
        };
    // Fills the level list only while it is empty, so levels loaded earlier are kept.
    if (DataContainer* container = DataContainer::Instance(); container && container->listData.empty())
        container->listData = assets->data->game->ContainerData();
    Profile::Instance();  // the player's card levels and talents
    return assets;
}

}  // namespace Vexlore::Content
