#include "engine/platform/Consent.h"

#include <optional>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/JsonFile.h"
#include "engine/platform/detail/ServiceDelay.h"

namespace Engine {
namespace {

struct State {
    bool infoUpdated = false;
    ConsentStatus status = ConsentStatus::Unknown;
    std::optional<ConsentChoice> answer;
    bool showing = false;
    uint64_t dialogId = 0;  // tells a stale auto-answer from the dialog on screen
    Consent::Done dismissed;
};
State& S() {
    static State s;
    return s;
}

std::filesystem::path AnswerFile() {
    return DataFolder::Path() / "consent.json";
}

std::optional<ConsentChoice> StoredAnswer() {
    auto read = Detail::ReadJsonFile(AnswerFile());
    if (read.status != Detail::JsonFileRead::Status::Ok || !read.value.is_object()) return std::nullopt;
    auto answer = read.value.value("answer", std::string());
    if (answer == "accept") return ConsentChoice::Accept;
    if (answer == "decline") return ConsentChoice::Decline;
    return std::nullopt;
}

void StoreAnswer(ConsentChoice choice) {
    std::string error;
    nlohmann::json doc = {{"answer", choice == ConsentChoice::Accept ? "accept" : "decline"}};
    if (!Detail::WriteJsonFile(AnswerFile(), doc, &error))
        Log::Error("Cannot store the consent answer: " + error);
}

void AutoAnswer(uint64_t dialogId, ConsentChoice choice) {
    if (S().showing && S().dialogId == dialogId) Consent::Answer(choice);
}

void OpenDialog() {
    auto& s = S();
    s.showing = true;
    uint64_t id = ++s.dialogId;
    Log::Info("Consent dialog shown");
    const auto& settings = Settings::Get();
    switch (settings.consentAnswer) {
        case ConsentAnswer::Accept:
            Detail::AnswerLater([id] { AutoAnswer(id, ConsentChoice::Accept); });
            break;
        case ConsentAnswer::Decline:
            Detail::AnswerLater([id] { AutoAnswer(id, ConsentChoice::Decline); });
            break;
        default:
            if (settings.autoAnswerSeconds >= 0.f)
                MainThread::After(settings.autoAnswerSeconds,
                                  [id] { AutoAnswer(id, ConsentChoice::Accept); });
            break;
    }
}

}  // namespace

void Consent::RequestInfoUpdate(const ConsentRequest& request, Done done) {
    if (request.debug)
        Log::Info("Consent information update with test settings for " +
                  std::to_string(request.testDeviceIds.size()) + " test device(s)");
    Detail::AnswerLater([done = std::move(done)] {
        const auto& settings = Settings::Get();
        if (settings.consentAnswer == ConsentAnswer::UpdateError) {
            Detail::Notify(done,
                           std::string("Consent information update failed (consentAnswer: updateError)"));
            return;
        }
        auto& s = S();
        s.infoUpdated = true;
        s.answer = StoredAnswer();
        if (s.answer)
            s.status = ConsentStatus::Obtained;
        else if (settings.consentRequired && settings.consentAnswer != ConsentAnswer::NotRequired)
            s.status = ConsentStatus::Required;
        else
            s.status = ConsentStatus::NotRequired;
        Detail::Notify(done, std::string());
    });
}

void Consent::LoadAndShowFormIfRequired(Done dismissed) {
    Detail::AnswerLater([dismissed = std::move(dismissed)]() mutable {
        auto& s = S();
        if (!s.infoUpdated) {
            Detail::Notify(dismissed, std::string("Consent information has not been updated"));
            return;
        }
        if (s.showing) {
            Detail::Notify(dismissed, std::string("The consent form is already showing"));
            return;
        }
        if (s.status != ConsentStatus::Required) {
            Detail::Notify(dismissed, std::string());
            return;
        }
        if (Settings::Get().consentAnswer == ConsentAnswer::FormError) {
            Detail::Notify(dismissed,
                           std::string("The consent form failed to load (consentAnswer: formError)"));
            return;
        }
        s.dismissed = std::move(dismissed);
        OpenDialog();
    });
}

bool Consent::CanRequestAds() {
    switch (S().status) {
        case ConsentStatus::NotRequired:
            return true;
        case ConsentStatus::Obtained:
            return S().answer == ConsentChoice::Accept;
        default:
            return false;
    }
}

ConsentStatus Consent::Status() {
    return S().status;
}

bool Consent::DialogShowing() {
    return S().showing;
}

bool Consent::Answer(ConsentChoice choice) {
    auto& s = S();
    if (!s.showing) {
        Log::Warning("Consent answered, but no consent dialog is showing");
        return false;
    }
    Log::Info(std::string("Consent dialog answered: ") +
              (choice == ConsentChoice::Accept ? "accept" : "decline"));
    s.showing = false;
    StoreAnswer(choice);
    s.answer = choice;
    s.status = ConsentStatus::Obtained;
    MainThread::Post([done = std::move(s.dismissed)] { Detail::Notify(done, std::string()); });
    s.dismissed = nullptr;
    return true;
}

void Consent::ForgetAnswer() {
    std::error_code ec;
    std::filesystem::remove(AnswerFile(), ec);
}

void Consent::Reset() {
    S() = State{};
}

}  // namespace Engine
