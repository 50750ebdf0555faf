/*
 * Carries out one purchase or level-up on a save file by pressing the game's own buttons, and
 * answers with a JSON line. Both commands check their words first, then hand WithSave a callback.
 * WithSave boots the game on a copy of the save in a temporary folder, records the currencies
 * around the callback, and copies the profile back only when the callback returns true and the
 * line says ok. The summon callbacks show a panel, press its button and read its refusal or result
 * list, while the level-up one compares the profile before and after. They rely on WithSave having
 * found GlobalUI first.
 */
#include "EconomyCommand.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "HeadlessSession.h"
#include "ScratchRun.h"
#include "content/meta/OpenPanel.h"
#include "engine/base/Random.h"
#include "engine/core/Objects.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Button.h"
#include "game/core/navigation/SceneManager.h"
#include "game/meta/CardInformationTile.h"
#include "game/meta/CardSummon.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/PanelCollection.h"
#include "game/meta/PanelHero.h"
#include "game/meta/PanelInfoCard.h"
#include "game/meta/PanelShop.h"
#include "game/profile/Profile.h"
#include "game/profile/record/SaveRecordFile.h"

namespace Vexlore::Sim {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Options {
    std::string subject;  // the summon kind or the card type
    std::string save;
    std::optional<uint32_t> seed;
    bool verbose = false;
};

// Reads `subject --save FILE [--seed S] [--verbose]`; false (with the complaint on err) on bad usage.
bool ParseOptions(const std::vector<std::string>& args, bool seedAllowed, const char* usage, Options& o,
                  std::ostream& err) {
    if (args.empty()) {
        err << "usage: vexlore-sim " << usage << "\n";
        return false;
    }
    o.subject = args[0];
    for (size_t i = 1; i < args.size(); ++i) {
        // A flag without its value, or a seed that is not a whole number in range, matches no
        // branch and is reported as an unexpected argument. The range test comes before the cast
        // to int64_t, which would be undefined for a huge value; 1.5 casts to 1 and so fails the
        // comparison.
        double number = 0;
        if (args[i] == "--save" && i + 1 < args.size()) {
            o.save = args[++i];
        } else if (seedAllowed && args[i] == "--seed" && i + 1 < args.size() &&
                   ParseNumber(args[i + 1], number) && number >= 0 && number <= 4294967295.0 &&
                   number == static_cast<double>(static_cast<int64_t>(number))) {
            o.seed = static_cast<uint32_t>(number);
            ++i;
        } else if (args[i] == "--verbose") {
            o.verbose = true;
        } else {
            err << "unexpected argument \"" << args[i] << "\"\nusage: vexlore-sim " << usage << "\n";
            return false;
        }
    }
    if (o.save.empty()) {
        err << "--save FILE is needed\nusage: vexlore-sim " << usage << "\n";
        return false;
    }
    return true;
}

// The line comes by value, so the fields added here do not reach the caller's copy. The refusal
// goes to out as JSON, not to err, so whoever reads the output finds the reason there.
int Refuse(std::ostream& out, json line, const std::string& reason) {
    line["ok"] = false;
    line["reason"] = reason;
    out << line.dump() << "\n";
    return 1;
}

// The copies entry is one total over the listed cards: holdings of 3, 0 and 4 give 7. The same
// function fills "before" and "after", so the two can be compared key by key.
json Currencies() {
    int copies = 0;
    for (const auto& c : Profile::ListCardInfoCurrentCards()) copies += c.currentCardOwn;
    return {{"coins", Profile::CoinAmount()},
            {"souls", Profile::SoulAmount()},
            {"gems", Profile::GemAmount()},
            {"copies", copies},
            {"collectionLevel", Profile::LevelCardCollection()},
            {"collectionCount", Profile::AmountCardLevelCollection()}};
}

// Boots the game on a copy of the save in a data folder of its own, waits for the home screens
// and runs `act`, which answers the JSON line (with "ok") and whether the profile is to be kept.
// Only a kept profile is written back to the file, so a refusal changes nothing in it.
int WithSave(const Options& o, json line, std::ostream& out, std::ostream& err,
             const std::function<bool(json&)>& act) {
    std::error_code ec;
    if (!fs::is_regular_file(o.save, ec)) return Refuse(out, line, "no save file at " + o.save);
    // An unreadable file would boot a fresh profile and be written over: refuse it first.
    if (auto read = SaveRecordFile::Read(o.save, Profile::Passphase()); !read.Ok())
        return Refuse(out, line, "the save file cannot be read: " + read.Message());
    // mkdtemp overwrites the six X's in place, which is why it is given the string's own buffer;
    // on success pattern is the real folder name.
    std::string pattern = (fs::temp_directory_path() / "vexlore-sim-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        err << "cannot make a temporary data folder\n";
        return 1;
    }
    const fs::path folder = pattern;
    // This and the settings path are taken before SetOverride, while DataFolder still answers for
    // the original folder. The non-empty override set later also stops HeadlessSession from making
    // a scratch folder of its own.
    const std::string previous = Engine::DataFolder::Override();
    // The run keeps the settings of the data folder it was given (the save's pass phrase among them).
    const fs::path settings = Engine::DataFolder::Path() / "settings.json";
    if (fs::is_regular_file(settings, ec)) fs::copy_file(settings, folder / "settings.json", ec);
    Engine::DataFolder::SetOverride(folder.string());
    fs::copy_file(o.save, folder / "save.dat", ec);
    int code = 1;
    bool keep = false;
    {
        // The enclosing block ends the session before the override goes back and the folder is
        // deleted, so the game is torn down while its data folder still exists.
        SessionOptions options;
        options.verbose = o.verbose;
        HeadlessSession session(options);
        // Up to a minute of game time for Loading, Gameplay and the home screens.
        for (int i = 0;
             i < 3600 && !(GlobalUI::Instance() && SceneManager::Instance() &&
                           !SceneManager::Instance()->Busy() && SceneManager::Instance()->QueuedCount() == 0);
             ++i)
            session.Frame();
        session.RunFor(1.5f);
        bool setAside = false;
        // The read above passed, but the game does its own loading. A file name starting with this
        // prefix shows that it put the save aside, and going on would act on some other profile.
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.path().filename().string().rfind("save.dat.unreadable", 0) == 0) setAside = true;
        if (setAside) {
            code = Refuse(out, line, "the game could not read the save file");
        } else if (!GlobalUI::Instance()) {
            code = Refuse(out, line, "the game did not reach its home screens");
        } else {
            // Seeding waits until the boot and the settling frames are over, so random numbers
            // drawn during them do not shift the sequence the action sees.
            if (o.seed) Engine::Random::Seed(*o.seed);
            line["before"] = Currencies();
            keep = act(line);
            line["after"] = Currencies();
            session.RunFor(0.5f);  // the profile writes its file on its next frame
            if (auto* profile = Profile::Instance()) profile->SaveLocal();
            // An action that leaves "ok" unset counts as failed. The line is printed for the
            // action's own refusals too, with "before" and "after" in it. It goes out ahead of the
            // copy back, so the exit code is what tells whether the file was written.
            code = line.value("ok", false) ? 0 : 1;
            out << line.dump() << "\n";
        }
    }
    Engine::DataFolder::SetOverride(previous);
    if (keep && code == 0) {
        fs::copy_file(folder / "save.dat", o.save, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            err << "cannot write " << o.save << ": " << ec.message() << "\n";
            code = 1;
        }
    }
    fs::remove_all(folder, ec);
    return code;
}

template <class T>
T* PanelOn(const Engine::Ref<Engine::GameObject>& go) {
    return go ? go->GetComponent<T>() : nullptr;
}

// Presses a button if a finger could; the reason it could not otherwise.
std::string Press(const Engine::Ref<Engine::Button>& button) {
    if (!button) return "the button is missing";
    if (!button->interactable) return "the button cannot be pressed";
    button->Press();
    return "";
}

bool SummonCards(json& line, bool ten) {
    GlobalUI* hud = GlobalUI::Instance();
    PanelCollection* panel = PanelOn<PanelCollection>(hud->panelCollection);
    // The comma expression fills in the two fields and yields false, which makes WithSave drop the
    // copy; later refusals use the same form.
    if (!panel) return (line["ok"] = false, line["reason"] = "no collection panel", false);
    Content::OpenPanel::Show(*panel->gameObject());
    const Engine::Ref<Engine::Button>& button = ten ? panel->x10 : panel->x1;
    // The reasons are tried in order: the price, then every card being maxed, and the last one by
    // elimination. If the price were 100 with 60 coins held, the line would say 100 needed, 60
    // held, even with every card maxed.
    if (!button || !button->interactable) {
        const int price = ten ? CardSummon::kPriceTen : CardSummon::kPriceOne;
        const CardSummon::RollState state =
            CardSummon::CheckCanRoll(Profile::CoinAmount(), BattleLinks::Config());
        line["ok"] = false;
        line["reason"] = Profile::CoinAmount() < price
                             ? "not enough coins: " + std::to_string(price) + " needed, " +
                                   std::to_string(Profile::CoinAmount()) + " held"
                         : state.allMaxed ? "every unlocked card is at its highest level"
                                          : "fewer than five copies are missing to max every card";
        return false;
    }
    button->Press();
    // A button that could be pressed does not prove that the draw took place, so the panel's own
    // refusal is read before its results.
    if (!panel->refusal.empty()) return (line["ok"] = false, line["reason"] = panel->refusal, false);
    json drawn = json::array();
    for (const auto& r : panel->listResult) drawn.push_back(ToString(r.cardType));
    line["drawn"] = drawn;
    line["ok"] = true;
    return true;
}

// Here Press checks the button, and GetNumSoulNeed supplies the price for the message; the drawn
// entries are listed by their name field instead of a card type.
bool SummonTalents(json& line, bool ten) {
    PanelHero* panel = PanelOn<PanelHero>(GlobalUI::Instance()->panelHero);
    if (!panel) return (line["ok"] = false, line["reason"] = "no hero panel", false);
    Content::OpenPanel::Show(*panel->gameObject());
    const Engine::Ref<Engine::Button>& button = ten ? panel->x10 : panel->x1;
    if (const std::string why = Press(button); !why.empty())
        return (line["ok"] = false,
                line["reason"] = "not enough souls: " + std::to_string(panel->GetNumSoulNeed()) +
                                 " needed, " + std::to_string(Profile::SoulAmount()) + " held",
                false);
    if (!panel->refusal.empty()) return (line["ok"] = false, line["reason"] = panel->refusal, false);
    json drawn = json::array();
    for (const auto& r : panel->listResult) drawn.push_back(r.name);
    line["drawn"] = drawn;
    line["ok"] = true;
    return true;
}

bool BuyDaily(json& line, const std::string& kind) {
    PanelShop* shop = Engine::FindObjectOfType<PanelShop>(true);
    if (!shop) return (line["ok"] = false, line["reason"] = "no shop panel", false);
    Content::OpenPanel::Show(*shop->gameObject());
    // A kind other than these two is taken as the talent offer, so the list of kinds in
    // RunSummonCommand is what keeps a misspelt one from buying talents.
    const bool common = kind == "daily-common", rare = kind == "daily-rare";
    const Engine::Ref<Engine::Button>& button = common ? shop->btn10Summon
                                                : rare ? shop->btn5Rare
                                                       : shop->btnTalent;
    if (!button || !button->interactable) {
        // The offer's own check says why the button is off.
        common ? shop->Buy10Common() : rare ? shop->Buy5Rare() : shop->Buy5Talent();
        // False is returned whatever that call did, so the copy is thrown away and the save file
        // stays as it was.
        return (line["ok"] = false, line["reason"] = shop->refusal, false);
    }
    button->Press();
    if (!shop->refusal.empty()) return (line["ok"] = false, line["reason"] = shop->refusal, false);
    json drawn = json::array();
    // Results are read from the panel that holds them: the collection for cards, the hero panel
    // for talents. If that panel is unset, drawn stays an empty array and the purchase still
    // counts.
    if (common || rare) {
        if (PanelCollection* c = shop->panelCollection.get())
            for (const auto& r : c->listResult) drawn.push_back(ToString(r.cardType));
    } else if (PanelHero* h = shop->panelHero.get()) {
        for (const auto& r : h->listResult) drawn.push_back(r.name);
    }
    line["drawn"] = drawn;
    line["ok"] = true;
    return true;
}

}  // namespace

int RunSummonCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (!ParseOptions(args, true, SummonUsage, o, err)) return 2;
    static const std::vector<std::string> kinds = {"cards1",       "cards10",    "talent1",     "talent10",
                                                   "daily-common", "daily-rare", "daily-talent"};
    if (std::find(kinds.begin(), kinds.end(), o.subject) == kinds.end()) {
        err << "summon: unknown kind \"" << o.subject << "\"\nusage: vexlore-sim " << SummonUsage << "\n";
        return 2;
    }
    json line = {{"command", "summon"}, {"kind", o.subject}};
    return WithSave(o, line, out, err, [&](json& l) {
        if (o.subject == "cards1" || o.subject == "cards10") return SummonCards(l, o.subject == "cards10");
        if (o.subject == "talent1" || o.subject == "talent10")
            return SummonTalents(l, o.subject == "talent10");
        return BuyDaily(l, o.subject);
    });
}

int RunLevelUpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (!ParseOptions(args, false, LevelUpUsage, o, err)) return 2;
    CardType type;
    if (!TryParse(o.subject, type)) {
        err << "levelup: unknown card type \"" << o.subject << "\"\nusage: vexlore-sim " << LevelUpUsage
            << "\n";
        return 2;
    }
    json line = {{"command", "levelup"}, {"card", o.subject}};
    return WithSave(o, line, out, err, [&](json& l) {
        PanelCollection* panel = PanelOn<PanelCollection>(GlobalUI::Instance()->panelCollection);
        if (!panel) return (l["ok"] = false, l["reason"] = "no collection panel", false);
        Content::OpenPanel::Show(*panel->gameObject());
        CardInformationTile* tile = panel->TileOf(type);
        if (!tile)
            return (l["ok"] = false, l["reason"] = o.subject + " is not in the player's collection", false);
        const int level = Profile::TakeDataCharacter(type), copies = Profile::GetCardCount(type);
        tile->OnClickSelectCardNew();  // the tile's tap opens the detail panel
        PanelInfoCard* info = panel->panelInfoCard.get();
        if (!info || !info->gameObject()->activeSelf())
            return (l["ok"] = false, l["reason"] = o.subject + " cannot be levelled up", false);
        const int maxLv = BattleLinks::Config().MaxLv(type);
        // The level is tested first, so a card at level 10 of 10 is reported as being at its
        // highest whatever its copies. At level 4 with 3 copies and 5 needed, the reason says 5
        // needed, 3 held.
        if (!info->lvUpBtt || !info->lvUpBtt->interactable) {
            l["ok"] = false;
            l["reason"] = level >= maxLv
                              ? o.subject + " is at its highest level (" + std::to_string(maxLv) + ")"
                              : "not enough copies: " + std::to_string(info->needToUpCardInt) + " needed, " +
                                    std::to_string(copies) + " held";
            return false;
        }
        info->lvUpBtt->Press();
        l["level"] = {{"before", level}, {"after", Profile::TakeDataCharacter(type)}};
        l["cardCopies"] = {{"before", copies}, {"after", Profile::GetCardCount(type)}};
        // Success is judged by the profile, not by the press: from level 4 only 5 passes. Anything
        // else gives a false "ok", and the save file is left alone.
        l["ok"] = Profile::TakeDataCharacter(type) == level + 1;
        return l["ok"].get<bool>();
    });
}

}  // namespace Vexlore::Sim
