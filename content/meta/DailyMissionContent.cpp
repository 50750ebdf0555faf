// The daily mission panel: three mission slots, the star bar, the claim panel, the 30-star bonus
// and the first-time overlay.
#include <string>

#include "content/GamePictures.h"
#include "content/meta/MetaData.h"
#include "content/meta/MetaPanels.h"
#include "content/meta/MetaWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/DailyMission.h"
#include "game/meta/DailyMissionController.h"
#include "game/meta/GlobalUI.h"

namespace Vexlore::Content {
namespace {

using namespace MetaUi;
using Engine::Vec2;

const Engine::Color kSlot{0.18f, 0.22f, 0.34f, 1};
const Engine::Color kTrack{0.05f, 0.07f, 0.12f, 1};

// A horizontal bar: its dark track and the filled part, which is returned.
Engine::Image* Bar(const std::string& name, Engine::Transform* parent, Vec2 position, Vec2 size,
                   Engine::Color fill) {
    Engine::Image* track = Box(name, parent, kTrack, position, size);
    track->sprite = "rounded:0.5";
    track->raycastTarget = false;
    // The fill is as large as the track and is cut off by `fillAmount`, from 0 for empty to 1 for
    // full, so the bar grows without any resizing.
    Engine::Image* bar = Box("Fill", &track->transform(), fill, Vec2(0), size);
    bar->type = Engine::Image::Type::Filled;
    bar->fillMethod = Engine::FillMethod::Horizontal;
    bar->fillAmount = 0;
    bar->raycastTarget = false;
    return bar;
}

// Builds one slot with the parts of all its states on top of each other: the running mission, the
// finish and claim buttons, and the offer of a new mission. Nothing is switched off here, so the
// code that drives the slot has to pick the parts to show. `y` is measured from the top of the
// parent.
DailyMission* MissionSlot(int index, Engine::Transform* parent, float y) {
    Engine::Image* box =
        Box("Mission" + std::to_string(index), parent, kSlot, Vec2(0, y), Vec2(900, 250), kTop);
    box->sprite = "rounded:0.12";
    auto* slot = box->gameObject()->AddComponent<DailyMission>();
    slot->index = index;

    // Holds the texts, the bar and the reward as one object. The three buttons are outside it, so
    // they can show while it is hidden.
    Engine::GameObject* doing = Node("Doing", &box->transform(), Vec2(0), Vec2(900, 250));
    slot->objectDoingMission = doing;
    Engine::Text* title = Label("Title", &doing->transform(), "", 40, Vec2(-120, -50), Vec2(620, 60), kTop);
    title->alignment = Engine::TextAnchor::MiddleLeft;
    slot->txtTitleMission = title;
    slot->progressCurrentMission = Bar("Progress", &doing->transform(), Vec2(-150, 0), Vec2(540, 44), kGreen);
    slot->txtProgressCurrentMission =
        Label("ProgressText", &doing->transform(), "", 32, Vec2(-150, 0), Vec2(540, 44));
    // The reward: coin or gem, amount, and the star every mission gives.
    slot->imgMoneyDoing =
        Icon("Coin", &doing->transform(), "$", kGold, Vec2(-370, 72), 56, kBottom)->gameObject();
    // The gem has the same place as the coin, so only one of the two should be active.
    slot->imgGemDoing =
        Icon("Gem", &doing->transform(), "G", kGem, Vec2(-370, 72), 56, kBottom)->gameObject();
    Engine::Text* amount =
        Label("Reward", &doing->transform(), "", 38, Vec2(-250, 72), Vec2(160, 56), kBottom);
    slot->txtMoneyDoing = amount;
    Icon("Star", &doing->transform(), "\u2605", kGold, Vec2(-120, 72), 56, kBottom);
    slot->txtStarDoing = Label("Stars", &doing->transform(), "", 38, Vec2(-60, 72), Vec2(80, 56), kBottom);
    // The success fields point at the same objects as the doing fields, not at copies. A text
    // written through one shows through the other, and hiding `imgMoneyDoing` hides
    // `imgMoneySuccess` as well.
    slot->txtMoneySuccess = amount;
    slot->txtStarSuccess = slot->txtStarDoing;
    slot->imgMoneySuccess = slot->imgMoneyDoing;
    slot->imgGemSuccess = slot->imgGemDoing;

    // Anchored to the middle of the right edge, like the claim button below, which has the same
    // place and size. It starts 450 - 150 - 115 = 185 right of the slot's centre, clear of the
    // progress bar, which ends at -150 + 270 = 120.
    slot->btnFinishMission = MakeButton("BtnFinish", &box->transform(), "", kGrey, Vec2(-150, 0),
                                        Vec2(230, 150), Vec2(1, 0.5f), 34);
    // The button's own caption is left empty, because this one needs two lines of different sizes.
    Label("Caption2", &slot->btnFinishMission->transform(), "SKIP", 40, Vec2(0, 22), Vec2(220, 50));
    Label("Video", &slot->btnFinishMission->transform(), "(video)", 28, Vec2(0, -28), Vec2(220, 40));
    slot->btnSuccessMission = MakeButton("BtnSuccess", &box->transform(), "CLAIM", kGreen, Vec2(-150, 0),
                                         Vec2(230, 150), Vec2(1, 0.5f), 44);
    slot->btnAdMission = MakeButton("BtnAdMission", &box->transform(), "NEW MISSION (video)", kBlue, Vec2(0),
                                    Vec2(600, 130), kCenter, 40);
    return slot;
}

}  // namespace

// Builds the whole mission screen and puts its controller on the shade, the object that opens and
// closes it. ModalPanel sets `dim`, so it must run first. The claim, bonus and tutorial panels are
// children of the mission panel, built after the slots so they draw over them, and each starts
// closed in the same way.
void BuildDailyMissionPanel(GlobalUI& hud, Engine::Transform* hudRoot) {
    Engine::GameObject* dim = nullptr;
    Engine::Image* panel = ModalPanel("PanelDailyMission", hudRoot, 980, 1400, &dim);
    auto* controller = dim->AddComponent<DailyMissionController>();
    controller->config = DefaultMetaConfig();
    hud.panelDailyMission = dim;
    Engine::Transform* box = &panel->transform();
    Label("Title", box, "DAILY MISSIONS", 64, Vec2(0, -70), Vec2(900, 90), kTop);
    controller->txtResetTimeCountdown = Label("Countdown", box, "", 34, Vec2(60, -145), Vec2(500, 50), kTop);
    Label("ResetsIn", box, "New missions in", 34, Vec2(-220, -145), Vec2(320, 50), kTop)->alignment =
        Engine::TextAnchor::MiddleRight;
    controller->btnClosePanelDailyMission =
        MakeButton("BtnCloseMissions", box, "\u2716", kRed, Vec2(-70, -70), Vec2(100, 100), Vec2(1, 1));

    // The stars towards the bonus card.
    Engine::GameObject* stars = Node("BigReward", box, Vec2(0, -240), Vec2(900, 110), kTop);
    Icon("Star", &stars->transform(), "\u2605", kGold, Vec2(-400, 0), 90);
    controller->sliderProgressBigReward =
        Bar("StarBar", &stars->transform(), Vec2(-20, 0), Vec2(600, 50), kGold);
    controller->txtCurrentProgressBigReward =
        Label("StarText", &stars->transform(), "0/30", 34, Vec2(-20, 0), Vec2(600, 50));
    Icon("Card", &stars->transform(), GamePictures::kCards, kSoul, Vec2(390, 0), 90);
    // The star row goes in as one object, so switching it off takes the icons, the bar and the
    // text together.
    controller->listObjectTurnOff.emplace_back(stars);

    // Slot i lies at -430 - 280 * i, so at -430, -710 and -990; with a height of 250 that leaves
    // gaps of 30. The list is filled in the same order, so a slot's place in it equals its
    // `index`.
    for (int i = 0; i < 3; ++i) {
        DailyMission* slot = MissionSlot(i, box, -430.f - 280.f * i);
        slot->controller = controller;
        controller->listDailyMissionSlot.emplace_back(slot);
    }

    // The claim panel over the slots.
    Engine::GameObject* claimDim = nullptr;
    Engine::Image* claim = ModalPanel("PanelDailyMissionReward", box, 760, 560, &claimDim);
    Label("Title", &claim->transform(), "MISSION COMPLETE!", 54, Vec2(0, -70), Vec2(700, 80), kTop);
    // Coin and gem share one spot, and so do their amounts below, so there is room for one pair at
    // a time.
    controller->imgMoneyDailyMissionReward =
        Icon("Coin", &claim->transform(), "$", kGold, Vec2(-100, 20), 110)->gameObject();
    controller->imgGemDailyMissionReward =
        Icon("Gem", &claim->transform(), "G", kGem, Vec2(-100, 20), 110)->gameObject();
    controller->txtMoneyDailyMissionReward =
        Label("Coins", &claim->transform(), "", 64, Vec2(70, 20), Vec2(260, 100));
    controller->txtGemDailyMissionReward =
        Label("Gems", &claim->transform(), "", 64, Vec2(70, 20), Vec2(260, 100));
    controller->btnClaimDailyMissionReward = MakeButton("BtnClaimMission", &claim->transform(), "CLAIM",
                                                        kBlue, Vec2(-180, 100), Vec2(300, 120), kBottom);
    controller->btnClaimDailyMissionRewardAd =
        MakeButton("BtnClaimMissionAd", &claim->transform(), "x3 (video)", kGreen, Vec2(180, 100),
                   Vec2(300, 120), kBottom, 40);
    controller->panelDailyMissionReward = claimDim;

    // Thirty stars: the bonus card.
    Engine::GameObject* bigDim = nullptr;
    Engine::Image* big = ModalPanel("PanelDailyMissionBigReward", box, 800, 600, &bigDim);
    // The 30 here, in the "0/30" starting text and in the tutorial text is plain wording. If the
    // number of stars for the bonus changes, all three have to follow.
    Label("Title", &big->transform(), "30 STARS!", 64, Vec2(0, -80), Vec2(700, 90), kTop);
    Label("Text", &big->transform(), "You unlocked the SpiderMiles card", 40, Vec2(0, 10), Vec2(720, 120));
    controller->btnClaimBigReward = MakeButton("BtnClaimBigReward", &big->transform(), "CLAIM", kGreen,
                                               Vec2(0, 100), Vec2(320, 120), kBottom);
    controller->panelDailyMissionBigReward = bigDim;

    // The first time: what missions are for, with a coin and a star to show claiming.
    Engine::GameObject* tutDim = nullptr;
    Engine::Image* tut = ModalPanel("PanelTutorialDailyMission", box, 840, 620, &tutDim);
    Label("Title", &tut->transform(), "DAILY MISSIONS", 56, Vec2(0, -70), Vec2(760, 80), kTop);
    Label("Text", &tut->transform(),
          "Finish missions for coins and gems.\nEvery mission gives a star:\n30 stars unlock a hero card!",
          38, Vec2(0, 20), Vec2(760, 220));
    controller->btnTutorialDailyMission = MakeButton("BtnTutorialDailyMission", &tut->transform(), "GOT IT",
                                                     kBlue, Vec2(0, 90), Vec2(340, 120), kBottom);
    controller->panelTutorialDailyMission = tutDim;
}

}  // namespace Vexlore::Content
