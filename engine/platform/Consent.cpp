/*
 * Runs the consent flow as a small state machine on one shared State. RequestInfoUpdate must
 * finish first, since it loads the stored answer and sets the status that
 * LoadAndShowFormIfRequired tests before opening the dialog. The button callback, the automatic
 * answers, Answer and Back all end in Dismiss, which stores a choice if there is one and posts the
 * caller's callback. CanRequestAds and PersonalisedAds then read the result from the status.
 */
#include "engine/platform/Consent.h"

#include <optional>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/PlatformDialog.h"
#include "engine/platform/Settings.h"
#include "engine/platform/detail/JsonFile.h"
#include "engine/platform/detail/ServiceDelay.h"

namespace Engine {
namespace {

struct State {
    bool infoUpdated = false;
    ConsentStatus status = ConsentStatus::Unknown;
    // Empty until an update finds a stored answer or the player chooses; PersonalisedAds reads it
    // only when the status is Obtained.
    std::optional<ConsentChoice> answer;
    bool dismissedWithBack = false;  // this run goes on without an answer
    bool showing = false;
    uint64_t dialogId = 0;      // tells a stale auto-answer from the dialog on screen
    uint64_t windowDialog = 0;  // the dialog the window draws
    Consent::Done dismissed;
};
State& S() {
    static State s;
    return s;
}

std::filesystem::path AnswerFile() {
    return DataFolder::Path() / "consent.json";
}

// A file that cannot be read, holds no object or carries another word counts as no answer, so the
// player is asked again.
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
    // A failed write is only logged: the choice still holds in memory for this run, but the next
    // start will not find it.
    if (!Detail::WriteJsonFile(AnswerFile(), doc, &error))
        Log::Error("Cannot store the consent answer: " + error);
}

void AutoAnswer(uint64_t dialogId, ConsentChoice choice) {
    // A delayed answer may outlive its dialog. If dialog 1 is closed with the back key and dialog
    // 2 opens, the timer carrying id 1 finds dialogId 2 and does nothing.
    if (S().showing && S().dialogId == dialogId) Consent::Answer(choice);
}

void Dismiss(ConsentChoice* choice);

DialogSpec ConsentDialog() {
    DialogSpec d;
    d.title = "Your privacy";
    d.lines = {"We and our ad partners would like to use your device's data to show ads that suit you.",
               "Decline, and you still get every ad and reward, just not personalised ones."};
    d.buttons = {"Accept", "Decline"};
    return d;
}

void OpenDialog() {
    auto& s = S();
    s.showing = true;
    // The id is taken before Open so that the lambda can capture it; windowDialog is the separate
    // handle that PlatformDialog returns and Dismiss needs for closing.
    uint64_t id = ++s.dialogId;
    s.windowDialog = PlatformDialog::Open(ConsentDialog(), [id](int button) {
        // Ignores a button that arrives after the dialog was answered some other way, so that one
        // dialog is not dismissed twice.
        if (!S().showing || S().dialogId != id) return;
        if (button == 0) {
            Consent::Answer(ConsentChoice::Accept);
        } else if (button == 1) {
            Consent::Answer(ConsentChoice::Decline);
        } else {
            // Any index other than the two buttons counts as leaving without an answer.
            Dismiss(nullptr);
        }
    });
    Log::Info("Consent dialog shown");
    const auto& settings = Settings::Get();
    // The dialog is opened for the scripted answers too, so they take the same path through Answer
    // and Dismiss as a player's click.
    switch (settings.consentAnswer) {
        case ConsentAnswer::Accept:
            Detail::AnswerLater([id] { AutoAnswer(id, ConsentChoice::Accept); });
            break;
        case ConsentAnswer::Decline:
            Detail::AnswerLater([id] { AutoAnswer(id, ConsentChoice::Decline); });
            break;
        default:
            // A negative autoAnswerSeconds turns the timer off and the dialog waits for the
            // player; 0 accepts on a later pump.
            if (settings.autoAnswerSeconds >= 0.f)
                MainThread::After(settings.autoAnswerSeconds,
                                  [id] { AutoAnswer(id, ConsentChoice::Accept); });
            break;
    }
}

// Closes the dialog with the player's choice, or without one (the back key): then nothing is stored,
// this run shows ads that are not personalised, and the next start asks again.
void Dismiss(ConsentChoice* choice) {
    auto& s = S();
    // Cleared before Close, so a button callback that ran during the close would stop at its own
    // guard.
    s.showing = false;
    PlatformDialog::Close(s.windowDialog);
    s.windowDialog = 0;
    if (choice) {
        StoreAnswer(*choice);
        s.answer = *choice;
        s.status = ConsentStatus::Obtained;
    } else {
        Log::Info("Consent dialog closed with the back key: no answer stored, ads not personalised");
        // The status stays Required here; this flag alone lets CanRequestAds return true, while
        // PersonalisedAds still returns false.
        s.dismissedWithBack = true;
    }
    // Posted rather than called, so the caller's code runs from the pump, after this function has
    // finished changing the state.
    MainThread::Post([done = std::move(s.dismissed)] { Detail::Notify(done, std::string()); });
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    s.dismissed = nullptr;
}

}  // namespace

void Consent::RequestInfoUpdate(const ConsentRequest& request, Done done) {
    if (request.debug)
        Log::Info("Consent information update with test settings for " +
                  std::to_string(request.testDeviceIds.size()) + " test device(s)");
    Detail::AnswerLater([done = std::move(done)] {
        const auto& settings = Settings::Get();
        // A failed update returns before touching the state, so the results of an earlier
        // successful update remain in force.
        if (settings.consentAnswer == ConsentAnswer::UpdateError) {
            Detail::Notify(done,
                           std::string("Consent information update failed (consentAnswer: updateError)"));
            return;
        }
        auto& s = S();
        s.infoUpdated = true;
        // A stored answer wins over the settings: with "decline" on file the status becomes
        // Obtained even when consentRequired is off. Without one, both settings must call for
        // consent to make it Required.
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
    // The lambda is mutable because it moves the captured callback into the state below; the
    // checks run when the answer is due, so they see an update that completed in the meantime.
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
        // With an answer on file or no consent needed there is nothing to show, which counts as
        // success: the error is empty.
        if (s.status != ConsentStatus::Required) {
            Detail::Notify(dismissed, std::string());
            return;
        }
        if (Settings::Get().consentAnswer == ConsentAnswer::FormError) {
            Detail::Notify(dismissed,
                           std::string("The consent form failed to load (consentAnswer: formError)"));
            return;
        }
        // Kept until Dismiss; it must be in place before the dialog opens, because any way of
        // closing it takes the callback from here.
        s.dismissed = std::move(dismissed);
        OpenDialog();
    });
}

bool Consent::CanRequestAds() {
    switch (S().status) {
        case ConsentStatus::NotRequired:
        case ConsentStatus::Obtained:
            return true;  // declined: ads all the same, not personalised
        case ConsentStatus::Required:
            // Required normally blocks ads, until the back key has closed the dialog once in this
            // run.
            return S().dismissedWithBack;
        default:
            return false;
    }
}

bool Consent::PersonalisedAds() {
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
    // The pointer is only used during the call, so passing the address of the parameter is fine.
    Dismiss(&choice);
    return true;
}

bool Consent::Back() {
    if (!S().showing) return false;
    Dismiss(nullptr);
    return true;
}

// Removes only the file, and a missing one is no error. The status and answer in memory stay until
// the next RequestInfoUpdate or Reset.
void Consent::ForgetAnswer() {
    std::error_code ec;
    std::filesystem::remove(AnswerFile(), ec);
}

void Consent::Reset() {
    S() = State{};
}

}  // namespace Engine
