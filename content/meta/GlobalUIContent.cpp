// The global HUD: top bars (home and gameplay), the level title, the bottom tab bar, the panels the
// tabs open, the collection with its loadout slots, the offline reward and the fly-in effects.
#include <string>
#include <vector>

#include "content/GamePictures.h"
#include "content/UiKit.h"
#include "content/meta/CollectionContent.h"
#include "content/meta/MetaContent.h"
#include "content/meta/MetaData.h"
#include "content/meta/MetaPanels.h"
#include "content/meta/MetaWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/runner/TouchField.h"
#include "game/meta/BotBgButtonController.h"
#include "game/meta/BotButton.h"
#include "game/meta/BottomMenuAdjuster.h"
#include "game/meta/CardSelectedInfo.h"
#include "game/meta/CoinFlight.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/MoneyEffectCanvas.h"
#include "game/profile/Profile.h"

namespace Vexlore::Content {
namespace {

using namespace MetaUi;
using Engine::Vec2;

// Both top bars and the tab bar share this height, and TabPanel starts its panels above it, so a
// change here also moves and shrinks the tab panels.
constexpr float kBarHeight = 220;
// A tab's panel reaches up to just under the currency pills, so that the home screen's side buttons
// (DAILY, MISSIONS) stay whole under it and do not show above its edge.
constexpr float kPanelTopGap = 110;
// How far the bottom menu rises over a banner (BottomMenuAdjuster's bannerHeight).
constexpr float kBannerLift = 200;

// A currency pill: icon, value text; returns the text, the icon through `icon`.
Engine::Text* CurrencyBar(const std::string& name, Engine::Transform* parent, const std::string& glyph,
                          Engine::Color color, Vec2 position, Engine::Image** icon = nullptr) {
    // The pill is 300 wide, so it runs from -150 to 150 round its centre. The icon fills -145 to
    // -75 and the value box -70 to 140, which keeps them apart even with a long number.
    Engine::Image* pill = Box(name, parent, Engine::Color(0, 0, 0, 0.45f), position, Vec2(300, 80), kTop);
    pill->sprite = Kit::kBar;
    pill->raycastTarget = false;
    Engine::Image* i = Icon("Icon", &pill->transform(), glyph, color, Vec2(-110, 0), 70);
    if (icon) *icon = i;
    Engine::Text* value = Label("Value", &pill->transform(), "0", 44, Vec2(35, 0), Vec2(210, 70));
    return value;
}

// The fly-in effect template: six coins scattered round the spawn point. It is kept as a hidden
// child of the HUD, so it goes with the HUD's scene.
Engine::GameObject* FlyInTemplate(const std::string& name, Engine::Transform* parent,
                                  const std::string& glyph, Engine::Color color) {
    // A coin and its scatter offset share one index in the two lists, so they have to be filled
    // together.
    Engine::GameObject* root = Node(name, parent, Vec2(0), Vec2(10, 10));
    auto* effect = root->AddComponent<MoneyEffectCanvas>();
    // The loop below runs to a fixed 6, so an entry added or removed here needs the same change
    // there.
    const Vec2 scatter[] = {{-120, 60}, {-60, 140}, {40, 120}, {130, 40}, {90, -70}, {-90, -60}};
    for (int i = 0; i < 6; ++i) {
        // The coins are built on the centre; the offset goes to listPosition and does not move the
        // image here.
        Engine::Image* coin = Icon("Coin" + std::to_string(i), &root->transform(), glyph, color, Vec2(0), 56);
        effect->listImgMoney.emplace_back(coin);
        effect->listPosition.emplace_back(scatter[i].x, scatter[i].y, 0);
    }
    root->SetActive(false);
    return root;
}

// One row of the tab table. The caption also names the tab's object ("Tab" + caption), and the
// type decides later which panel the tab opens.
struct TabSpec {
    BttBotType type;
    const char* caption;
    const char* glyph;
};

// Appends one entry per tab to `data` with its type alone. BuildGlobalUI fills in the panels
// afterwards and then gives the list to the controller that is stored on the hud here.
void BuildTabBar(GlobalUI& hud, Engine::Transform* hudRoot, std::vector<ButtonBotData>& data) {
    Engine::Image* bar = Box("BotUI", hudRoot, Engine::Color(0.08f, 0.09f, 0.15f, 0.98f), Vec2(0, 0),
                             Vec2(1080, kBarHeight), kBottom);
    // With the pivot on the lower edge, position 0 puts the full height of the bar above the
    // screen's edge. With a centred pivot, half of it would lie below.
    Engine::RectTransform::Of(*bar->gameObject())->SetPivot(Vec2(0.5f, 0));
    Engine::RectTransform::Of(*bar->gameObject())->SetAnchoredPosition(Vec2(0, 0));
    hud.botUi = bar->gameObject();
    auto* adjuster = bar->gameObject()->AddComponent<BottomMenuAdjuster>();
    adjuster->bottomMenu = Engine::RectTransform::Of(*bar->gameObject());
    adjuster->defaultBottomPosition = 0;
    adjuster->bannerHeight = kBannerLift;
    auto* controller = bar->gameObject()->AddComponent<BotBgButtonController>();
    hud.botBgButtonController = controller;

    const TabSpec tabs[] = {{BttBotType::Shop, "SHOP", GamePictures::kShop},
                            {BttBotType::Hero, "HERO", GamePictures::kHero},
                            {BttBotType::Battle, "BATTLE", GamePictures::kBattle},
                            {BttBotType::Card, "CARDS", GamePictures::kCards},
                            {BttBotType::Build, "BUILD", GamePictures::kBuild}};
    // Five equal slots of 216 units. The centre of slot i is 216 * (i + 0.5) - 540: -432 for the
    // first, 0 for BATTLE in the middle, 432 for the last. The buttons are 8 narrower, which
    // leaves a gap between neighbours.
    const float width = 1080.f / 5.f;
    for (int i = 0; i < 5; ++i) {
        const TabSpec& spec = tabs[i];
        Engine::Button* tab =
            MakeButton(std::string("Tab") + spec.caption, &bar->transform(), "", kClear,
                       Vec2(width * (i + 0.5f) - 540.f, kBarHeight / 2), Vec2(width - 8, 200), kBottom);
        auto* button = tab->gameObject()->AddComponent<BotButton>();
        button->bttType = spec.type;
        button->unlockTabConfig = TabUnlockLevels();
        Engine::Image* select = Box("Select", &tab->transform(), Engine::Color(0.25f, 0.3f, 0.5f, 1), Vec2(0),
                                    Vec2(width - 12, 196));
        select->sprite = "rounded:0.2";
        select->raycastTarget = false;
        // First in the sibling order, so that the plate is drawn behind the icon and the caption
        // and not over them.
        select->transform().SetAsFirstSibling();
        select->gameObject()->SetActive(false);
        button->bgSelect = select->gameObject();
        Engine::Image* avt = Icon("Avt", &tab->transform(), spec.glyph, kBlue, Vec2(0, 10), 100);
        button->avt = avt;
        // An empty marker 30 units above the icon's resting place (40 against 10). It has no
        // picture, so its position is all it provides.
        Engine::GameObject* raised = Node("PosMove", &tab->transform(), Vec2(0, 40), Vec2(10, 10));
        button->posMove = &raised->transform();
        // A transparent image wraps the caption because this image, not the label, is what the
        // button keeps as its text. The caption is its child and is moved or hidden with it.
        Engine::Image* label = Box("Text", &tab->transform(), kClear, Vec2(0, -70), Vec2(200, 40));
        label->raycastTarget = false;
        Label("Caption", &label->transform(), spec.caption, 30, Vec2(0), Vec2(200, 40));
        button->text = label;
        // Built after the icon and the caption so that it covers them. The padlock and the unlock
        // text are its children, so switching lockGO shows or hides all three at once.
        Engine::Image* lock = Box("Lock", &tab->transform(), Engine::Color(0.05f, 0.06f, 0.1f, 0.92f),
                                  Vec2(0), Vec2(width - 12, 196));
        lock->sprite = Kit::kTile;
        // It only stops the pointer: no pressed look.
        lock->gameObject()->AddComponent<Engine::Button>()->transition = Engine::Selectable::Transition::None;
        Icon("Padlock", &lock->transform(), GamePictures::kLock, kGrey, Vec2(0, 20), 80);
        button->levelUnlockTxt =
            Label("LevelUnlock", &lock->transform(), "", 30, Vec2(0, -70), Vec2(200, 40));
        lock->gameObject()->SetActive(false);
        button->lockGO = lock->gameObject();
        // Two switches in a row: the button holds the container, the hud holds the dot inside it.
        // The dot is visible when both are active; the container starts active, the dot hidden.
        if (spec.type == BttBotType::Hero || spec.type == BttBotType::Card) {
            Engine::GameObject* notification = Fill("Notification", &tab->transform());
            Engine::GameObject* dot = Badge("Dot", &notification->transform());
            dot->SetActive(false);
            (spec.type == BttBotType::Card ? hud.NotifyCard : hud.NotifyUpgrade) = dot;
            button->Notification = notification;
        }
        ButtonBotData entry;
        entry.bttBotType = spec.type;
        data.push_back(entry);
    }
}

// A tab's panel: a container between the top bar and the tab bar, clear of the tab bar also when
// a banner lifts it.
Engine::GameObject* TabPanel(const std::string& name, const std::string& title, Engine::Transform* hudRoot) {
    // In the 1920-unit layout the panel runs from 220 + 200 + 10 = 430 up to 1920 - 110 = 1810.
    // That makes it 1380 high with its centre at 1120, which is 160 above the screen's centre.
    const float bottom = kBarHeight + kBannerLift + 10, top = 1920 - kPanelTopGap;
    Engine::Image* panel =
        Box(name, hudRoot, kPanel, Vec2(0, (bottom + top) / 2 - 960), Vec2(1080, top - bottom));
    panel->sprite = Kit::kPanel;
    Label("Title", &panel->transform(), title, 60, Vec2(0, -70), Vec2(900, 90), kTop);
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

// The offline reward dialog. The hud keeps both amount texts and both buttons; the zeros are
// starting values, and no click handlers are attached here.
void BuildOffline(GlobalUI& hud, Engine::Transform* hudRoot) {
    Engine::Image* box = DimmedPanel("PanelOffline", hudRoot, Vec2(860, 700));
    Label("Title", &box->transform(), "WELCOME BACK!", 60, Vec2(0, -80), Vec2(800, 90), kTop);
    Label("Sub", &box->transform(), "Your army earned while you were away", 34, Vec2(0, -170), Vec2(800, 60),
          kTop);
    Icon("Coin", &box->transform(), "$", kGold, Vec2(-120, 30), 110);
    hud.txtOfflineReward = Label("Amount", &box->transform(), "0", 70, Vec2(70, 30), Vec2(300, 100));
    Engine::Button* claim =
        MakeButton("BtnClaim", &box->transform(), "Claim", kBlue, Vec2(-200, 110), Vec2(320, 120), kBottom);
    hud.btnClaimOffline = claim;
    // Made without a caption of its own, because it carries two lines: the amount above and the
    // video note below.
    Engine::Button* ad =
        MakeButton("BtnClaimAd", &box->transform(), "", kGreen, Vec2(200, 110), Vec2(320, 120), kBottom);
    hud.txtOfflineRewardAd = Label("Amount", &ad->transform(), "0", 40, Vec2(0, 18), Vec2(300, 50));
    Label("Video", &ad->transform(), "x2 (video)", 30, Vec2(0, -28), Vec2(300, 40));
    hud.btnClaimOfflineAd = ad;
    // DimmedPanel returns the inner box, so the dimming sheet is its parent. The hud gets the
    // sheet: hiding just the box would leave the screen darkened.
    Engine::GameObject* dim = box->transform().parent()->gameObject();
    dim->SetActive(false);
    hud.panelOffline = dim;
}

// Builds the home bar and the gameplay bar on the same spot and leaves the home bar showing. It
// also stores the icons that flying coins and gems head for, so it has to run before code that
// reads those targets.
void BuildTopBars(GlobalUI& hud, Engine::Transform* hudRoot) {
    // Home: currencies, the level title and the entry points.
    Engine::GameObject* home =
        Node("HomeTopUI", hudRoot, Vec2(0, -kBarHeight / 2), Vec2(1080, kBarHeight), kTop);
    hud.homeTopUi = home;
    // The three pills stand at -360, 0 and 360. At 300 wide each, they leave 60 between them and
    // span -510 to 510 of the 1080 units.
    Engine::Image* goldIcon = nullptr;
    hud.txtGold = CurrencyBar("Gold", &home->transform(), "$", kGold, Vec2(-360, -60), &goldIcon);
    hud.goldTarget = &goldIcon->transform();
    // No icon pointer is passed here, since the hud is given no fly-in target for souls.
    hud.txtSoul = CurrencyBar("Soul", &home->transform(), "S", kSoul, Vec2(0, -60));
    // A node of its own round the pill, so that gemBarObj can switch the icon, the value and the
    // background together.
    Engine::GameObject* gemBar = Node("GemBar", &home->transform(), Vec2(360, -60), Vec2(300, 80), kTop);
    Engine::Image* gemIcon = nullptr;
    // The pill sits in its bar (its centre on the bar's centre), not half above the screen's edge.
    hud.gemTxt = CurrencyBar("Gem", &gemBar->transform(), "G", kGem, Vec2(0, -40), &gemIcon);
    hud.gemBarObj = gemBar;
    hud.gemTarget = &gemIcon->transform();

    // The title hangs on the HUD root and not on the home bar, so hiding homeTopUi does not hide
    // it; it needs its own switch.
    Engine::GameObject* title = Node("UILevelTxtHome", hudRoot, Vec2(0, -300), Vec2(600, 100), kTop);
    // The shadow is a second label, built first so that it lies behind the text, 4 units right and
    // down. Both hold the same string, so a new level number must be written to both.
    hud.levelTextShadow = Label("Shadow", &title->transform(), "Level 1", 72, Vec2(4, -4), Vec2(600, 100));
    hud.levelTextShadow->color = Engine::Color(0, 0, 0, 0.6f);
    hud.levelText = Label("Text", &title->transform(), "Level 1", 72, Vec2(0), Vec2(600, 100));
    hud.UILevelTxtHome = title;

    // The side buttons hang from the top edge of the home bar. Those at -320 and -450 lie below
    // its 220 units, but as its children they still disappear with it.
    Engine::Transform* side = &home->transform();
    hud.btnOpenDailyReward =
        MakeButton("BtnDailyReward", side, "DAILY", kBlue, Vec2(-450, -190), Vec2(150, 110), kTop, 30);
    hud.btnOpenDailyMissionPanel =
        MakeButton("BtnDailyMission", side, "MISSIONS", kBlue, Vec2(-450, -320), Vec2(150, 110), kTop, 28);
    Engine::GameObject* missionDot = Badge("RedDot", &hud.btnOpenDailyMissionPanel->transform());
    missionDot->SetActive(false);
    hud.imgRedDotDailyMission = missionDot;
    hud.btnOpenLuckyPanel =
        MakeButton("BtnLucky", side, "SPIN", kBlue, Vec2(450, -190), Vec2(150, 110), kTop, 30);
    Engine::GameObject* luckyDot = Badge("RedDot", &hud.btnOpenLuckyPanel->transform());
    luckyDot->SetActive(false);
    hud.imgRedDotLucky = luckyDot;
    hud.btnSettings = MakeButton("BtnSettings", side, "", kGrey, Vec2(450, -450), Vec2(110, 110), kTop);
    Engine::Image* gear = Box("Gear", &hud.btnSettings->transform(), kWhite, Vec2(0), Vec2(80, 80));
    gear->sprite = "glyph:U+2699";
    gear->raycastTarget = false;
    // The lucky wheel takes this place once the loadout has been shown.
    hud.btnOpenCollection =
        MakeButton("BtnOpenCollection", side, "CARDS", kGold, Vec2(450, -320), Vec2(150, 110), kTop, 30);
    // One of the two buttons is left active and the other hidden. The flag is read while the HUD
    // is built, so a later change in the profile does not reach the buttons from here.
    if (Profile::IsTutorialSelectCard())
        hud.btnOpenCollection->gameObject()->SetActive(false);
    else
        hud.btnOpenLuckyPanel->gameObject()->SetActive(false);

    // Gameplay: the level title, this level's coins and the replay button.
    Engine::GameObject* play =
        Node("GameplayTopUI", hudRoot, Vec2(0, -kBarHeight / 2), Vec2(1080, kBarHeight), kTop);
    hud.gameplayTopUi = play;
    Engine::GameObject* playTitle =
        Node("UILevelTxtGameplay", &play->transform(), Vec2(0, -60), Vec2(400, 80), kTop);
    hud.levelGameplayTextShadow =
        Label("Shadow", &playTitle->transform(), "Level 1", 52, Vec2(3, -3), Vec2(400, 80));
    hud.levelGameplayTextShadow->color = Engine::Color(0, 0, 0, 0.6f);
    hud.levelGameplayText = Label("Text", &playTitle->transform(), "Level 1", 52, Vec2(0), Vec2(400, 80));
    hud.UILevelTxtGameplay = playTitle;
    // Wrapped like the gem pill: moneyBarObj switches the whole bar, and the pill at -40 is
    // centred in its 80 units of height.
    Engine::GameObject* moneyBar = Node("MoneyBar", &play->transform(), Vec2(-360, -60), Vec2(300, 80), kTop);
    Engine::Image* coinIcon = nullptr;
    hud.moneyTxt = CurrencyBar("Money", &moneyBar->transform(), "$", kGold, Vec2(0, -40), &coinIcon);
    hud.moneyBarObj = moneyBar;
    hud.moneyTarget = &coinIcon->transform();
    hud.btnReplay =
        MakeButton("BtnReplay", &play->transform(), "\u27F3", kGrey, Vec2(450, -60), Vec2(110, 110), kTop);
    // The HUD starts in its home state; the gameplay bar has to be switched on when a level
    // begins.
    play->SetActive(false);
}

}  // namespace

// Builds the whole HUD under one root. The order of the calls matters in two ways: later children
// of the HUD canvas are drawn over earlier ones (panels, tab bar, overlays, dialogs, effects), and
// later steps read hud fields that earlier ones set.
void BuildGlobalUI(Engine::Scene& scene) {
    Engine::GameObject* root = Engine::GameObject::Create(scene.name());
    auto* hud = root->AddComponent<GlobalUI>();

    // The drag field sits under every other screen so their buttons take the pointer first.
    Engine::Canvas* touchCanvas = MakeCanvas("TouchCanvas", kTouchFieldOrder, &root->transform());
    // Invisible, but it must stay a pointer target, because the drag starts on it. Stretching it
    // after its creation makes it fill screens that do not have the 1080 by 1920 shape.
    Engine::Image* field = Box("TouchField", &touchCanvas->transform(), kClear, Vec2(0), Vec2(1080, 1920));
    Engine::RectTransform::Of(*field->gameObject())->Stretch();
    field->gameObject()->AddComponent<TouchField>();
    BuildDragHint(*field->gameObject());
    auto* trigger = field->gameObject()->AddComponent<Engine::EventTrigger>();
    // The controller is looked up at the start of each drag and not captured, so one created later
    // is found, and a drag without one is ignored.
    trigger->onBeginDrag.AddListener([](Engine::PointerEventData&) {
        if (UiController* ui = UiController::Instance()) ui->OnDragStart();
    });
    hud->touchField = field->gameObject();

    Engine::Canvas* canvas = MakeCanvas("HudCanvas", kHudOrder, &root->transform());
    Engine::Transform* hudRoot = &canvas->transform();
    BuildTopBars(*hud, hudRoot);

    std::vector<ButtonBotData> data;
    // The hero panel is kept on the hud, while the shop and build panels are local here and are
    // linked through their tab entries.
    hud->panelHero = TabPanel("PanelHero", "HEROES", hudRoot);
    BuildHeroPanel(*hud->panelHero);
    Engine::GameObject* shop = TabPanel("PanelShop", "SHOP", hudRoot);
    BuildShopPanel(*shop);
    Engine::GameObject* build = TabPanel("PanelBuild", "BUILD", hudRoot);
    Label("ComingSoon", &build->transform(), "Coming soon", 64, Vec2(0, 60), Vec2(900, 100));
    Label("ComingSoonText", &build->transform(), "New buildings for your army are on their way.", 36,
          Vec2(0, -40), Vec2(900, 60));
    // Has to come before the linking loop, which reads hud->panelCollection for the Card tab.
    BuildCollectionPanel(*hud, hudRoot);
    // Comes after the tab panels so that the bar is drawn over them, and before the loop below,
    // which works on the entries it adds.
    BuildTabBar(*hud, hudRoot, data);
    BuildCollectionOverlays(*hud, hudRoot, *shop);
    // Taken by reference so that the panel is written into the list itself. The Battle entry
    // matches none of the tests and keeps its default panelToOpen.
    for (ButtonBotData& entry : data) {
        if (entry.bttBotType == BttBotType::Shop) entry.panelToOpen = shop;
        if (entry.bttBotType == BttBotType::Hero) entry.panelToOpen = hud->panelHero;
        if (entry.bttBotType == BttBotType::Card) entry.panelToOpen = hud->panelCollection;
        if (entry.bttBotType == BttBotType::Build) entry.panelToOpen = build;
    }
    // Handed over once the panels are linked. The controller exists since BuildTabBar, so this
    // line cannot move above that call.
    hud->botBgButtonController->listData = data;

    // Set before the dialog builders below, which receive the hud and can read the configuration
    // from it.
    hud->metaConfig = DefaultMetaConfig();
    BuildDailyMissionPanel(*hud, hudRoot);
    BuildDailyRewardPanel(*hud, hudRoot);
    BuildLuckyPanel(*hud, hudRoot);
    BuildOffline(*hud, hudRoot);
    BuildTutorialSelectCard(*hud, hudRoot);
    BuildUpgradeTutorials(*hud, hudRoot);

    // Added last, so that flying coins pass over the bars, the panels and the dialogs.
    Engine::GameObject* effects = Fill("Effects", hudRoot);
    hud->parent = &effects->transform();
    hud->moneyEffect = FlyInTemplate("MoneyEffect", &effects->transform(), "$", kGold);
    hud->gemEffect = FlyInTemplate("GemEffect", &effects->transform(), "G", kGem);
    // Six hidden coins that belong to this flight, apart from the two templates. They take no
    // pointer input, so a coin crossing a button does not swallow a tap.
    auto* flight = effects->AddComponent<CoinFlight>();
    for (int i = 0; i < 6; ++i) {
        Engine::Image* coin =
            Icon("FlyingCoin" + std::to_string(i), &effects->transform(), "$", kGold, Vec2(0), 64);
        coin->raycastTarget = false;
        coin->gameObject()->SetActive(false);
        flight->coins.emplace_back(coin);
    }
    // The flight ends at the coin icon of the gameplay bar, not at the gold of the home bar.
    // BuildTopBars has set this target by now.
    flight->target = hud->moneyTarget;
    hud->coinFlight = flight;
}

}  // namespace Vexlore::Content
