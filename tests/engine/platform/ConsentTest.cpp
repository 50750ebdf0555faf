/*
 * Runs the consent flow from the update request, through the form, to whether ads may be requested
 * and personalised. The callbacks are chained and arrive on later frames, so a test starts the
 * flow, runs some frames and looks at which answers have come. The question appears as a
 * PlatformDialog and is settled by a button, the back key, a setting or a timeout. A stored answer
 * survives Platform::Reset, which plays the part of a restart, until Consent::ForgetAnswer removes
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/Consent.h"
#include "engine/platform/PlatformDialog.h"
#include "tests/engine/platform/PlatformFixture.h"

using namespace Engine;
using Engine::Testing::PlatformTest;

namespace {

// The game's consent step, reduced to what it observes: the update's answer, then the form's.
struct ConsentRun {
    // Both fields have three states: no value while no answer has come, an empty string for
    // success, and other text for an error.
    std::optional<std::string> updateError;
    std::optional<std::string> formError;
};

class ConsentTest : public PlatformTest {
protected:
    // The answers land in `last`, which outlives any late answer.
    ConsentRun Start(int frames = 3) {
        // A test can start the flow more than once, so the answers of the run before are cleared.
        last = {};
        Consent::RequestInfoUpdate({}, [this](const std::string& e) {
            last.updateError = e;
            // A failed update ends the flow here: the form is not requested and formError stays
            // without a value.
            if (!e.empty()) return;
            Consent::LoadAndShowFormIfRequired([this](const std::string& f) { last.formError = f; });
        });
        Frames(frames);
        // The caller gets a copy as of this frame. Answers that come later reach last but not the
        // copy.
        return last;
    }
    ConsentRun last;
};

}  // namespace

// Either answer lets ads be requested (a declined consent gets non-personalised ones); the window
// draws the dialog and a press on its button is the answer.
TEST_F(ConsentTest, ThePlayerAnswersTheDialog) {
    for (auto [choice, personalised] :
         {std::pair{ConsentChoice::Accept, true}, std::pair{ConsentChoice::Decline, false}}) {
        // Without this the second round would find the answer stored by the first and no dialog
        // would open.
        Consent::ForgetAnswer();
        Platform::Reset();
        Settings::Mutable().serviceDelaySeconds = 0.f;
        // The callbacks write to this local by reference, so the answers have to arrive within the
        // round.
        ConsentRun run;
        Consent::RequestInfoUpdate({}, [&run](const std::string& e) {
            run.updateError = e;
            Consent::LoadAndShowFormIfRequired([&run](const std::string& f) { run.formError = f; });
        });
        Frames(5);
        EXPECT_EQ(run.updateError, "");
        EXPECT_EQ(Consent::Status(), ConsentStatus::Required);
        ASSERT_TRUE(Consent::DialogShowing());
        EXPECT_FALSE(run.formError) << "waits for the player";
        const auto dialog = PlatformDialog::Current();
        ASSERT_TRUE(dialog) << "the window has nothing to draw";
        EXPECT_EQ(dialog->buttons, (std::vector<std::string>{"Accept", "Decline"}));
        EXPECT_FALSE(dialog->title.empty());
        EXPECT_EQ(dialog->lines.size(), 2u);
        EXPECT_FALSE(PlatformDialog::Press(2)) << "no third button";
        // The press removes the dialog at once. One frame later Consent no longer reports it as
        // showing, and the form's callback comes only in the frame after that; the separate
        // Frames(1) calls below fix this order.
        EXPECT_TRUE(PlatformDialog::Press(choice == ConsentChoice::Accept ? 0 : 1));
        EXPECT_FALSE(PlatformDialog::Current());
        Frames(1);
        EXPECT_FALSE(Consent::DialogShowing());
        EXPECT_FALSE(run.formError);
        Frames(1);
        EXPECT_EQ(run.formError, "");
        EXPECT_TRUE(Consent::CanRequestAds());
        EXPECT_EQ(Consent::PersonalisedAds(), personalised);
        EXPECT_FALSE(Consent::Answer(choice)) << "nothing left to answer";

        Platform::Reset();  // the next start remembers the answer and asks nothing
        Settings::Mutable().serviceDelaySeconds = 0.f;
        Start(4);
        EXPECT_EQ(last.formError, "");
        EXPECT_FALSE(PlatformDialog::Current());
        EXPECT_EQ(Consent::PersonalisedAds(), personalised);
    }
}

// The back key closes the dialog as a phone's would: the game goes on (ads, not personalised),
// nothing is stored, and the next start asks again.
TEST_F(ConsentTest, TheBackKeyClosesTheDialogWithoutAnAnswer) {
    auto run = Start(3);
    ASSERT_TRUE(PlatformDialog::Current());
    EXPECT_TRUE(PlatformDialog::Back());
    // The same two frames as after a button press: one for the dialog to end, one for the form's
    // callback.
    Frames(2);
    EXPECT_EQ(last.formError, "");
    EXPECT_FALSE(Consent::DialogShowing());
    EXPECT_TRUE(Consent::CanRequestAds());
    EXPECT_FALSE(Consent::PersonalisedAds());

    Platform::Reset();
    Settings::Mutable().serviceDelaySeconds = 0.f;
    Start(3);
    EXPECT_TRUE(PlatformDialog::Current()) << "asked again";
}

TEST_F(ConsentTest, AnAnswerIsRememberedAcrossRuns) {
    // A configured answer takes the place of the player, so the flow finishes without a button
    // press.
    Settings::Mutable().consentAnswer = ConsentAnswer::Accept;
    auto first = Start(5);
    EXPECT_EQ(first.formError, "");
    EXPECT_TRUE(Consent::CanRequestAds());

    Platform::Reset();  // the next run asks nothing
    Settings::Mutable().serviceDelaySeconds = 0.f;
    Start(2);
    EXPECT_EQ(last.formError, "");
    EXPECT_EQ(Consent::Status(), ConsentStatus::Obtained);
    EXPECT_TRUE(Consent::CanRequestAds());
}

TEST_F(ConsentTest, EachConfiguredAnswer) {
    // The required flag is an input, copied into the settings; the four flags after it are
    // expected results. A failed update or form allows no ads at all, while Decline allows them
    // without personalisation. When nothing is required, by the answer or by the flag, ads may be
    // personalised without a question.
    struct Case {
        ConsentAnswer answer;
        bool required;
        bool updateFails;
        bool formFails;
        bool canRequestAds;
        bool personalised;
    } cases[] = {
        {ConsentAnswer::Accept, true, false, false, true, true},
        {ConsentAnswer::Decline, true, false, false, true, false},
        {ConsentAnswer::UpdateError, true, true, false, false, false},
        {ConsentAnswer::FormError, true, false, true, false, false},
        {ConsentAnswer::NotRequired, true, false, false, true, true},
        {ConsentAnswer::Ask, false, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Consent::ForgetAnswer();
        Platform::Reset();
        Settings::Mutable().serviceDelaySeconds = 0.f;
        Settings::Mutable().consentAnswer = c.answer;
        Settings::Mutable().consentRequired = c.required;
        auto run = Start(4);
        ASSERT_TRUE(run.updateError);
        // Empty text means success, so it is compared with the negated flag.
        EXPECT_EQ(run.updateError->empty(), !c.updateFails);
        // After a failed update the form is not requested, so there would be no formError to look
        // at.
        if (!c.updateFails) {
            ASSERT_TRUE(run.formError);
            EXPECT_EQ(run.formError->empty(), !c.formFails);
        }
        EXPECT_EQ(Consent::CanRequestAds(), c.canRequestAds);
        EXPECT_EQ(Consent::PersonalisedAds(), c.personalised);
        EXPECT_FALSE(Consent::DialogShowing());
        EXPECT_FALSE(PlatformDialog::Current());
    }
}

TEST_F(ConsentTest, AutoAnswerAcceptsAnOpenQuestion) {
    Settings::Mutable().autoAnswerSeconds = 0.1f;
    auto run = Start(2);
    EXPECT_TRUE(Consent::DialogShowing());
    // Ten frames of 0.02 s make 0.2 s, past the 0.1 s after which the setting answers.
    Frames(10, 0.02f);
    EXPECT_FALSE(Consent::DialogShowing());
    // This is the copy Start returned while the question was open, so it stays without a value.
    // The real result shows in last, one frame after the dialog has closed.
    EXPECT_EQ(run.formError, std::nullopt);
    Frames(1);
    EXPECT_EQ(last.formError, "");
    EXPECT_TRUE(Consent::CanRequestAds());
}

// Asking for the form out of order gives an error through the callback, not silence.
TEST_F(ConsentTest, TheFormNeedsAnUpdateFirst) {
    std::optional<std::string> error;
    Consent::LoadAndShowFormIfRequired([&](const std::string& e) { error = e; });
    Frames(1);
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->empty());
}

TEST_F(ConsentTest, AnAnswerThatCannotBeStoredSaysWhyAndLeavesNoTemporary) {
    // With a directory under the name of the answer file the store fails, while the data folder
    // stays writable, so a temporary file left behind would be found below.
    std::filesystem::create_directory(dir.Path() / "consent.json");  // in the way of the answer
    Settings::Mutable().consentAnswer = ConsentAnswer::Accept;
    LogCapture log;
    Start(5);
    EXPECT_TRUE(log.Contains("Cannot store the consent answer"))
        << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_TRUE(log.Contains("Is a directory"));
    // An error code that was lost or read too late would be logged as "Success" in place of the
    // real cause.
    EXPECT_FALSE(log.Contains("Success"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}
