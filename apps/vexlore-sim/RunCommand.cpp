/*
 * Boots the game in a headless session, steps it for the requested seconds and prints the state it
 * reached as one JSON object. Arguments are checked before the session is built, so a bad one
 * returns 2 without starting the game. The report reads live objects and static game state, so it
 * is made while the session still exists. The exit code then follows from the session's error
 * count.
 */
#include "RunCommand.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "HeadlessSession.h"
#include "engine/core/Objects.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/LoadingUi.h"
#include "game/core/navigation/Popup.h"
#include "game/core/navigation/Scene.h"
#include "game/core/navigation/SceneManager.h"
#include "game/profile/Profile.h"
#include "game/services/Ads.h"

namespace Vexlore::Sim {

namespace {
bool ParseNumber(const std::string& text, double& out) {
    // Parsing must reach the end of the text: "10" passes, while "10s" stops at the s and an empty
    // text gives an error code, so both fail.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

nlohmann::ordered_json Report(const HeadlessSession& session, double seconds) {
    nlohmann::ordered_json j;
    j["command"] = "run";
    j["seconds"] = seconds;
    j["frames"] = session.frames();
    // Objects are looked up and may be absent, so a run without a GameManager still gets a full
    // report, with "missing" as its boot state.
    auto* gm = Engine::FindObjectOfType<GameManager>();
    j["boot"] = gm ? ToString(gm->state()) : "missing";
    j["servicesReady"] = GameManager::ServicesReady();
    j["loadingDone"] = LoadingUi::Completed();
    auto* ads = Engine::FindObjectOfType<Ads>();
    j["ads"] = ads ? ToString(ads->CurrentState()) : "NotInitialized";
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array(), popups = nlohmann::ordered_json::array();
    if (auto* screens = Engine::FindObjectOfType<SceneManager>()) {
        for (Scene* s : screens->VisibleScenes()) scenes.push_back(ToString(s->ID));
        for (Popup* p : screens->VisiblePopups()) popups.push_back(ToString(p->ID));
    }
    j["scenes"] = scenes;
    j["popups"] = popups;
    j["level"] = Profile::Level();
    j["coins"] = Profile::CoinAmount();
    j["errors"] = session.errors();
    j["warnings"] = session.warnings();
    return j;
}
}  // namespace

int RunCommand(const Args& args, std::ostream& out, std::ostream& err) {
    double seconds = 10;
    double fps = 60;
    SessionOptions options;
    bool secondsSeen = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        double value = 0;
        // A missing or out-of-range rate fails this whole test and ends in the last branch, so
        // "--fps 0" complains about "--fps" itself.
        if (a == "--fps" && i + 1 < args.size() && ParseNumber(args[i + 1], value) && value >= 1 &&
            value <= 1000) {
            fps = value;
            ++i;
        } else if (a == "--online") {
            options.online = true;
        } else if (a == "--verbose") {
            options.verbose = true;
        } else if (!secondsSeen && ParseNumber(a, value) && value >= 0 && value <= 86400) {
            // Only the first number gets here; in "run 5 10" the 10 is refused.
            seconds = value;
            secondsSeen = true;
        } else {
            err << "run: unexpected argument \"" << a << "\"\nusage: vexlore-sim " << RunUsage << "\n";
            return 2;
        }
    }
    options.frameSeconds = static_cast<float>(1.0 / fps);
    HeadlessSession session(options);
    session.RunFor(static_cast<float>(seconds));
    out << Report(session, seconds).dump() << "\n";
    return session.errors() > 0 ? 1 : 0;  // a run that logged errors did not go well, whatever it printed
}

}  // namespace Vexlore::Sim
