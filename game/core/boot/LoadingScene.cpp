/*
 * Opens the Loading scene's work: it sends the internet check and starts the progress bar when the
 * answer comes. The result goes into Config and the log but does not decide whether the bar runs,
 * so an offline player gets through too.
 */
#include "game/core/boot/LoadingScene.h"

#include "engine/base/Log.h"
#include "engine/core/CloneMap.h"
#include "game/core/boot/Config.h"
#include "game/core/boot/InternetCheck.h"

namespace Vexlore {

void LoadingScene::Start() {
    // LoadingUi lowers this flag again when the bar finishes.
    if (Config* config = Config::Instance()) config->isLoading = true;
    Engine::Ref<LoadingScene> self(this);
    InternetCheck::Run([self](const Engine::WebResponse& response) {
        LoadingScene* scene = self.get();
        if (!scene) return;
        const bool connected = response.Ok();
        if (Config* config = Config::Instance()) config->internetConnected = connected;
        if (connected) {
            Engine::Log::Info("Success");
            Engine::Log::Info("Internet Available!");
        } else {
            Engine::Log::Info("Error");
            Engine::Log::Info("Internet Not Available");
        }
        if (LoadingUi* ui = scene->loadingUi.get()) ui->StartLoading();
    });
}

void LoadingScene::OnCloned(const Engine::CloneMap& map) {
    map.Remap(loadingUi);
}

}  // namespace Vexlore
