// The login calendar (seven days, today's claim, its doubling panel) and the lucky wheel.
#include <cmath>
#include <string>

#include "content/GamePictures.h"
#include "content/UiKit.h"
#include "content/battle/BattleData.h"
#include "content/meta/MetaData.h"
#include "content/meta/MetaPanels.h"
#include "content/meta/MetaWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/ArtSprites.h"
#include "game/meta/DailyReward.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/LuckyWheel.h"

namespace Vexlore::Content {
namespace {

using namespace MetaUi;
using Engine::Vec2;

const Engine::Color kDay{0.18f, 0.22f, 0.34f, 1};

// Builds one day of the calendar with the parts for every kind of reward. The coin, gem and card
// icons share one spot, and so do the three texts at the bottom, so only the pair that fits the
// day's reward should show. `data.id` counts from 0, which is why the object's name adds 1.
DailyReward* DaySlot(const DailyRewardSlot& data, Engine::Transform* parent, Vec2 position, Vec2 size) {
    Engine::Image* box = Box("Day" + std::to_string(data.id + 1), parent, kDay, position, size, kTop);
    box->sprite = Kit::kTile;
    box->raycastTarget = false;
    auto* slot = box->gameObject()->AddComponent<DailyReward>();
    // Setup runs before the images and texts below are linked to the slot, so it can't count on
    // them being there.
    slot->Setup(data);
    // The frame is 16 larger than the slot and so stands out by 8 on each side. As first child it
    // draws before the icons and texts and can't cover them.
    Engine::Image* border = Box("Border", &box->transform(), kGold, Vec2(0), size + Vec2(16, 16));
    border->sprite = Kit::kFrame;
    border->raycastTarget = false;
    border->transform().SetAsFirstSibling();
    slot->imgBorder = border->gameObject();
    slot->txtDay = Label("DayText", &box->transform(), "", 34, Vec2(0, -34), Vec2(size.x, 50), kTop);
    slot->imgRewardMoney = Icon("Coin", &box->transform(), "$", kGold, Vec2(0, 5), 90)->gameObject();
    slot->imgRewardGem = Icon("Gem", &box->transform(), "G", kGem, Vec2(0, 5), 90)->gameObject();
    slot->imgRewardCard =
        Icon("Card", &box->transform(), GamePictures::kCards, kSoul, Vec2(0, 5), 90)->gameObject();
    // A card day shows the card itself.
    if (data.typeReward == TypeReward::Card) {
        // The card's picture comes from the battle data, at tier 0. If the data failed to load or
        // has no card of this type, the cards icon made above stays.
        const BattleDataResult& loaded = DefaultBattleData();
        if (const CardData* card =
                loaded.Ok() ? loaded.data->game->dataConfig->DataConfig.FindCard(data.cardRewardType)
                            : nullptr)
            slot->imgRewardCard->GetComponent<Engine::Image>()->sprite = ArtSprite(card->GetAvtByTier(0));
    }
    slot->txtMoney = Label("Money", &box->transform(), "", 36, Vec2(0, 36), Vec2(size.x, 50), kBottom);
    slot->txtGem = Label("Gem", &box->transform(), "", 36, Vec2(0, 36), Vec2(size.x, 50), kBottom);
    slot->txtCard = Label("CardName", &box->transform(), "", 30, Vec2(0, 36), Vec2(size.x, 50), kBottom);
    // Built last, so that its dark veil and check mark lie over the icon and texts of a collected
    // day.
    Engine::Image* done = Box("Collected", &box->transform(), Engine::Color(0, 0, 0, 0.6f), Vec2(0), size);
    done->sprite = "rounded:0.12";
    done->raycastTarget = false;
    Icon("Check", &done->transform(), "\u2713", kGreen, Vec2(0), 90);
    slot->imgCollected = done->gameObject();
    return slot;
}

}  // namespace

// Makes a panel on a shade and starts it closed. The panel is returned for filling, while `*dim`
// gets the shade, its parent, which is the object to switch on and off. `dim` must not be null, as
// it is written without a test. The mission panels are made with this too.
Engine::Image* ModalPanel(const char* name, Engine::Transform* parent, float width, float height,
                          Engine::GameObject** dim) {
    Engine::Image* panel = DimmedPanel(name, parent, Vec2(width, height));
    Engine::GameObject* shade = panel->transform().parent()->gameObject();
    shade->SetActive(false);
    *dim = shade;
    return panel;
}

// Builds the calendar and the panel for taking a coin or gem reward, and hands their parts to the
// HUD. With no meta config the calendar has no days, but the rest is still built. The bonus panel
// hangs from the HUD root, so it does not close with the calendar, and being built later it draws
// on top.
void BuildDailyRewardPanel(GlobalUI& hud, Engine::Transform* hudRoot) {
    Engine::GameObject* dim = nullptr;
    Engine::Image* panel = ModalPanel("PanelDaily", hudRoot, 980, 1160, &dim);
    hud.panelDaily = dim;
    Engine::Transform* box = &panel->transform();
    Label("Title", box, "DAILY REWARD", 64, Vec2(0, -70), Vec2(900, 90), kTop);
    hud.btnCloseDaily =
        MakeButton("BtnCloseDaily", box, "\u2716", kRed, Vec2(-70, -70), Vec2(100, 100), Vec2(1, 1));
    if (const auto config = DefaultMetaConfig()) {
        for (const DailyRewardSlot& day : config->dailyRewards) {
            // The places are worked out for ids 0 to 6. Ids 0 to 3 get x -345, -115, 115 and 345
            // on the first row; ids 4 and 5 get -335 and -105 on the second, where id 6 at 230
            // spans 10 to 450 and so ends level with id 3 above it.
            const bool last = day.id == 6;
            const int row = day.id < 4 ? 0 : 1;
            const int column = day.id < 4 ? day.id : day.id - 4;
            const Vec2 size = last ? Vec2(440, 300) : Vec2(210, 300);
            // Four days on the first row, three on the second with the last one twice as wide.
            const float x = row == 0 ? -345.f + 230.f * column : (last ? 230.f : -335.f + 230.f * column);
            hud.listDailyReward.emplace_back(DaySlot(day, box, Vec2(x, -300.f - 330.f * row), size));
        }
    }
    hud.txtTimeCountdown = Label("Countdown", box, "", 36, Vec2(0, 230), Vec2(800, 50), kBottom);
    hud.btnClaimDaily =
        MakeButton("BtnClaimDaily", box, "CLAIM", kGreen, Vec2(0, 90), Vec2(380, 130), kBottom);

    // Coin and gem days: take the amount, or twice as much after a video.
    Engine::GameObject* bonusDim = nullptr;
    Engine::Image* bonus = ModalPanel("PanelBonusDaily", hudRoot, 760, 560, &bonusDim);
    Label("Title", &bonus->transform(), "TODAY'S REWARD", 54, Vec2(0, -70), Vec2(700, 80), kTop);
    hud.imgBonusMoney = Icon("Coin", &bonus->transform(), "$", kGold, Vec2(-100, 20), 110)->gameObject();
    hud.imgBonusGem = Icon("Gem", &bonus->transform(), "G", kGem, Vec2(-100, 20), 110)->gameObject();
    hud.txtMoneyBonus = Label("Coins", &bonus->transform(), "", 64, Vec2(70, 20), Vec2(260, 100));
    hud.txtGemBonus = Label("Gems", &bonus->transform(), "", 64, Vec2(70, 20), Vec2(260, 100));
    hud.btnClaimBonus = MakeButton("BtnClaimBonus", &bonus->transform(), "CLAIM", kBlue, Vec2(-180, 100),
                                   Vec2(300, 120), kBottom);
    hud.btnClaimBonusAd = MakeButton("BtnClaimBonusAd", &bonus->transform(), "x2 (video)", kGreen,
                                     Vec2(180, 100), Vec2(300, 120), kBottom, 40);
    hud.btnClosePanelBonus = MakeButton("BtnCloseBonus", &bonus->transform(), "\u2716", kRed, Vec2(-60, -60),
                                        Vec2(90, 90), Vec2(1, 1));
    hud.panelBonusDaily = bonusDim;
}

// Builds the wheel, its spin buttons and the prize panel. LuckyWheel sits on the wheel's root and
// gets `Circle` as the part to turn; the rim, hub and pointer are outside Circle and stay still.
// The prize panel hangs from the HUD root, so it can show without the wheel's panel.
void BuildLuckyPanel(GlobalUI& hud, Engine::Transform* hudRoot) {
    Engine::GameObject* dim = nullptr;
    Engine::Image* panel = ModalPanel("PanelLucky", hudRoot, 980, 1360, &dim);
    hud.panelLucky = dim;
    Engine::Transform* box = &panel->transform();
    Label("Title", box, "LUCKY WHEEL", 64, Vec2(0, -70), Vec2(900, 90), kTop);
    hud.btnCloseLucky =
        MakeButton("BtnCloseLucky", box, "\u2716", kRed, Vec2(-70, -70), Vec2(100, 100), Vec2(1, 1));

    Engine::GameObject* wheelRoot = Node("Wheel", box, Vec2(0, 60), Vec2(760, 760));
    auto* wheel = wheelRoot->AddComponent<LuckyWheel>();
    Engine::Image* rim = Box("Rim", &wheelRoot->transform(), kGold, Vec2(0), Vec2(780, 780));
    rim->sprite = "circle";
    rim->raycastTarget = false;
    Engine::GameObject* circle = Node("Circle", &wheelRoot->transform(), Vec2(0), Vec2(740, 740));
    wheel->Circle = circle;
    // Six 60-degree sectors. A prize's label sits at its sector angle, so turning the wheel by
    // minus that angle brings it under the pointer; the sector at 0 is a plain star.
    struct Sector {
        float angle;
        const char* text;
        const char* glyph;
        Engine::Color color;
    };
    // The table only draws the wheel. Code that picks a prize has to use the same angles and
    // amounts, or the pointer stops at a label that differs from the prize. For 50K at 60 degrees
    // the circle turns to -60, and 60 - 60 = 0 is the top.
    const Sector sectors[] = {{300, "500", "$", Engine::Color(0.95f, 0.45f, 0.2f, 1)},
                              {240, "50", "G", Engine::Color(0.2f, 0.55f, 0.95f, 1)},
                              {180, "200", "G", Engine::Color(0.55f, 0.3f, 0.85f, 1)},
                              {120, "20K", "$", Engine::Color(0.2f, 0.7f, 0.4f, 1)},
                              {60, "50K", "$", Engine::Color(0.9f, 0.25f, 0.35f, 1)},
                              {0, "", "*", Engine::Color(0.25f, 0.3f, 0.45f, 1)}};
    for (const Sector& s : sectors) {
        // The arm is as large as the circle and turns about its centre, so parts placed straight
        // up inside it, like the amount at y 170, land in the middle of the sector without any
        // sine or cosine.
        Engine::GameObject* arm = Node("Sector" + std::to_string(static_cast<int>(s.angle)),
                                       &circle->transform(), Vec2(0), Vec2(740, 740));
        arm->transform().SetLocalEulerAngles(Engine::Vec3(0, 0, s.angle));
        Engine::Image* wedge = Box("Wedge", &arm->transform(), s.color, Vec2(0), Vec2(740, 740));
        wedge->sprite = "circle";
        wedge->type = Engine::Image::Type::Filled;
        wedge->fillMethod = Engine::FillMethod::Radial360;
        wedge->fillAmount = 1.f / 6.f;
        // From the top, clockwise, turned back by half a sector: the wedge is centred on its arm,
        // under the prize's label.
        wedge->fillOrigin = 2;
        wedge->fillClockwise = true;
        wedge->raycastTarget = false;
        // A sixth of a turn clockwise from the top covers 0 to -60 degrees; turned by 30 it covers
        // 30 to -30. Only the wedge gets this turn, so the icon and amount stay on the arm's axis.
        wedge->transform().SetLocalEulerAngles(Engine::Vec3(0, 0, 30));
        // Goes through std::string to compare the characters, as == on two `const char*` compares
        // addresses.
        if (std::string(s.glyph) == "*") {
            Engine::Image* star = Box("Icon", &arm->transform(), kGold, Vec2(0, 230), Vec2(130, 130));
            star->sprite = "glyph:U+2605";
            star->raycastTarget = false;
        } else {
            Icon("Icon", &arm->transform(), s.glyph, std::string(s.glyph) == "G" ? kGem : kGold, Vec2(0, 250),
                 80);
        }
        Label("Amount", &arm->transform(), s.text, 44, Vec2(0, 170), Vec2(200, 60));
    }
    // Built after the circle, so it covers the point where the wedges meet.
    Engine::Image* hub = Box("Hub", &wheelRoot->transform(), kPanel, Vec2(0), Vec2(140, 140));
    hub->sprite = "circle";
    hub->raycastTarget = false;
    Engine::Image* pointer = Box("Pointer", &wheelRoot->transform(), kWhite, Vec2(0, 400), Vec2(90, 90));
    pointer->sprite = "glyph:U+25BC";
    pointer->raycastTarget = false;

    wheel->TurnButton =
        MakeButton("BtnSpin", box, "SPIN (free)", kGreen, Vec2(0, 110), Vec2(440, 140), kBottom);
    // Same place and size as the free spin button, so only one of the two should show at a time.
    wheel->btnTurnAd =
        MakeButton("BtnSpinAd", box, "SPIN (video)", kBlue, Vec2(0, 110), Vec2(440, 140), kBottom);
    // The wheel gets this parent, so the whole line can be hidden as one, while the HUD gets the
    // time text inside it.
    Engine::GameObject* countdown = Node("CountdownLucky", box, Vec2(0, 280), Vec2(800, 50), kBottom);
    // The words end, and the time starts, a little either side of the middle.
    Label("Next", &countdown->transform(), "Free spins in", 34, Vec2(-160, 0), Vec2(300, 50))->alignment =
        Engine::TextAnchor::MiddleRight;
    hud.txtCountdownTimeLucky = Label("Time", &countdown->transform(), "", 34, Vec2(160, 0), Vec2(300, 50));
    hud.txtCountdownTimeLucky->alignment = Engine::TextAnchor::MiddleLeft;
    wheel->countdownParent = countdown;

    // The prize: take it, or three times as much after a video.
    Engine::GameObject* prizeDim = nullptr;
    Engine::Image* prize = ModalPanel("PanelRewardLucky", hudRoot, 760, 560, &prizeDim);
    Label("Title", &prize->transform(), "YOU WON!", 60, Vec2(0, -70), Vec2(700, 80), kTop);
    hud.imgMoneyLucky = Icon("Coin", &prize->transform(), "$", kGold, Vec2(-100, 20), 110)->gameObject();
    hud.imgGemLucky = Icon("Gem", &prize->transform(), "G", kGem, Vec2(-100, 20), 110)->gameObject();
    hud.txtMoneyLucky = Label("Coins", &prize->transform(), "", 64, Vec2(70, 20), Vec2(260, 100));
    hud.txtGemLucky = Label("Gems", &prize->transform(), "", 64, Vec2(70, 20), Vec2(260, 100));
    hud.btnClaimLucky = MakeButton("BtnClaimLucky", &prize->transform(), "CLAIM", kBlue, Vec2(-180, 100),
                                   Vec2(300, 120), kBottom);
    hud.btnClaimLuckyAd = MakeButton("BtnClaimLuckyAd", &prize->transform(), "x3 (video)", kGreen,
                                     Vec2(180, 100), Vec2(300, 120), kBottom, 40);
    hud.panelRewardLucky = prizeDim;
}

}  // namespace Vexlore::Content
