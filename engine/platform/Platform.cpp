/*
 * Runs the platform services from one place: Update moves them on by a frame, Shutdown saves and
 * stops, and Reset clears them for a fresh start. Preferences are written last in a frame, so
 * changes made by the callbacks and services run before them go out in the same write. The wait
 * after a failed write is kept between frames and cleared by Reset. Command-line parsing stands
 * apart and hands folder choices to DataFolder and AssetFolder.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/AdMediation.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/Consent.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/GameAnalytics.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/MrecView.h"
#include "engine/platform/PlatformDialog.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SocialNetwork.h"
#include "engine/platform/Toast.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/WebRequest.h"

namespace Engine {
namespace {
// After a failed write of the preference store, wait this long before the next try rather than
// failing (and logging) every frame.
constexpr float kPrefsRetrySeconds = 5.f;
float& PrefsRetryIn() {
    static float t = 0.f;
    return t;
}
}  // namespace

void Platform::Update(float unscaledDt) {
    if (!(unscaledDt >= 0.f)) unscaledDt = 0.f;  // also catches not-a-number
    WebRequest::Pump();
    MainThread::Pump(unscaledDt);
    AdOverlay::Update(unscaledDt);
    Toast::Update(unscaledDt);

    float& retry = PrefsRetryIn();
    // The wait is counted in unscaled time, so a paused or slowed game does not stretch it. At 60
    // frames a second, 5 seconds is about 300 frames.
    if (retry > 0.f) retry -= unscaledDt;
    // Only a store that someone opened can have changes; Main() would create one.
    if (PreferenceStore::HasMain() && retry <= 0.f) {
        auto& prefs = PreferenceStore::Main();
        // A failed Save leaves the store dirty, so the same changes are tried again once the wait
        // is over.
        if (prefs.Dirty() && !prefs.Save()) retry = kPrefsRetrySeconds;
    }
}

CommandLine Platform::ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Index 0 is the program name. A null argument becomes an empty text, since a std::string
    // cannot be built from null.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return ParseCommandLine(args);
}

CommandLine Platform::ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool taken = false;
        // The loop tries both flags even after a match. That works because a still refers to the
        // flag itself after ++i has moved on to the folder.
        for (auto [flag, set] : {std::pair{"--data-dir", &DataFolder::SetOverride},
                                 std::pair{"--assets", &AssetFolder::SetOverride}}) {
            std::string f = flag;
            if (a == f) {
                // A following argument that starts with "--" counts as the next flag: "--data-dir
                // --assets x" reports an error for the first and still takes x for the second. The
                // form with "=" has no such check.
                if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
                    out.error = f + " needs a folder";
                } else {
                    set(args[++i]);
                }
                taken = true;
            } else if (a.rfind(f + "=", 0) == 0) {
                std::string value = a.substr(f.size() + 1);
                if (value.empty())
                    out.error = f + " needs a folder";
                else
                    set(value);
                taken = true;
            }
        }
        if (!taken) out.rest.push_back(a);
    }
    return out;
}

void Platform::Shutdown() {
    // Asking HasMain first keeps an app that never used preferences from opening a store on its
    // way out.
    if (PreferenceStore::HasMain()) PreferenceStore::Main().Save();
    WebRequest::Shutdown();
}

void Platform::Reset() {
    WebRequest::Shutdown();
    MainThread::Clear();
    AdOverlay::Reset();
    PlatformDialog::Reset();
    AdMediation::Reset();
    MrecView::Reset();
    Consent::Reset();
    Analytics::Reset();
    GameAnalytics::Reset();
    Attribution::Reset();
    SocialNetwork::Reset();
    RemoteConfig::Reset();
    EventLog::Reset();
    Toast::Reset();
    UrlOpener::Reset();
    PreferenceStore::ResetMain();
    Settings::Reset();
    // A wait left over from a failed write would hold back the first save of the next store.
    PrefsRetryIn() = 0.f;
}

}  // namespace Engine
