#include "game/profile/Profile.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "game/data/PlayerProgress.h"
#include "game/profile/ProfileClamps.h"
#include "game/profile/record/SaveRecordFile.h"

namespace Vexlore {
namespace {

namespace fs = std::filesystem;

// What the catalogues read of the player: this profile's card levels and talent records.
class ProfileProgress final : public PlayerProgress {
public:
    explicit ProfileProgress(const Profile& profile) : profile_(profile) {}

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

}  // namespace

std::string Profile::Passphase() {
    return Engine::Settings::Get().savePassphrase;
}

std::string Profile::SavePath() {
    return Engine::DataFolder::PathString() + std::string(SaveFile);
}

Profile::Profile() : progress_(std::make_shared<ProfileProgress>(*this)) {}

Profile::~Profile() {
    // The catalogues must not read a profile that is gone.
    if (&PlayerProgress::Current() == progress_.get()) PlayerProgress::Install(nullptr);
}

void Profile::Awake() {
    EnsureLoaded();
    PlayerProgress::Install(progress_);
}

void Profile::Update() {
    FlushPendingSave();
}

void Profile::OnApplicationPause(bool paused) {
    if (paused) FlushPendingSave();
}

void Profile::OnApplicationQuit() {
    Singleton<Profile>::OnApplicationQuit();
    FlushPendingSave();
}

void Profile::FlushPendingSave() {
    if (!_modifed) return;
    _modifed = false;
    SaveLocal();
}

void Profile::EnsureLoaded() {
    if (loaded_) return;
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
    statCardDictValid_ = false;
    try {
        savePath_ = SavePath();
        passphrase_ = Passphase();
        std::error_code ec;
        const bool present = fs::exists(fs::symlink_status(savePath_, ec));
        if (present) {
            auto read = SaveRecordFile::Read(savePath_, passphrase_);
            if (read.Ok()) {
                _data = std::move(read).Value();
                unreadableReason_.clear();
            } else {
                unreadableReason_ = std::string(SaveErrorName(read.Error())) + ": " + read.Message();
                Engine::Log::Warning("Save file " + savePath_ + " cannot be read (" + unreadableReason_ +
                                     "); starting a new profile");
            }
        }
    } catch (const std::exception& e) {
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
    if (_data->level <= 0) {
        _data->level = 1;
        _modifed = true;
    }
    if (ProfileClamps::Apply(*_data)) {
        Engine::Log::Warning("Save file " + savePath_ + " held values out of range; they were brought back");
        _modifed = true;
    }
}

bool Profile::KeepUnreadableAside() {
    if (unreadableReason_.empty()) return true;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(savePath_, ec))) {
        unreadableReason_.clear();  // someone took it away already
        return true;
    }
    const std::string base = savePath_ + ".unreadable-" + ProfileTime::UtcStampNow();
    std::string aside = base;
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(savePath_, aside, ec);
    if (ec) {
        Engine::Log::Error("Cannot keep the unreadable save file " + savePath_ + " aside (" + ec.message() +
                           "); the new profile is not saved over it");
        return false;
    }
    Engine::Log::Warning("Kept the unreadable save file as " + aside + " (" + unreadableReason_ + ")");
    unreadableReason_.clear();
    return true;
}

void Profile::SaveLocal() {
    try {
        if (!_data) return;
        if (savePath_.empty()) {
            savePath_ = SavePath();
            passphrase_ = Passphase();
        }
        if (!KeepUnreadableAside()) return;
        auto written = SaveRecordFile::Write(savePath_, *_data, passphrase_);
        if (!written) Engine::Log::Warning("Profile not saved: " + written.Message());
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("Profile not saved: ") + e.what());
    }
}

}  // namespace Vexlore
