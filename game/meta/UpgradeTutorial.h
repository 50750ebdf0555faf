#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Vexlore {

class TutorialSpotlight;

// What tells the lessons apart: the profile flag that marks one done and the currency its
// upgrade spends.
struct UpgradeLessonRow {
    bool (*done)();
    void (*setDone)(bool);
    int (*amount)();
};

// A one-time lesson the HUD starts when it opens at its level (the hero upgrade at level 2, the
// card upgrade at level 8) while its profile flag is not set. It points at a tab, then at the
// button on that tab's panel that spends the currency, and closes when that button is pressed.
// The player presses the real buttons through the spotlight's hole, so each does what it always
// does. The lesson waits for whatever else is open over the home screen to go first.
class UpgradeTutorial : public Engine::Behaviour {
public:
    enum class Step { Waiting, ButtonBottom, ButtonUpgrade, Closed };

    // The highlights of the two steps (a ring, a hand and a hint each).
    Engine::Ref<Engine::GameObject> ButtonBottom, ButtonUpgrade;
    // The real tab and the real spending button the steps point at.
    Engine::Ref<Engine::Button> targetBottom, targetUpgrade;
    Engine::Ref<TutorialSpotlight> spotlight;
    // The upgrade step's hint: what to press, or how to go on when the currency does not cover it.
    Engine::Ref<Engine::Text> txtHintUpgrade;
    std::string hintUpgrade, hintShort;

    // Shows the lesson (as soon as nothing else covers the home screen).
    void StartTutUpgrade();
    void ChangeToButtonBottom();
    void ChangeToButtonUse();
    void CloseTutorial();
    // Whether the player has been through it already.
    bool Done() const { return row_->done(); }

    Step step() const { return step_; }

    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    explicit UpgradeTutorial(const UpgradeLessonRow& row) : row_(&row) {}
    // The text that shows the currency the upgrade spends.
    virtual Engine::Ref<Engine::Text>& AmountText() = 0;

private:
    void Bind();
    void RefreshAmount();
    void Point(const Engine::Ref<Engine::Button>& button);
    // A tap on the dimmed screen: lets the player go on when the upgrade cannot be paid.
    void OnDimTapped();

    const UpgradeLessonRow* row_;
    Step step_ = Step::Waiting;
    bool bound_ = false;
    // The home screen's drag finger, put away while the lesson points with its own and shown again
    // after it if it was up.
    Engine::Ref<Engine::GameObject> dragFinger_;
    void PutAwayDragFinger();
};

// Level 2: the HERO tab, then a talent summon for souls.
class TutorialUpgradeHero : public UpgradeTutorial {
public:
    Engine::Ref<Engine::Text> txtSoul;
    TutorialUpgradeHero();
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    Engine::Ref<Engine::Text>& AmountText() override { return txtSoul; }
};

// Level 8: the CARDS tab, then a card summon for coins.
class TutorialUpgradeCard : public UpgradeTutorial {
public:
    Engine::Ref<Engine::Text> moneyTxt;
    TutorialUpgradeCard();
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    Engine::Ref<Engine::Text>& AmountText() override { return moneyTxt; }
};

}  // namespace Vexlore
