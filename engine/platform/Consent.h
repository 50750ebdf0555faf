#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
enum class ConsentChoice { Accept, Decline };

struct ConsentRequest {
    bool debug = false;  // use the test-device settings below
    std::vector<std::string> testDeviceIds;
};

// Stand-in for the consent dialog service. The dialog is needed while consentRequired is set and no
// answer is stored yet (answers are kept in "consent.json" in the data folder). How it is answered
// follows consentAnswer: "ask" shows it as a PlatformDialog ("Accept", "Decline") and waits for the
// player, or for autoAnswerSeconds, which accepts; "accept" and "decline" answer by themselves;
// "formError" fails to show the form; "updateError" fails the information update; "notRequired"
// never asks. Either answer allows ad requests, as the real service does; only accepting makes
// them personalised. The back key closes the dialog without an answer: this run goes on without
// personalised ads and the next start asks again.
class Consent {
public:
    using Done = std::function<void(const std::string& error)>;  // empty error: no error

    static void RequestInfoUpdate(const ConsentRequest& request, Done done);
    // Answers once the dialog is dismissed, or at once (on a later frame) when none is needed.
    static void LoadAndShowFormIfRequired(Done dismissed);
    static bool CanRequestAds();
    // Ads and analytics may use the player's data (accepted, or no consent needed here).
    static bool PersonalisedAds();
    static ConsentStatus Status();

    static bool DialogShowing();
    // The player's choice in the dialog; the dismissal is answered on the next frame.
    static bool Answer(ConsentChoice choice);
    // The back key on the dialog.
    static bool Back();
    // Forgets the stored answer, so the dialog shows again.
    static void ForgetAnswer();
    static void Reset();
};

}  // namespace Engine
