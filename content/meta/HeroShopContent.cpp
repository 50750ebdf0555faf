// The hero panel (the strength block, the talent tiles, the talent summons) and the shop panel
// (the three daily offers).
#include <string>
#include <vector>

#include "content/UiKit.h"
#include "content/battle/BattleAssets.h"
#include "content/battle/BattleData.h"
#include "content/meta/CollectionContent.h"
#include "content/meta/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/meta/ArtSprites.h"
#include "game/meta/CardHeroUI.h"
#include "game/meta/PanelHero.h"
#include "game/meta/PanelShop.h"
#include "game/meta/PanelUtil.h"
#include "game/meta/StatInfo.h"
#include "game/meta/TalentDetail.h"

namespace Vexlore::Content {

using namespace MetaUi;
using namespace PanelUi;
using Engine::Vec2;

namespace {

// The picture of the first talent of a rarity in the catalogue (the placeholder when none).
std::string TalentPictureOf(CardRarity rarity) {
    // The load result is checked before its data is touched, so a failed load also ends at the
    // placeholder. Among several talents of one rarity the order of the catalogue decides.
    const BattleDataResult& loaded = DefaultBattleData();
    if (loaded.Ok())
        for (const CardHeroConfig& talent : loaded.data->game->dataHero->listCardHeroConfig)
            if (talent.rarity == rarity) return ArtSprite(talent.avt);
    return kArtPlaceholder;
}

// Text colour for gold and other bright faces, where a light text would be hard to read.
const Engine::Color kDark{0.1f, 0.1f, 0.15f, 1};
// Currency discs on buttons of their own colour.
const Engine::Color kDeepGold{0.8f, 0.5f, 0.05f, 1};
const Engine::Color kDeepSoul{0.45f, 0.2f, 0.8f, 1};
// Used for the tile template and for the cells of the grid, so that both keep the same size.
const Vec2 kTalentTile{230, 300};

// The position is the centre of the box and not the start of the text. At x = -150 with a box 500
// wide, the text begins at -400.
Engine::Text* LeftLabel(const std::string& name, Engine::Transform* parent, const std::string& text, int size,
                        Vec2 position, Vec2 box) {
    Engine::Text* label = Label(name, parent, text, size, position, box);
    label->alignment = Engine::TextAnchor::MiddleLeft;
    return label;
}

// Builds the one hidden tile that PanelHero receives as its cardHeroPref. Parts that depend on a
// talent's state (stars, arrow, MAX badge, selection frame) start hidden, and the texts start
// empty.
CardHeroUI* TalentTemplate(Engine::Transform* parent) {
    Engine::Button* face = MakeButton("TalentTile", parent, "", kClear, Vec2(0), kTalentTile);
    auto* tile = face->gameObject()->AddComponent<CardHeroUI>();
    // Bound as a persistent listener to the component on the same object, unlike the lambdas used
    // for the fixed buttons. The tile serves as a template, and a copy's click has to reach the
    // copy's own CardHeroUI.
    face->onClick.AddPersistentListener(tile, &CardHeroUI::OnClickCard);
    // Stretched so that it follows the tile's size, and kept out of pointer hits so that the press
    // goes to the button face.
    Engine::Image* bg = Box("Bg", &face->transform(), kCardFace, Vec2(0), kTalentTile);
    Engine::RectTransform::Of(*bg->gameObject())->Stretch();
    bg->sprite = Kit::kTile;
    bg->raycastTarget = false;
    Engine::Image* pic = Picture("Avatar", &face->transform(), kTalentAvatar, Vec2(0, 30), Vec2(150, 150));
    pic->sprite = "rounded:0.15";
    tile->avt = pic;
    tile->levelCard = Label("Level", &face->transform(), "", 26, Vec2(0, -14), Vec2(220, 34), kTop);
    tile->txtName = Label("Name", &face->transform(), "", 24, Vec2(0, -62), Vec2(224, 32));
    // Five stars, 36 units apart and 34 wide, centred on the tile: -72, -36, 0, 36, 72. The star
    // node stays active and just its image is hidden, so the component is there for the tile to
    // use.
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* starGo =
            Node("Star" + std::to_string(i), &face->transform(), Vec2(-72.f + 36.f * i, -95), Vec2(34, 34));
        auto* star = starGo->AddComponent<TalentStar>();
        Engine::Image* img = Picture("Img", &starGo->transform(), kWhite, Vec2(0), Vec2(34, 34));
        img->gameObject()->SetActive(false);
        star->starImg = img;
        star->tierSprites = {"talent_star_0", "talent_star_1", "talent_star_2", "talent_star_3"};
        tile->talentStars.emplace_back(star);
    }
    // The count has the same place and size as the progress bar and is built after it, so the
    // number stands on the bar. The bar is shifted by -14 to make room: it ends at 74, exactly
    // where the 36-wide arrow centred on 92 begins.
    Engine::GameObject* info = Node("Info", &face->transform(), Vec2(0, 26), Vec2(210, 36), kBottom);
    tile->cardInfo = info;
    tile->cardOwnPercent = Bar("Copies", &info->transform(), kGreen, Vec2(-14, 0), Vec2(176, 32));
    tile->cardCount = Label("Count", &info->transform(), "", 22, Vec2(-14, 0), Vec2(176, 32));
    Engine::Image* arrow = Icon("ArrowUp", &info->transform(), "\xE2\x96\xB2", kGreen, Vec2(92, 0), 36);
    arrow->gameObject()->SetActive(false);
    tile->imgArrowUp = arrow->gameObject();
    // The badge is anchored to the tile's top right corner; its text is a child, so switching
    // maxLv covers both.
    Engine::Image* max = Box("Max", &face->transform(), kGold, Vec2(-8, -8), Vec2(70, 34), Vec2(1, 1));
    max->sprite = "rounded:0.4";
    max->raycastTarget = false;
    Label("Text", &max->transform(), "MAX", 22, Vec2(0), Vec2(70, 34))->color = kDark;
    max->gameObject()->SetActive(false);
    tile->maxLv = max->gameObject();
    // 12 units larger than the tile both ways, so the frame stands out by 6 on each side. Within
    // the grid's spacing of 16, the frames of two neighbours would not touch.
    Engine::Image* selected = Box("Selected", &face->transform(), kGold, Vec2(0), kTalentTile + Vec2(12));
    selected->sprite = Kit::kFrame;
    selected->raycastTarget = false;
    selected->gameObject()->SetActive(false);
    tile->selectedGO = selected->gameObject();
    // The template itself must not show. A copy of an inactive object starts inactive too, so it
    // has to be switched on after it is filled.
    face->gameObject()->SetActive(false);
    return tile;
}

// A summon button: caption, currency icon and price; the price text is returned.
Engine::Button* SummonButton(const std::string& name, Engine::Transform* parent, const std::string& caption,
                             const std::string& glyph, Engine::Color iconColor, Vec2 position,
                             Engine::Text** price) {
    Engine::Button* button = MakeButton(name, parent, "", kGold, position, Vec2(470, 130), kBottom);
    ButtonOverlay(*button);
    Label("Caption", &button->transform(), caption, 42, Vec2(0, 22), Vec2(460, 56))->color = kDark;
    Icon("Currency", &button->transform(), glyph, iconColor, Vec2(-50, -32), 44);
    Engine::Text* text = Label("Price", &button->transform(), "", 34, Vec2(20, -32), Vec2(140, 44));
    text->color = kDark;
    // The button is the return value and the price text goes out through the pointer. A caller
    // that passes null still gets a complete button, but with an empty price.
    if (price) *price = text;
    return button;
}

// The stat breakdown over the hero panel: an attack block and a defence block with their ratings
// and one line per hero stat; opened from the strength block's DETAILS button.
void BuildHeroDetails(Engine::Transform* panel) {
    // Built before the sheet below, so that the open sheet covers this button.
    Engine::Button* open =
        MakeButton("BtnHeroStats", panel, "DETAILS", kBlue, Vec2(-120, -190), Vec2(190, 70), Vec2(1, 1), 30);
    Engine::Image* dim = Box("HeroStats", panel, kDim, Vec2(0), Vec2(1080, 1270));
    // Stretching replaces the fixed size given above, so the sheet covers the panel whatever its
    // height.
    Engine::RectTransform::Of(*dim->gameObject())->Stretch();
    Engine::Image* box =
        Box("Box", &dim->transform(), Engine::Color(0.12f, 0.14f, 0.22f, 1), Vec2(0, 40), Vec2(900, 900));
    box->sprite = Kit::kPanel;
    Label("Title", &box->transform(), "HERO STATS", 52, Vec2(0, -60), Vec2(800, 70), kTop);
    // One row per block. `types` lists the stats the block shows, `attack` chooses the component
    // class, and `y` is the block's top edge measured from the top of the box.
    struct BlockSpec {
        const char* name;
        const char* title;
        float y;
        std::vector<CardHeroType> types;
        bool attack;
    };
    // The first block starts at -150 and is 340 high, so it ends at -490; the second starts at
    // -520, which leaves 30 between them. A taller block needs the second `y` moved as well.
    const BlockSpec blocks[] = {
        {"AttackDetail",
         "ATTACK",
         -150,
         {CardHeroType::Attack, CardHeroType::CritDmg, CardHeroType::CritChange, CardHeroType::AtkSpeed},
         true},
        {"DefenseDetail", "DEFENSE", -520, {CardHeroType::Hp}, false}};
    for (const BlockSpec& spec : blocks) {
        Engine::GameObject* block = Node(spec.name, &box->transform(), Vec2(0, spec.y), Vec2(820, 340), kTop);
        // With the pivot on the top edge, `y` is where the block begins and its content runs
        // downwards.
        Engine::RectTransform::Of(*block)->SetPivot(Vec2(0.5f, 1));
        // The casts give both branches the same pointer type, which the conditional operator
        // needs; from here on the two kinds are filled alike through their base class.
        TalentDetail* detail = spec.attack
                                   ? static_cast<TalentDetail*>(block->AddComponent<TalentDetailAttack>())
                                   : static_cast<TalentDetail*>(block->AddComponent<TalentDetailDefense>());
        detail->childTypes = spec.types;
        LeftLabel("Title", &block->transform(), spec.title, 40, Vec2(-150, -30), Vec2(500, 56))->color =
            kGold;
        // LeftLabel takes no anchor, so the title is anchored again here, to the top of the block.
        // It is found as child 0, so nothing may be added to the block before the title.
        Engine::RectTransform::Of(*block->transform().GetChild(0)->gameObject())
            ->Set(Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0.5f, 0.5f), Vec2(-150, -30), Vec2(500, 56));
        detail->val = Label("Val", &block->transform(), "0", 44, Vec2(300, -30), Vec2(200, 56), kTop);
        // Starts 70 below the block's top, under the heading, and grows downwards. Four attack
        // lines of 56 with three gaps of 6 take 242 of the 260 units.
        Engine::GameObject* lines = Node("Lines", &block->transform(), Vec2(0, -70), Vec2(820, 260), kTop);
        Engine::RectTransform::Of(*lines)->SetPivot(Vec2(0.5f, 1));
        auto* layout = lines->AddComponent<Engine::VerticalLayoutGroup>();
        layout->spacing = 6;
        layout->childAlignment = Engine::TextAnchor::UpperCenter;
        detail->content = &lines->transform();
        // The template for a line sits beside the list and not in it, so the layout group neither
        // places it nor reserves room for it.
        Engine::GameObject* line = Node("Line", &block->transform(), Vec2(0), Vec2(800, 56));
        auto* component = line->AddComponent<TalentDetailComponent>();
        component->statName = LeftLabel("Name", &line->transform(), "", 34, Vec2(-150, 0), Vec2(500, 50));
        component->statVal = Label("Value", &line->transform(), "", 34, Vec2(300, 0), Vec2(200, 50));
        line->SetActive(false);
        detail->baseChild = component;
    }
    Engine::Button* close = MakeButton("BtnCloseHeroStats", &box->transform(), "CLOSE", kGrey, Vec2(0, 80),
                                       Vec2(360, 110), kBottom);
    // Both handlers hold a Ref and test it before use, so a click after the sheet is gone does
    // nothing.
    Engine::Ref<Engine::GameObject> ref(dim->gameObject());
    close->onClick.AddListener([ref] {
        if (ref) ref->SetActive(false);
    });
    open->onClick.AddListener([ref] {
        if (ref) ref->SetActive(true);
    });
    // Hidden as the last step; the DETAILS button, which stays outside the sheet, can bring it
    // back.
    dim->gameObject()->SetActive(false);
}

}  // namespace

// Builds the strength block and returns its StatInfo for the caller to keep. `clone` has no effect
// on the layout; it is passed on as IsClone, and the hero panel gives false.
StatInfo* StrengthPanel(const std::string& name, Engine::Transform* parent, Vec2 position, bool clone) {
    Engine::Image* block = Box(name, parent, Engine::Color(0, 0, 0, 0.3f), position, Vec2(1000, 230), kTop);
    block->sprite = Kit::kInset;
    block->raycastTarget = false;
    auto* info = block->gameObject()->AddComponent<StatInfo>();
    info->IsClone = clone;
    Label("Caption", &block->transform(), "HERO STRENGTH", 28, Vec2(0, -30), Vec2(600, 36), kTop)->color =
        kGold;
    info->totalS = Label("Total", &block->transform(), "", 64, Vec2(0, -88), Vec2(600, 76), kTop);
    // The row is 960 wide, enough for two bars of 440 with the gap of 40, which take 920. A third
    // would not fit at this size.
    Engine::GameObject* bars = Node("Bars", &block->transform(), Vec2(0, 50), Vec2(960, 70), kBottom);
    auto* layout = bars->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->spacing = 40;
    layout->childAlignment = Engine::TextAnchor::MiddleCenter;
    info->content = &bars->transform();
    // A hidden template, kept outside the row so that the layout does not count it as a bar.
    Engine::GameObject* bar = Node("StatBar", &block->transform(), Vec2(0), Vec2(440, 70));
    auto* statBar = bar->AddComponent<StatBar>();
    Engine::Image* icon = Picture("Icon", &bar->transform(), kWhite, Vec2(-180, 0), Vec2(60, 60));
    statBar->avt = icon;
    statBar->nameStat = LeftLabel("Name", &bar->transform(), "", 32, Vec2(-20, 0), Vec2(220, 60));
    statBar->statS = Label("Value", &bar->transform(), "", 36, Vec2(160, 0), Vec2(140, 60));
    bar->SetActive(false);
    info->statBarPref = statBar;
    return info;
}

// Sets the alpha to full so that nothing behind the panel shines through; the colour itself stays.
// An object without an Image is left as it is.
void Opaque(Engine::GameObject& panel) {
    if (auto* image = panel.GetComponent<Engine::Image>()) image->color.a = 1;
}

// Fills a panel that already has its final size, because the height of the scroll area is worked
// out from it once, here. The strength block comes first, then the tile list, then the summon
// buttons and the stat sheet.
void BuildHeroPanel(Engine::GameObject& panelGo) {
    Engine::Transform* p = &panelGo.transform();
    Opaque(panelGo);
    Label("NumCardCaption", p, "TALENTS", 30, Vec2(-420, -420), Vec2(200, 40), kTop);
    auto* hero = panelGo.AddComponent<PanelHero>();
    // Without current battle assets the panel is still built, and rollRatioConfig keeps its
    // default.
    if (BattleAssets* assets = BattleAssets::Current())
        hero->rollRatioConfig = assets->data->game->rollRatioConfig;
    hero->statInfo = StrengthPanel("StatInfo", p, Vec2(0, -250), false);
    hero->numCardTxt = Label("NumCard", p, "", 30, Vec2(-240, -420), Vec2(200, 40), kTop);
    Icon("Soul", p, "S", kSoul, Vec2(250, -420), 50, kTop);
    hero->soulTxt = Label("Souls", p, "0", 36, Vec2(370, -420), Vec2(180, 44), kTop);
    // The text box starts at 280, just right of the soul icon, which ends at 275. Left alignment
    // keeps the number next to the icon however many digits it has.
    hero->soulTxt->alignment = Engine::TextAnchor::MiddleLeft;

    // For a panel 1380 high, the list gets 1380 - 460 - 180 = 740 units and its centre lies 460 +
    // 370 = 830 below the top edge.
    const float height = panelGo.GetComponent<Engine::RectTransform>()->rect().height;
    // Room kept free at both ends: the talent count and soul row end about 445 below the top, and
    // the summon buttons reach 150 above the bottom.
    const float scrollTop = 460, scrollBottom = 180;
    Engine::ScrollRect* scroll = nullptr;
    Engine::Transform* content =
        VerticalScroll("Talents", p, Vec2(0, -scrollTop - (height - scrollTop - scrollBottom) / 2),
                       Vec2(1040, height - scrollTop - scrollBottom), &scroll, 10, kTop);
    // Four tiles of 230 and three gaps of 16 take 968 of the 1000 units, so a wider tile or gap
    // soon costs a column.
    hero->content = Grid("Tiles", content, 1000, kTalentTile, Vec2(16, 16), 4);
    // Parented to the panel and not to the grid, so the hidden template takes no cell.
    hero->cardHeroPref = TalentTemplate(p);

    Engine::Text* price = nullptr;
    hero->x1 = SummonButton("BtnTalent1", p, "SUMMON 1", "S", kDeepSoul, Vec2(-255, 85), &price);
    // PanelHero keeps this text and can update it; the text on the other button is not handed
    // over.
    hero->numSoulTxt = price;
    Engine::Text* priceTen = nullptr;
    hero->x10 = SummonButton("BtnTalent10", p, "SUMMON 10", "S", kDeepSoul, Vec2(255, 85), &priceTen);
    // Fixed text, written once. If the price of ten summons changes, this line has to change with
    // it.
    priceTen->text = "950";
    Engine::Ref<PanelHero> ref(hero);
    hero->x1->onClick.AddListener([ref] {
        if (ref) ref->SummonOne();
    });
    // Ten summons without the souls for them do nothing but shake the button.
    Engine::Ref<Engine::Button> ten(hero->x10.get());
    // The order of the tests matters: SummonTen runs as part of the condition, after the panel is
    // known to exist, and the button shakes just when the call returns false.
    hero->x10->onClick.AddListener([ref, ten] {
        if (ref && !ref->SummonTen() && ten) PanelUtil::ShakeRefused(*ten);
    });
    // Comes last, so that the stat sheet, once opened, lies over the tiles and the summon buttons.
    BuildHeroDetails(p);
}

void BuildShopPanel(Engine::GameObject& panelGo) {
    Engine::Transform* p = &panelGo.transform();
    Opaque(panelGo);
    auto* shop = panelGo.AddComponent<PanelShop>();
    // Both the assets and their price table may be absent; PanelShop then keeps the prices it was
    // created with.
    if (BattleAssets* assets = BattleAssets::Current(); assets && assets->data->game->shopPrices)
        shop->SetPrices(*assets->data->game->shopPrices);
    Label("Daily", p, "DAILY OFFERS - new every day", 32, Vec2(0, -140), Vec2(900, 44), kTop)->color = kGold;
    Icon("Coin", p, "$", kGold, Vec2(-300, -200), 50, kTop);
    shop->txtGold = Label("Gold", p, "0", 36, Vec2(-190, -200), Vec2(180, 44), kTop);
    Icon("Soul", p, "S", kSoul, Vec2(120, -200), 50, kTop);
    shop->txtSoul = Label("Soul", p, "0", 36, Vec2(230, -200), Vec2(180, 44), kTop);

    struct Offer {
        const char* name;
        const char* title;
        float y;
    };
    // The boxes are 290 high and 320 apart, which leaves 30 between them. The loop chooses
    // colours, currency and handlers by row number, so these rows cannot be reordered without
    // changing it.
    const Offer offers[] = {{"OfferCommon", "10 x COMMON CARD", -390},
                            {"OfferRare", "5 x RARE CARD", -710},
                            {"OfferTalent", "5 x HERO TALENT", -1030}};
    for (int i = 0; i < 3; ++i) {
        Engine::Image* box =
            Box(offers[i].name, p, Engine::Color(0, 0, 0, 0.3f), Vec2(0, offers[i].y), Vec2(1000, 290), kTop);
        box->sprite = Kit::kInset;
        box->raycastTarget = false;
        Engine::Transform* b = &box->transform();
        Engine::Text* title = LeftLabel("Title", b, offers[i].title, 32, Vec2(-30, 50), Vec2(390, 50));
        // Here and on the button below, row 2 is the soul offer: it gets the soul colour and the
        // "S" glyph, while the other two show the coin.
        title->color = i == 2 ? kSoul : (i == 1 ? kBlue : kWhite);
        Engine::Text* name = LeftLabel("Name", b, "", 32, Vec2(-30, -10), Vec2(380, 44));
        // Anchored to the middle of the box's right edge. At 300 wide and centred on -180, it ends
        // 30 short of that edge.
        Engine::Button* buy =
            MakeButton("BtnBuy", b, "", i == 2 ? kSoul : kGold, Vec2(-180, 0), Vec2(300, 130), Vec2(1, 0.5f));
        ButtonOverlay(*buy);
        Label("Caption", &buy->transform(), "BUY", 40, Vec2(0, 24), Vec2(280, 50))->color = kDark;
        Icon("Currency", &buy->transform(), i == 2 ? "S" : "$", i == 2 ? kDeepSoul : kDeepGold,
             Vec2(-60, -28), 40);
        Engine::Text* cost = Label("Cost", &buy->transform(), "", 32, Vec2(20, -28), Vec2(160, 44));
        cost->color = kDark;
        Engine::Ref<PanelShop> ref(shop);
        // The two card offers share one layout, and the row number picks which PanelShop fields
        // receive the parts. The talent offer needs three pictures and has its own branch.
        if (i < 2) {
            Engine::Image* pic = Picture("Picture", b, kAvatar, Vec2(110, 0), Vec2(180, 220), Vec2(0, 0.5f));
            pic->sprite = "rounded:0.15";
            (i == 0 ? shop->imgCommon : shop->imgRare) = pic;
            (i == 0 ? shop->txtCommonName : shop->txtRareName) = name;
            (i == 0 ? shop->txtCostCommon : shop->txtCostRare) = cost;
            (i == 0 ? shop->btn10Summon : shop->btn5Rare) = buy;
            // A copy of the choice for the handler, which runs long after the loop variable is
            // gone.
            const bool common = i == 0;
            buy->onClick.AddListener([ref, common] {
                if (ref) common ? ref->Buy10Common() : ref->Buy5Rare();
            });
        } else {
            // The three arrays and `targets` are read with the same index, so their order must
            // match: common, rare, epic.
            const Engine::Color colors[] = {kWhite, kBlue, kSoul};
            const char* labels[] = {"COMMON", "RARE", "EPIC"};
            const CardRarity rarities[] = {CardRarity::Common, CardRarity::Rare, CardRarity::Epic};
            // Pointers to the shop's fields, so that the loop can store each picture in its own
            // one.
            Engine::Ref<Engine::GameObject>* targets[] = {&shop->talentCommon, &shop->talentRare,
                                                          &shop->talentEpic};
            for (int r = 0; r < 3; ++r) {
                // The offer shows a talent of its rarity, its plate in the rarity's colour.
                Engine::Image* pic = Picture(std::string("Talent") + labels[r], b, kAvatar, Vec2(110, 20),
                                             Vec2(180, 180), Vec2(0, 0.5f));
                // Chosen once while the panel is built, from the catalogue and not from the day's
                // offer.
                pic->sprite = TalentPictureOf(rarities[r]);
                // A child of the picture, so it is hidden with it. The picture's lower edge is at
                // -90 and the plate spans -92 to -132, just beneath.
                Label("Rarity", &pic->transform(), labels[r], 28, Vec2(0, -112), Vec2(200, 40))->color =
                    colors[r];
                // All three pictures share one place in the box, so they start hidden, and no more
                // than one should be switched on at a time.
                pic->gameObject()->SetActive(false);
                *targets[r] = pic->gameObject();
            }
            shop->txtTalentName = name;
            shop->txtCostTalent = cost;
            shop->btnTalent = buy;
            buy->onClick.AddListener([ref] {
                if (ref) ref->Buy5Talent();
            });
        }
    }
}

}  // namespace Vexlore::Content
