// The panels that open over the collection, hero and shop screens: the detail panel, the odds table
// and the summon results.
#include <string>

#include "content/GamePictures.h"
#include "content/UiKit.h"
#include "content/battle/BattleAssets.h"
#include "content/meta/CollectionContent.h"
#include "content/meta/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visual/SpriteLooks.h"
#include "game/meta/ArtSprites.h"
#include "game/meta/CardEvolutionUi.h"
#include "game/meta/CardHeroUI.h"
#include "game/meta/CardResultUI.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/PanelCollection.h"
#include "game/meta/PanelHero.h"
#include "game/meta/PanelInfoCard.h"
#include "game/meta/PanelLevelCardDetail.h"
#include "game/meta/PanelShop.h"
#include "game/meta/PanelSummonCard.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/ProcessBarPanelSummon.h"
#include "game/meta/StatInfo.h"

namespace Vexlore::Content {

using namespace MetaUi;
using namespace PanelUi;
using Engine::Vec2;

namespace {

const Engine::Color kDark{0.1f, 0.1f, 0.15f, 1};
// Full alpha, so the screen behind the dim does not show through the detail box, the odds box or
// the level progress box.
const Engine::Color kOpaquePanel{0.12f, 0.14f, 0.22f, 1};

// The left edge of the box fixes where the words start, not `position`: the odds rows put a 400
// wide box at x -150, so their names start at -350.
Engine::Text* LeftLabel(const std::string& name, Engine::Transform* parent, const std::string& text, int size,
                        Vec2 position, Vec2 box) {
    Engine::Text* label = Label(name, parent, text, size, position, box);
    label->alignment = Engine::TextAnchor::MiddleLeft;
    return label;
}

// Takes member functions without arguments. Handlers that pass one, such as ChangeTalent(-1), use
// a lambda that holds a Ref instead.
template <class T>
void Click(Engine::Button* button, T* target, void (T::*method)()) {
    button->onClick.AddPersistentListener(target, method);
}

// Builds the card half of the detail panel as one object that fills the box, so `cardInfo`
// switches the whole half. BuildTalentSection lays the talent half over the same area, so only one
// of the two should be active at a time. Most parts hang from the top edge through kTop, where a
// negative y goes down.
void BuildCardSection(PanelInfoCard& info, Engine::Transform* box) {
    Engine::GameObject* card = Fill("CardInfo", box);
    Engine::Transform* c = &card->transform();
    info.cardInfo = card;
    Engine::Image* avatar = Picture("Avatar", c, kAvatar, Vec2(0, -310), Vec2(300, 300), kTop);
    avatar->sprite = "rounded:0.12";
    info.avt = avatar;
    info.groupTypeUi = Picture("Group", c, kWhite, Vec2(-330, -250), Vec2(90, 90), kTop);
    info.rarityUi = Picture("Rarity", c, kWhite, Vec2(330, -245), Vec2(120, 120), kTop);
    Label("GroupCaption", c, "GROUP", 24, Vec2(-330, -315), Vec2(200, 32), kTop);
    Label("RarityCaption", c, "RARITY", 24, Vec2(330, -315), Vec2(200, 32), kTop);
    // An entry names only its picture, so its place in the list is what ties it to a group.
    // Inserting or reordering entries shifts the pictures of the groups after that point.
    info.cardGroupUis = {{"glyph:\xE2\x9A\x94"},
                         {"glyph:\xE2\x99\x9E"},
                         {"glyph:\xE2\x99\xA5"},
                         {"glyph:\xE2\x98\x85"},
                         {"glyph:+"},
                         {"glyph:\xE2\x9C\x9A"}};
    info.rarityUis = {{GamePictures::RarityPicture(CardRarity::Common)},
                      {GamePictures::RarityPicture(CardRarity::Rare)},
                      {GamePictures::RarityPicture(CardRarity::Epic)},
                      {GamePictures::RarityPicture(CardRarity::Legendary)},
                      {"glyph:?"}};
    Label("PowerCaption", c, "POWER", 28, Vec2(0, -485), Vec2(300, 36), kTop)->color = kGold;
    info.txtPower = Label("Power", c, "0", 60, Vec2(0, -535), Vec2(400, 70), kTop);
    // This order is also the order of `cardStatUis`, so a stat's name and the value written at the
    // same index must agree. A seventh name would need the loop bound raised too.
    const char* names[] = {"Attack", "Health", "Crit damage", "Crit chance", "Attack speed", "Range"};
    for (int i = 0; i < 6; ++i) {
        Engine::Text* value = Label(std::string("Stat") + names[i], c, "", 32, Vec2(140, -600.f - 42.f * i),
                                    Vec2(360, 40), kTop);
        value->alignment = Engine::TextAnchor::MiddleLeft;
        LeftLabel("Name", &value->transform(), std::string(names[i]) + ":", 32, Vec2(-300, 0), Vec2(260, 40));
        info.cardStatUis.push_back({value});
    }
    Label("EvolutionCaption", c, "EVOLUTIONS", 26, Vec2(0, -850), Vec2(400, 34), kTop);
    Engine::GameObject* strip = Node("Evolution", c, Vec2(0, -960), Vec2(900, 180), kTop);
    auto* evo = strip->AddComponent<CardEvolutionUi>();
    evo->panelInfoCard = &info;
    Engine::GameObject* row = Node("Row", &strip->transform(), Vec2(0), Vec2(900, 180));
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->spacing = 6;
    layout->childAlignment = Engine::TextAnchor::MiddleCenter;
    evo->content = &row->transform();
    // The pattern for one evolution step. It hangs from the strip and not from Row, and is
    // switched off, so the layout group neither places it nor leaves a gap for it. The arrow below
    // is kept the same way.
    Engine::GameObject* com = Node("Tier", &strip->transform(), Vec2(0), Vec2(150, 180));
    auto* ui = com->AddComponent<CardEvolutionUiComponent>();
    Engine::Image* tierPic = Picture("Avt", &com->transform(), kAvatar, Vec2(0, 20), Vec2(130, 130));
    tierPic->sprite = "rounded:0.15";
    ui->Avt = tierPic;
    ui->NameTxt = Label("Name", &com->transform(), "", 22, Vec2(0, -72), Vec2(150, 30));
    com->SetActive(false);
    evo->baseUiCom = ui;
    evo->defaultSprite = "glyph:?";
    Engine::GameObject* arrow = Node("Arrow", &strip->transform(), Vec2(0), Vec2(50, 180));
    Label("Glyph", &arrow->transform(), "\xE2\x96\xB6", 36, Vec2(0, 20), Vec2(50, 50))->color = kGold;
    arrow->SetActive(false);
    evo->baseArrow = arrow;
    info.evolution = evo;
}

// Builds the talent half over the card half, with its picture at the same place and size. The
// arrows on both sides of the picture step through the talents with -1 and 1.
void BuildTalentSection(PanelInfoCard& info, Engine::Transform* box) {
    Engine::GameObject* talent = Fill("TalentInfo", box);
    Engine::Transform* t = &talent->transform();
    info.talentInfo = talent;
    Engine::Image* avatar = Picture("TalentAvatar", t, kTalentAvatar, Vec2(0, -310), Vec2(300, 300), kTop);
    avatar->sprite = "rounded:0.12";
    info.talentAvt = avatar;
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* starGo =
            Node("Star" + std::to_string(i), t, Vec2(-160.f + 80.f * i, -510), Vec2(70, 70), kTop);
        auto* star = starGo->AddComponent<TalentStar>();
        Engine::Image* img = Picture("Img", &starGo->transform(), kWhite, Vec2(0), Vec2(70, 70));
        img->gameObject()->SetActive(false);
        star->starImg = img;
        // These names must match the ones RegisterLooks gives a shape and colour, where the number
        // at the end picks the colour.
        star->tierSprites = {"talent_star_0", "talent_star_1", "talent_star_2", "talent_star_3"};
        info.talentStars.emplace_back(star);
    }
    info.statTxt = Label("StatTxt", t, "", 40, Vec2(0, -610), Vec2(880, 60), kTop);
    Engine::Button* prev =
        MakeButton("BtnPrevTalent", t, "<", kGrey, Vec2(-380, -310), Vec2(100, 120), kTop, 60);
    Engine::Button* next =
        MakeButton("BtnNextTalent", t, ">", kGrey, Vec2(380, -310), Vec2(100, 120), kTop, 60);
    // The click handlers hold this Ref, not the bare reference `info`, and test it before use, so
    // a click after the panel is gone does nothing.
    Engine::Ref<PanelInfoCard> ref(&info);
    prev->onClick.AddListener([ref] {
        if (ref) ref->ChangeTalent(-1);
    });
    next->onClick.AddListener([ref] {
        if (ref) ref->ChangeTalent(1);
    });
}

// Builds the one detail panel that the collection and hero screens share. PanelInfoCard sits on
// the dim, so hiding that object hides the shade and the box together. The two halves are built
// first and the common parts after them, which makes the close and action buttons draw over the
// halves.
void BuildInfoCard(Engine::Transform* root, PanelInfoCard*& out) {
    Engine::Image* dim = Dim("PanelInfoCard", root);
    auto* info = dim->gameObject()->AddComponent<PanelInfoCard>();
    Engine::Image* box = Box("Box", &dim->transform(), kOpaquePanel, Vec2(0, 60), Vec2(980, 1560));
    box->sprite = Kit::kPanel;
    Engine::Transform* b = &box->transform();
    info->nameCard = Label("Name", b, "", 46, Vec2(0, -50), Vec2(760, 64), kTop);
    info->des = Label("Des", b, "", 30, Vec2(0, -120), Vec2(860, 80), kTop);
    BuildCardSection(*info, b);
    BuildTalentSection(*info, b);
    info->talentInfo->SetActive(false);
    Engine::Button* close =
        MakeButton("BtnCloseInfo", b, "\u2716", kRed, Vec2(-55, -55), Vec2(90, 90), Vec2(1, 1));
    Click(close, info, &PanelInfoCard::Close);

    // Copies towards the next level, and the buttons.
    info->currentCardPercent = Bar("Copies", b, kGreen, Vec2(0, 290), Vec2(700, 56), kBottom);
    info->currentCard = Label("CopiesTxt", b, "", 34, Vec2(0, 290), Vec2(700, 56), kBottom);
    Label("CopiesCaption", b, "COPIES FOR THE NEXT LEVEL", 26, Vec2(0, 345), Vec2(700, 34), kBottom);
    // One unit in size and switched off: `lv` has a real Text to write to, but no level shows
    // here.
    info->lv = Label("Lv", b, "", 1, Vec2(0, 0), Vec2(1, 1), kBottom);
    info->lv->gameObject()->SetActive(false);
    Engine::Image* ready = Icon("LevelUpBar", b, "\xE2\x96\xB2", kGreen, Vec2(390, 290), 60, kBottom);
    ready->gameObject()->SetActive(false);
    info->levelUpBar = ready->gameObject();
    Engine::Image* max = Box("MaxLv", b, kGold, Vec2(0, 290), Vec2(220, 60), kBottom);
    max->sprite = "rounded:0.4";
    Label("Text", &max->transform(), "MAX LEVEL", 30, Vec2(0), Vec2(220, 60))->color = kDark;
    max->gameObject()->SetActive(false);
    info->maxLv = max->gameObject();

    info->lvUpBtt =
        MakeButton("BtnLevelUp", b, "LEVEL UP", kGold, Vec2(-230, 130), Vec2(420, 140), kBottom, 46);
    ButtonOverlay(*info->lvUpBtt);
    Engine::Ref<PanelInfoCard> ref(info);
    info->lvUpBtt->onClick.AddListener([ref] {
        if (ref) ref->LevelUp();
    });
    info->useBtt = MakeButton("BtnUse", b, "USE", kGreen, Vec2(230, 130), Vec2(420, 140), kBottom, 46);
    Click(info->useBtt.get(), info, &PanelInfoCard::Use);
    // EQUIP has exactly the place and size of USE and would cover it, so it starts hidden. Code
    // that shows one has to hide the other.
    info->equipBtt = MakeButton("BtnEquip", b, "EQUIP", kGreen, Vec2(230, 130), Vec2(420, 140), kBottom, 46);
    ButtonOverlay(*info->equipBtt);
    Click(info->equipBtt.get(), info, &PanelInfoCard::Equip);
    info->equipBtt->gameObject()->SetActive(false);
    // Centred and 520 wide, from x -260 to 260, so it overlaps the card buttons in the same row.
    // It starts hidden and needs them hidden when it shows.
    info->lvUpStatHeroBtt =
        MakeButton("BtnLevelUpTalent", b, "LEVEL UP", kGold, Vec2(0, 130), Vec2(520, 140), kBottom, 46);
    ButtonOverlay(*info->lvUpStatHeroBtt);
    // `talentName` is read from the panel at the moment of the click, not captured here, so one
    // button serves whichever talent the panel holds then.
    info->lvUpStatHeroBtt->onClick.AddListener([ref] {
        if (ref) ref->LevelUpHeroStat(ref->talentName);
    });
    info->lvUpStatHeroBtt->gameObject()->SetActive(false);
    out = info;
}

// Builds the odds table. It shows two levels: `txtLevel` above the player's progress bar, and
// `txtLevelContent` between the arrows that call PreLevel and NextLevel. `rates` may be null; the
// panel is then still built, with its starting texts.
PanelLevelCardDetail* BuildOdds(Engine::Transform* root,
                                std::shared_ptr<const SummoningRateCollection> rates) {
    Engine::Image* dim = Dim("PanelLevelCardDetail", root);
    auto* odds = dim->gameObject()->AddComponent<PanelLevelCardDetail>();
    odds->summoningRateCollection = std::move(rates);
    Engine::Image* box = Box("Content", &dim->transform(), kOpaquePanel, Vec2(0, 80), Vec2(900, 1000));
    box->sprite = Kit::kPanel;
    odds->Content = &box->transform();
    Engine::Transform* b = &box->transform();
    Label("Title", b, "SUMMON ODDS", 56, Vec2(0, -70), Vec2(800, 80), kTop);
    Label("YourLevel", b, "Your collection level", 30, Vec2(-90, -160), Vec2(500, 44), kTop);
    odds->txtLevel = Label("Level", b, "1", 44, Vec2(230, -160), Vec2(120, 50), kTop);
    odds->imgProgress = Bar("Progress", b, kGold, Vec2(0, -225), Vec2(700, 44), kTop);
    odds->txtProgress = Label("ProgressTxt", b, "", 30, Vec2(0, -225), Vec2(700, 44), kTop);
    Engine::Button* prev =
        MakeButton("BtnPreLevel", b, "<", kBlue, Vec2(-300, -340), Vec2(110, 110), kTop, 60);
    Engine::Button* next =
        MakeButton("BtnNextLevel", b, ">", kBlue, Vec2(300, -340), Vec2(110, 110), kTop, 60);
    Click(prev, odds, &PanelLevelCardDetail::PreLevel);
    Click(next, odds, &PanelLevelCardDetail::NextLevel);
    odds->txtLevelContent = Label("LevelContent", b, "LEVEL 1", 50, Vec2(0, -340), Vec2(400, 70), kTop);
    // `value` points at the field of `odds` that the row's label goes into, which lets one loop
    // create each label and store it in the right field.
    struct Row {
        const char* name;
        Engine::Color color;
        Engine::Ref<Engine::Text>* value;
    };
    const Row rows[] = {{"Common", kWhite, &odds->txtCommon},
                        {"Rare", kBlue, &odds->txtRare},
                        {"Epic", kSoul, &odds->txtEpic},
                        {"Legendary", kGold, &odds->txtLegendary}};
    // The rows go down in steps of 100 from y -470 to -770, each 84 high, which leaves gaps of 16.
    // The last ends at -812, clear of the close button, whose top is at -1000 + 80 + 55 = -865.
    for (int i = 0; i < 4; ++i) {
        Engine::Image* line = Box(std::string("Row") + rows[i].name, b, Engine::Color(0, 0, 0, 0.25f),
                                  Vec2(0, -470.f - 100.f * i), Vec2(760, 84), kTop);
        line->sprite = "rounded:0.3";
        line->raycastTarget = false;
        LeftLabel("Name", &line->transform(), rows[i].name, 40, Vec2(-150, 0), Vec2(400, 60))->color =
            rows[i].color;
        Engine::Text* value = Label("Value", &line->transform(), "0.00", 40, Vec2(220, 0), Vec2(240, 60));
        value->alignment = Engine::TextAnchor::MiddleRight;
        *rows[i].value = value;
    }
    odds->btnClose = MakeButton("BtnCloseOdds", b, "CLOSE", kGrey, Vec2(0, 80), Vec2(360, 110), kBottom);
    PanelUtil::PressBounce(odds->btnClose);
    Click(odds->btnClose.get(), odds, &PanelLevelCardDetail::Hide);
    return odds;
}

// Builds the switched-off pattern tile for one summon result. Its 190 by 270 size must equal the
// grid's cell size in BuildResults, because the parts inside have fixed offsets for that size. It
// holds the parts for cards and talents at once, so code that fills a tile has to hide what does
// not apply.
CardResultUI* ResultTile(Engine::Transform* parent) {
    Engine::GameObject* go = Node("ResultTile", parent, Vec2(0), Vec2(190, 270));
    auto* tile = go->AddComponent<CardResultUI>();
    Engine::Image* bg = Box("Bg", &go->transform(), kCardFace, Vec2(0), Vec2(190, 270));
    bg->sprite = Kit::kTile;
    bg->raycastTarget = false;
    // The picture, the name under it, and a talent's line of text (three short lines) under that, all
    // inside the tile; a card shows its progress bar where a talent shows its text.
    Engine::Image* pic = Picture("Avatar", &go->transform(), kWhite, Vec2(0, 40), Vec2(150, 150));
    pic->sprite = "rounded:0.15";
    tile->avt = pic;
    tile->txtName = Label("Name", &go->transform(), "", 24, Vec2(0, -55), Vec2(186, 30));
    tile->txtDesc = Label("Desc", &go->transform(), "", 17, Vec2(0, -101), Vec2(180, 62));
    tile->fill = Bar("Process", &go->transform(), kGreen, Vec2(-10, 24), Vec2(150, 30), kBottom);
    // The fill's parent is the track, so this holds the whole bar and switching it off hides both.
    // The text over the bar is a sibling, not a child, and has to be hidden or emptied separately.
    tile->objProcess = tile->fill->transform().parent()->gameObject();
    tile->txtProcess = Label("ProcessTxt", &go->transform(), "", 22, Vec2(-10, 24), Vec2(150, 30), kBottom);
    Engine::Image* arrow =
        Icon("ArrowUp", &go->transform(), "\xE2\x96\xB2", kGreen, Vec2(78, 24), 34, kBottom);
    tile->imgArrowUp = arrow;
    Engine::Image* max = Box("Max", &go->transform(), kGold, Vec2(0, 62), Vec2(80, 30), kBottom);
    max->sprite = "rounded:0.4";
    Label("Text", &max->transform(), "MAX", 20, Vec2(0), Vec2(80, 30))->color = kDark;
    tile->max = max->gameObject();
    Engine::Text* sell = Label("Sell", &go->transform(), "", 40, Vec2(-10, -10), Vec2(100, 50), Vec2(1, 1));
    sell->color = kGold;
    tile->txtSell = sell;
    go->SetActive(false);
    return tile;
}

// Builds the summon results: one dim that carries the grid of tiles, the level progress box, the
// strength block and two buttons. All but the title and the grid start switched off, so
// PanelSummonCard decides when each appears.
PanelSummonCard* BuildResults(Engine::Transform* root, std::shared_ptr<const SummoningRateCollection> rates) {
    Engine::Image* dim = Dim("PanelSummonCard", root);
    dim->color = Engine::Color(0.02f, 0.03f, 0.08f, 0.92f);
    auto* summon = dim->gameObject()->AddComponent<PanelSummonCard>();
    Engine::Transform* d = &dim->transform();
    Label("Title", d, "SUMMONED!", 70, Vec2(0, -300), Vec2(900, 100), kTop)->color = kGold;
    // Room for two rows of five: 5 * 190 + 4 * 14 = 1006 of the 1040 width, and 2 * 270 + 20 = 560
    // of the 580 height. A third row would need 850 and run past the box.
    Engine::GameObject* grid = Node("X5", d, Vec2(0, 80), Vec2(1040, 580));
    auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
    layout->cellSize = Vec2(190, 270);
    layout->spacing = Vec2(14, 20);
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 5;
    layout->childAlignment = Engine::TextAnchor::MiddleCenter;
    summon->x5 = grid;
    // The pattern hangs from the dim and not from the grid, so the layout does not count it as a
    // result.
    summon->baseCardResultUi = ResultTile(d);

    Engine::Button* close =
        MakeButton("BtnCloseSummon", d, "CLOSE", kGrey, Vec2(-230, 480), Vec2(400, 130), kBottom);
    Click(close, summon, &PanelSummonCard::Close);
    close->gameObject()->SetActive(false);
    summon->closeBtt = close->gameObject();
    Engine::Button* next =
        MakeButton("BtnContinueSummon", d, "CONTINUE", kGold, Vec2(230, 480), Vec2(400, 130), kBottom);
    Click(next, summon, &PanelSummonCard::ShowContinuce);
    next->gameObject()->SetActive(false);
    summon->continueBtt = next->gameObject();

    // Has the same centre as the grid and is built after it in an opaque colour, so while active
    // it covers the middle of the tiles.
    Engine::Image* barBox = Box("ProcessBarPanelSummon", d, kOpaquePanel, Vec2(0, 80), Vec2(900, 360));
    barBox->sprite = Kit::kPanel;
    auto* bar = barBox->gameObject()->AddComponent<ProcessBarPanelSummon>();
    bar->summoningRateCollection = std::move(rates);
    Label("Caption", &barBox->transform(), "COLLECTION LEVEL", 40, Vec2(0, -60), Vec2(800, 60), kTop);
    Engine::Image* badge = Box("Badge", &barBox->transform(), kBlue, Vec2(0, -160), Vec2(120, 120), kTop);
    badge->sprite = "circle";
    bar->txtCardLevel = Label("Level", &badge->transform(), "1", 60, Vec2(0), Vec2(120, 120));
    bar->imgProcess = Bar("Progress", &barBox->transform(), kGold, Vec2(0, 70), Vec2(760, 50), kBottom);
    bar->txtProcess = Label("ProcessTxt", &barBox->transform(), "", 32, Vec2(0, 70), Vec2(760, 50), kBottom);
    for (int i = 0; i < 2; ++i) {
        Engine::Image* flash = Icon("Flash" + std::to_string(i), &barBox->transform(), "\xE2\x9C\xA6", kGold,
                                    Vec2(i == 0 ? -420 : 420, -160), 90, kTop);
        bar->imgAnim.emplace_back(flash);
    }
    barBox->gameObject()->SetActive(false);
    summon->processBarPanelSummon = bar;
    StatInfo* strength = StrengthPanel("StatInfoClone", d, Vec2(0, -760), true);
    strength->gameObject()->SetActive(false);
    summon->statInfo = strength;
    return summon;
}

// Gives a look to sprite names that the panels use. The registry is shared and not owned by one
// HUD, so each name is tested first: building the overlays again, or after another place has
// registered a name, keeps the look already there.
void RegisterLooks() {
    // What a card or talent picture the art lacks looks like.
    if (!Engine::SpriteLooks::IsRegistered(kArtPlaceholder))
        Engine::SpriteLooks::Register(
            kArtPlaceholder, {Engine::SpriteShape::Rounded(0.15f), Engine::Color(0.55f, 0.65f, 0.9f, 1)});
    const Engine::Color tiers[] = {
        {0.8f, 0.55f, 0.3f, 1}, {0.8f, 0.82f, 0.88f, 1}, {1.f, 0.8f, 0.2f, 1}, {0.4f, 0.9f, 1.f, 1}};
    for (int i = 0; i < 4; ++i)
        if (!Engine::SpriteLooks::IsRegistered("talent_star_" + std::to_string(i)))
            Engine::SpriteLooks::Register("talent_star_" + std::to_string(i),
                                          {Engine::SpriteShape::Icon(U'\u2605', true), tiers[i]});
}

}  // namespace

// Builds the three overlays under the HUD root and hands them to the screens that open them. The
// collection, hero and shop components must already exist, since they are looked up here; the
// links of a missing one are skipped. The looks are registered before the panels that name them
// are built.
void BuildCollectionOverlays(GlobalUI& hud, Engine::Transform* hudRoot, Engine::GameObject& shopPanel) {
    RegisterLooks();
    BattleAssets* assets = BattleAssets::Current();
    // Without battle assets both panels get a null collection. Assets that do exist must have
    // `data` and `game` set, as both are followed here.
    std::shared_ptr<const SummoningRateCollection> rates =
        assets ? assets->data->game->summoningRateCollection : nullptr;
    PanelInfoCard* info = nullptr;
    BuildInfoCard(hudRoot, info);
    // Each builder gets its own copy of the shared pointer to one set of rates. The order of the
    // three calls is also the drawing order: results over odds over details.
    PanelLevelCardDetail* odds = BuildOdds(hudRoot, rates);
    PanelSummonCard* summon = BuildResults(hudRoot, rates);
    PanelCollection* collection =
        hud.panelCollection ? hud.panelCollection->GetComponent<PanelCollection>() : nullptr;
    if (collection) {
        collection->panelInfoCard = info;
        collection->panelLevelCardDetail = odds;
        collection->panelSummonCard = summon;
    }
    PanelHero* hero = hud.panelHero ? hud.panelHero->GetComponent<PanelHero>() : nullptr;
    if (hero) {
        hero->panelInfoCard = info;
        hero->panelSummonCard = summon;
    }
    // The shop gets the two screens, not the overlays, and either pointer may be null if its
    // screen was missing above.
    if (auto* shop = shopPanel.GetComponent<PanelShop>()) {
        shop->panelCollection = collection;
        shop->panelHero = hero;
    }
}

}  // namespace Vexlore::Content
