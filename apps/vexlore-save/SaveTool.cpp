/*
 * Decodes, encodes or checks one save file from the command line. Run parses the arguments,
 * settles the pass phrase, then either leaves the work to Check or reads the file and passes its
 * text through SaveCipher. Results go to `out` and complaints to `err` through Fail, whose return
 * value is the exit code. The argument checks in Parse must pass before Run touches the file, and
 * Run relies on them when it reads the options.
 */
#include "apps/vexlore-save/SaveTool.h"

#include <exception>
#include <optional>
#include <ostream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "game/profile/crypto/SaveCipher.h"
#include "game/profile/record/SaveRecordFile.h"
#include "game/profile/record/UserData.h"
#include "game/profile/store/SaveFileSet.h"

namespace Vexlore {
namespace {

constexpr int Done = 0;
constexpr int Unusable = 1;
constexpr int BadUsage = 2;

const char* const Usage =
    "usage: vexlore-save [--passphrase P] [--data-dir DIR] (decode FILE | encode JSON_FILE | check FILE)";

// The optionals keep an option that was not given apart from one given as an empty string, which
// Parse refuses for the pass phrase.
struct Options {
    std::string command, file;
    std::optional<std::string> passphrase, dataDir, salt, iv;
};

// Fills `o` or returns the complaint.
std::optional<std::string> Parse(const std::vector<std::string>& args, Options& o) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::optional<std::string>* target = nullptr;
        if (a == "--passphrase")
            target = &o.passphrase;
        else if (a == "--data-dir")
            target = &o.dataDir;
        else if (a == "--salt")
            target = &o.salt;  // fixed salt and vector: reproducible files for tests
        else if (a == "--iv")
            target = &o.iv;
        // The next word is taken as the value whatever it looks like, even with a leading dash:
        // "--passphrase --iv" sets the phrase to "--iv". An option given twice keeps its last
        // value.
        if (target) {
            if (i + 1 >= args.size()) return a + " needs a value";
            *target = args[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            return "unknown option " + a;
        } else {
            // A lone "-" also ends up here, being too short to count as an option.
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) return std::string(Usage);
    o.command = positional[0];
    o.file = positional[1];
    if (o.command != "decode" && o.command != "encode" && o.command != "check")
        return "unknown command " + o.command;
    // Run tests only the salt before it reads both values, so one without the other must not get
    // past here.
    if (o.salt.has_value() != o.iv.has_value()) return "--salt and --iv go together";
    if (o.salt && o.command != "encode") return "--salt and --iv only apply to encode";
    if (o.passphrase && o.passphrase->empty()) return "the pass phrase is empty";
    return std::nullopt;
}

// Reads 64 hex digits of either case into 32 bytes, first digit high: "3f" gives 3, then 3 * 16 +
// 15 = 63. Another length or any other character, a "0x" prefix included, gives nullopt.
std::optional<SaveCipher::Bytes32> ParseHex32(const std::string& hex) {
    if (hex.size() != 64) return std::nullopt;
    SaveCipher::Bytes32 out{};
    for (size_t i = 0; i < 32; ++i) {
        int v = 0;
        for (size_t k = 0; k < 2; ++k) {
            char c = hex[2 * i + k];
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0) return std::nullopt;
            v = v * 16 + d;
        }
        out[i] = static_cast<uint8_t>(v);
    }
    return out;
}

void Summarise(const UserData& d, std::ostream& out) {
    int unlocked = 0;
    for (const auto& c : d.cardData) unlocked += c.isUnlock ? 1 : 0;
    // Summed over every card entry, hence a type wider than the counters around it.
    long long spare = 0;
    for (const auto& c : d.listCardInfoCurrentCards) spare += c.currentCardOwn;
    int talents = 0;
    for (const auto& t : d.statCard) talents += t.isUnlock ? 1 : 0;
    out << "level " << d.level << ", coins " << d.nCoins << ", gems " << d.nGems << ", souls " << d.nSouls
        << ", hammers " << d.nHammers << ", keys " << d.countKeyCollected << "\n"
        << "cards " << d.cardData.size() << " (" << unlocked << " unlocked), spare copies " << spare
        << ", talents " << d.statCard.size() << " (" << talents << " unlocked), loadout slots "
        << d.listCardSelected.size() << ", collection level " << d.LevelCardCollection << "\n"
        << "missions in progress " << d.listDoingMission.size() << ", finished today "
        << d.listDailyMissionFinished.size() << ", stars " << d.starAmount << ", created \"" << d.firstTime
        << "\"\n";
}

// Hands `code` back so that a caller can complain and return in one statement.
int Fail(std::ostream& err, const std::string& what, int code) {
    err << "vexlore-save: " << what << "\n";
    return code;
}

std::string DigestNote(const SaveCopy& copy) {
    switch (copy.state) {
        case SaveCopy::State::Good:
            return "matches";
        case SaveCopy::State::DigestMismatch:
            return "does not match: the file is damaged";
        case SaveCopy::State::GoodNoDigest:
            // A detail recorded with the copy says more than the stock wording, so it wins when
            // there is one.
            return copy.detail.empty() ? "none (a file of an older build or of this tool)" : copy.detail;
        default:
            return "not checked";
    }
}

// The file, its digest and its backup, as the game would judge them when it starts.
int Check(const std::string& file, const std::string& passphrase, std::ostream& out, std::ostream& err) {
    const SaveCopy save = SaveFileSet::Check(file, passphrase);
    // Ends before the backup is looked at: a missing file is reported as such even if a backup
    // exists.
    if (save.state == SaveCopy::State::Missing) return Fail(err, file + ": no such file", Unusable);
    // rfind from position 0 is a starts-with test, and substr(4) drops the four characters of "Io:
    // ". Other unreadable copies go on to the full report below, so the backup is still described
    // for them.
    if (save.state == SaveCopy::State::Unreadable && save.detail.rfind("Io: ", 0) == 0)
        return Fail(err, save.detail.substr(4), Unusable);
    out << file << ": " << save.Describe() << "\n";
    if (save.data) Summarise(*save.data, out);
    if (save.state != SaveCopy::State::Unreadable)
        out << "digest " << SaveFileSet::DigestPathOf(file) << ": " << DigestNote(save) << "\n";

    // The backup is described whether or not the save itself is usable, and its state never
    // changes the exit code.
    const SaveCopy backup = SaveFileSet::Check(SaveFileSet::BackupPathOf(file), passphrase);
    out << "backup " << backup.path << ": " << backup.Describe();
    // Compared as JSON text, so a difference in any field that ToJson writes counts. A backup that
    // differs shows its level and coins instead, enough to tell which is further on.
    if (backup.data && save.data && backup.data->ToJson() == save.data->ToJson())
        out << " (the same record)";
    else if (backup.data)
        out << " (level " << backup.data->level << ", coins " << backup.data->nCoins << ")";
    out << "\n";
    // The report goes out before a complaint on `err`, which keeps the two in order when both
    // reach one terminal.
    out.flush();
    // A usable backup changes only the wording; the file asked about is still unusable and the
    // code is still 1.
    if (!save.Usable()) {
        const bool fallback = backup.Usable();
        return Fail(err,
                    file + ": " + save.Describe() +
                        (fallback ? "; the game would continue from the backup"
                                  : "; the game would start a new profile"),
                    Unusable);
    }
    return Done;
}

}  // namespace

int SaveTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Nothing thrown below leaves Run: the handlers turn it into a message and exit code 1.
    try {
        Options o;
        if (auto complaint = Parse(args, o)) return Fail(err, *complaint, BadUsage);

        std::optional<SaveCipher::Bytes32> salt, iv;
        if (o.salt) {
            salt = ParseHex32(*o.salt);
            iv = ParseHex32(*o.iv);
            if (!salt || !iv) return Fail(err, "--salt and --iv take 64 hex digits each", BadUsage);
        }

        std::string passphrase;
        if (o.passphrase) {
            passphrase = *o.passphrase;
        } else {
            // The override comes before Settings::Get, because the settings file lives in the data
            // folder. With --passphrase given neither is needed, and --data-dir has no effect.
            if (o.dataDir) Engine::DataFolder::SetOverride(*o.dataDir);
            passphrase = Engine::Settings::Get().savePassphrase;
        }

        // Check takes the path rather than the text, since it also looks for the digest and the
        // backup beside the file.
        if (o.command == "check") return Check(o.file, passphrase, out, err);

        auto text = SaveRecordFile::ReadText(o.file);
        if (!text) return Fail(err, text.Message(), Unusable);

        if (o.command == "decode") {
            auto json = SaveCipher::Decrypt(text.Value(), passphrase);
            if (!json) return Fail(err, o.file + ": " + json.Message(), Unusable);
            // No newline is added, so redirected output holds exactly the record's text.
            out << json.Value();
        } else if (o.command == "encode") {
            // Parsing into a record first means that text which is no profile is refused before
            // anything is encrypted or written.
            auto data = UserData::FromJson(text.Value());
            if (!data) return Fail(err, o.file + ": not a profile record: " + data.Message(), Unusable);
            // The game's own compact form of the record, as the game would save it.
            auto file = salt ? SaveCipher::Encrypt(data.Value().ToJson(), passphrase, *salt, *iv)
                             : SaveCipher::Encrypt(data.Value().ToJson(), passphrase);
            if (!file) return Fail(err, file.Message(), Unusable);
            out << file.Value();
        }
        out.flush();
        // Tested after the flush, since buffered output may fail only then; the stream also keeps
        // the error of any earlier write.
        if (!out) return Fail(err, "cannot write to standard output", Unusable);
        return Done;
    } catch (const std::exception& e) {
        return Fail(err, e.what(), Unusable);
    } catch (...) {
        return Fail(err, "unexpected failure", Unusable);
    }
}

}  // namespace Vexlore
