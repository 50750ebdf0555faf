/*
 * Loads the player's record from the save file or its backup, repairs it, and writes it back
 * through a background writer. A change only sets a flag; the next frame, a pause or a quit turns
 * that flag into one submitted save, and finished saves are reported on a later frame or after a
 * wait. Loading happens once on first need, whether that comes from Awake or from a static member.
 * A file that could not be read is remembered by its reason, and it has to be moved aside before a
 * save may replace it.
 */
#include "game/profile/Profile.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/Settings.h"
#include "game/data/PlayerProgress.h"
#include "game/profile/ProfileClamps.h"
#include "game/profile/record/SaveRecordFile.h"
#include "game/profile/store/SaveFileSet.h"
#include "game/profile/store/SaveWriter.h"

namespace Vexlore {
namespace {

namespace fs = std::filesystem;

// What the catalogues read of the player: this profile's card levels and talent records.
class ProfileProgress final : public PlayerProgress {
public:
    // Keeps a reference, not a copy, so the profile must outlive its use; the destructor
    // uninstalls this object for that reason.
    explicit ProfileProgress(const Profile& profile) : profile_(profile) {}

    // Level 1 is the answer both before a record is loaded and for a card that has no entry.
    int TakeDataCharacter(CardType type) const override {
        if (!profile_._data) return 1;
        for (const auto& card : profile_._data->cardData)
            if (card.cardType == type) return card.currentLevel;
        return 1;
    }
    void ForEachTalent(const std::function<void(const TalentProgress&)>& visit) const override {
        if (!profile_._data) return;
        for (const auto& talent : profile_._data->statCard)
            visit(TalentProgress{talent.cardType, talent.cardName, talent.isUnlock, talent.currentLevel});
    }

private:
    const Profile& profile_;
};

Profile*& LiveProfile() {
    static Profile* live = nullptr;
    return live;
}

std::function<void(const std::string&)>& SaveWrittenHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// Moves a refused file (and its digest, for the record) to "<file>.unreadable-<UTC time>".
bool MoveAside(const std::string& file, const std::string& reason) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as a
    // file to move.
    if (!fs::exists(fs::symlink_status(file, ec))) return true;  // someone took it away already
    const std::string base = file + ".unreadable-" + ProfileTime::UtcStampNow();
    std::string aside = base;
    // A name already taken gets a number from 2 up: base, then base-2, then base-3, so an earlier
    // kept file is not replaced.
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(file, aside, ec);
    if (ec) {
        Engine::Log::Error("Cannot keep the unreadable save file " + file + " aside (" + ec.message() +
                           "); the new profile is not saved over it");
        return false;
    }
    // The result of this rename is not checked: a digest that does not exist must not make the
    // move fail.
    fs::rename(SaveFileSet::DigestPathOf(file), SaveFileSet::DigestPathOf(aside), ec);
    Engine::Log::Warning("Kept the unreadable save file as " + aside + " (" + reason + ")");
    return true;
}

}  // namespace

std::string Profile::Passphase() {
    return Engine::Settings::Get().savePassphrase;
}

std::string Profile::SavePath() {
    return Engine::DataFolder::PathString() + std::string(SaveFile);
}

Profile::Profile() : progress_(std::make_shared<ProfileProgress>(*this)) {
    LiveProfile() = this;
}

// Waiting comes first because reporting needs the writer, and the hook may still run for saves
// that finish here.
Profile::~Profile() {
    // What was handed to the writer reaches the disk; what was only requested does not.
    WaitAndReport();
    writer_.reset();
    // A newer profile may have registered itself meanwhile, and its pointer must stay.
    if (LiveProfile() == this) LiveProfile() = nullptr;
    // The catalogues must not read a profile that is gone.
    if (&PlayerProgress::Current() == progress_.get()) PlayerProgress::Install(nullptr);
}

void Profile::Awake() {
    // Loading precedes the install so that the catalogues find the player's real levels from their
    // first read.
    EnsureLoaded();
    PlayerProgress::Install(progress_);
}

void Profile::Update() {
    ReportFinishedSaves();
    FlushPendingSave();
}

// The app may be killed in the background or after quitting: the save must be on disk first.
void Profile::OnApplicationPause(bool paused) {
    if (!paused) return;
    FlushPendingSave();
    WaitAndReport();
}

void Profile::OnApplicationQuit() {
    // The calls below work on this object directly, so they do not depend on what the base class
    // does to the shared instance.
    Singleton<Profile>::OnApplicationQuit();
    FlushPendingSave();
    WaitAndReport();
}

void Profile::WaitAndReport() {
    if (!writer_) return;
    writer_->WaitIdle();
    ReportFinishedSaves();
}

void Profile::WaitForSaves() {
    // Uses the registered pointer instead of Live(), so waiting never triggers a load.
    if (Profile* profile = LiveProfile()) profile->WaitAndReport();
}

void Profile::SetSaveWrittenHook(std::function<void(const std::string& savePath)> hook) {
    SaveWrittenHook() = std::move(hook);
}

// A save can succeed and still carry a problem text; that case is logged, and the hook runs for it
// too. A failed save is logged and skips the hook.
void Profile::ReportFinishedSaves() {
    if (!writer_) return;
    for (const SaveWriter::Done& done : writer_->TakeFinished()) {
        if (!done.outcome.saved)
            Engine::Log::Warning("Profile not saved: " + done.outcome.problem);
        else if (!done.outcome.problem.empty())
            Engine::Log::Warning("Profile saved to " + done.path + ", but " + done.outcome.problem);
        if (done.outcome.saved && SaveWrittenHook()) SaveWrittenHook()(done.path);
    }
}

void Profile::FlushPendingSave() {
    if (!_modifed) return;
    // Cleared before saving, so a failed save is not tried again every frame. Five requests within
    // one frame still make one write.
    _modifed = false;
    SaveLocal();
}

void Profile::EnsureLoaded() {
    if (loaded_) return;
    // Set before the load, so a static member reached while loading does not start a second one.
    loaded_ = true;
    LoadLocal();
}

Profile* Profile::Live() {
    Profile* profile = Instance();
    if (profile) profile->EnsureLoaded();
    return profile;
}

Profile::UserData* Profile::Record() {
    Profile* profile = Live();
    return profile && profile->_data ? &*profile->_data : nullptr;
}

void Profile::RequestSave() {
    if (Profile* profile = Live()) profile->_modifed = true;
}

void Profile::LoadLocal() {
    loaded_ = true;
    // The talent map points into the record's list, which this load may replace.
    statCardDictValid_ = false;
    if (writer_) writer_->WaitIdle();  // a save of this run still on its way is part of what is read
    try {
        savePath_ = SavePath();
        passphrase_ = Passphase();
        Engine::SafeFile::RemoveStaleTemporaries(savePath_);
        Engine::SafeFile::RemoveStaleTemporaries(SaveFileSet::BackupPathOf(savePath_));
        SaveCopy save = SaveFileSet::Check(savePath_, passphrase_);
        if (save.Usable()) {
            _data = std::move(save.data);
            unreadableReason_.clear();
        } else {
            // A missing file leaves the reason empty, since there is nothing to move aside before
            // the next save.
            if (save.state != SaveCopy::State::Missing) unreadableReason_ = save.detail;
            SaveCopy backup = SaveFileSet::Check(SaveFileSet::BackupPathOf(savePath_), passphrase_);
            const std::string what = save.state == SaveCopy::State::Missing
                                         ? "Save file " + savePath_ + " is missing"
                                         : "Save file " + savePath_ + " cannot be read (" + save.detail + ")";
            if (backup.Usable()) {
                _data = std::move(backup.data);
                _modifed = true;  // puts save.dat back at the next frame
                Engine::Log::Warning(what + "; continuing from the backup " + backup.path);
            } else {
                if (backup.state != SaveCopy::State::Missing) backupUnreadableReason_ = backup.detail;
                // With both files missing this is an ordinary first run, so no warning is logged.
                if (save.state != SaveCopy::State::Missing || backup.state != SaveCopy::State::Missing)
                    Engine::Log::Warning(what +
                                         (backup.state == SaveCopy::State::Missing
                                              ? ""
                                              : ", nor can its backup (" + backup.detail + ")") +
                                         "; starting a new profile");
            }
        }
    } catch (const std::exception& e) {
        // Recording the reason here makes the next save move the file aside first, even when the
        // failure was an exception.
        unreadableReason_ = e.what();
        Engine::Log::Warning("Save file cannot be read (" + unreadableReason_ + "); starting a new profile");
    }

    if (!_data) {
        _data.emplace();
        _data->firstTime = ProfileTime::FormatInvariant(ProfileTime::Now());
        _modifed = true;
    }
    if (_data->skins.empty()) {
        _data->skins.push_back("Boy");
        _data->currentSkin = 0;
        _modifed = true;
    }
    // Raised ahead of the clamps, so a level of 0 becomes 1 without the out-of-range warning
    // below.
    if (_data->level <= 0) {
        _data->level = 1;
        _modifed = true;
    }
    if (ProfileClamps::Apply(*_data)) {
        Engine::Log::Warning("Save file " + savePath_ + " held values out of range; they were brought back");
        _modifed = true;
    }
}

// The two files are treated differently: a backup that cannot be moved does not hold up the save,
// but a main file that cannot be moved does. The reasons double as flags, and an empty one means
// nothing is in the way.
bool Profile::KeepUnreadableAside() {
    if (unreadableReason_.empty() && backupUnreadableReason_.empty()) return true;
    // A save still being written could be replacing the very files that are about to be renamed.
    if (writer_) writer_->WaitIdle();
    if (!backupUnreadableReason_.empty()) {
        // Best effort: the backup is rewritten by the next save anyway.
        MoveAside(SaveFileSet::BackupPathOf(savePath_), backupUnreadableReason_);
        backupUnreadableReason_.clear();
    }
    if (unreadableReason_.empty()) return true;
    // On failure the reason stays set, so each later save tries the move again and is given up
    // while the file is in the way.
    if (!MoveAside(savePath_, unreadableReason_)) return false;
    unreadableReason_.clear();
    return true;
}

void Profile::SaveLocal() {
    try {
        if (!_data) return;
        // The path is still empty when loading failed before it was worked out.
        if (savePath_.empty()) {
            savePath_ = SavePath();
            passphrase_ = Passphase();
        }
        if (!KeepUnreadableAside()) return;
        if (!writer_) writer_ = std::make_unique<SaveWriter>();
        // The record is turned into JSON here on the calling thread, so the game can go on
        // changing it while the writer works.
        writer_->Submit(savePath_, _data->ToJson(), passphrase_);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("Profile not saved: ") + e.what());
    }
}

}  // namespace Vexlore
