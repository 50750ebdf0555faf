// The collection panel: the collection level, the loadout slots, the cards by group in a scroll
// view, and the two summon buttons.
#include "content/meta/CollectionContent.h"

#include <string>
#include <vector>

#include "content/UiKit.h"
#include "content/battle/BattleAssets.h"
#include "content/meta/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/meta/CardInformationTile.h"
#include "game/meta/CardSelectedInfo.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/PanelCollection.h"
#include "game/meta/PanelUtil.h"

namespace Vexlore::Content {
namespace {

using namespace MetaUi;
using namespace PanelUi;
using Engine::Vec2;

// These two and a margin of 10 put the panel's lower edge at 430 on the 1920-high canvas.
constexpr float kBarHeight = 220, kBannerLift = 200;
// A tab's panel reaches up to just under the currency pills, so that the home screen's side buttons
// (DAILY, MISSIONS) stay whole under it and do not show above its edge.
constexpr float kPanelTopGap = 110;
// The number of slots built is also the length of hud.listSelectedCard, which the meta bot uses as
// the limit when it fills the loadout.
constexpr int kLoadoutSlots = 4;
// The panel is 1080 wide, so the list keeps 20 free on each side. Groups are 40 narrower again,
// 1000, and four tiles of 230 with three gaps of 16 take 968 of that; a wider tile or gap has only
// 32 to spare.
constexpr float kScrollWidth = 1040;
const Vec2 kTileSize{230, 300};

// One section of the card list. The title is both the heading and part of the object's name, as in
// GroupUNITS.
struct GroupSpec {
    CardGroup group;
    const char* title;
    std::vector<CardType> cards;
};

// The designers' groups, in display order. The negative amount cards are track hazards, not
// collection cards, so no group lists them.
const std::vector<GroupSpec>& Groups() {
    using C = CardType;
    static const std::vector<GroupSpec> groups = {
        {CardGroup::Transform,
         "UNITS",
         {C::Chicken,    C::Spider,     C::Bee,       C::Dino,      C::Turtle,    C::Squid,
          C::Golem,      C::Dragon,     C::Horse,     C::Fox,       C::Zombie,    C::Rifle,
          C::Pistol,     C::ArcherWood, C::Archer,    C::Cannon,    C::SpiderMan, C::SpiderMiles,
          C::Spider2099, C::SpiderGwen, C::Porcupine, C::JellyFish, C::Skeleton,  C::KnightHorse}},
        {CardGroup::Equipment,
         "EQUIPMENT",
         {C::Shield, C::Sword, C::Axe, C::Hammer, C::Scythe, C::Trident, C::LeatherArmor, C::IronArmor,
          C::GoldArmor, C::DiamondArmor}},
        {CardGroup::Buff, "BUFFS", {C::Evolve, C::HpUp}},
        {CardGroup::Spell, "SPELLS", {C::Tnt, C::Ufo, C::Meteor, C::Poison}},
        {CardGroup::Amount,
         "AMOUNT",
         {C::Plus_1, C::Plus_2, C::Plus_3, C::Plus_4, C::Plus_5, C::Plus_6, C::x_x_2, C::x_x_3, C::x_x_4,
          C::x_x_5, C::x_x_6, C::x_d_2, C::x_d_3}},
    };
    return groups;
}

// The tile template, a hidden child of the panel: picture and name, level, copies bar, and the
// layers each tile state shows.
CardInformationTile* TileTemplate(Engine::Transform* parent) {
    // The tile's root is the button itself, with a clear face, so the whole 230 by 300 area takes
    // the tap. The image layers laid over it have raycastTarget off; otherwise they would catch
    // the tap meant for the button.
    Engine::Button* face = MakeButton("CardTile", parent, "", kClear, Vec2(0), kTileSize);
    auto* tile = face->gameObject()->AddComponent<CardInformationTile>();
    tile->button = face;
    face->onClick.AddPersistentListener(tile, &CardInformationTile::OnClickSelectCardNew);
    Engine::Image* bg = Box("Bg", &face->transform(), kCardFace, Vec2(0), kTileSize);
    Engine::RectTransform::Of(*bg->gameObject())->Stretch();
    bg->sprite = Kit::kTile;
    bg->raycastTarget = false;
    tile->imgBgCard = bg;
    // Both states get the same background sprite, so on and off do not differ by their background.
    tile->bgOn = tile->bgOff = Kit::kTile;
    Engine::Image* pic = Picture("Avatar", &face->transform(), kAvatar, Vec2(0, 22), Vec2(170, 170));
    pic->sprite = "rounded:0.15";
    tile->imgCard = pic;
    tile->txtName = Label("Name", &face->transform(), "", 26, Vec2(0, -78), Vec2(220, 34));
    tile->txtLevel = Label("Level", &face->transform(), "", 26, Vec2(0, -14), Vec2(220, 34), kTop);

    // The copies bar is shifted left by 14 and spans -102 to 74, which leaves room for the arrow
    // centred at 92. The arrow starts hidden, as do the MAX badge and the other state layers
    // below.
    Engine::GameObject* info = Node("Info", &face->transform(), Vec2(0, 28), Vec2(210, 40), kBottom);
    tile->objInfoCard = info;
    tile->cardPercent = Bar("Copies", &info->transform(), kGreen, Vec2(-14, 0), Vec2(176, 34));
    tile->textCurrentCard = Label("Count", &info->transform(), "", 24, Vec2(-14, 0), Vec2(176, 34));
    Engine::Image* arrow = Icon("ArrowUp", &info->transform(), "\xE2\x96\xB2", kGreen, Vec2(92, 0), 40);
    arrow->gameObject()->SetActive(false);
    tile->imgArrowUp = arrow;

    Engine::Image* max = Box("Max", &face->transform(), kGold, Vec2(-8, -8), Vec2(70, 36), Vec2(1, 1));
    max->sprite = "rounded:0.4";
    max->raycastTarget = false;
    Label("Text", &max->transform(), "MAX", 22, Vec2(0), Vec2(70, 36))->color =
        Engine::Color(0.1f, 0.1f, 0.1f, 1);
    max->gameObject()->SetActive(false);
    tile->maxLv = max->gameObject();

    // Stretched to the tile's size, so it dims the whole card while the condition text is shown on
    // top of it. The text is a child, so switching this one object shows or hides both.
    Engine::Image* condition = Box("ConditionLv", &face->transform(), kDim, Vec2(0), kTileSize);
    Engine::RectTransform::Of(*condition->gameObject())->Stretch();
    condition->sprite = "rounded:0.12";
    condition->raycastTarget = false;
    tile->txtCondition = Label("Text", &condition->transform(), "", 28, Vec2(0), Vec2(200, 120));
    condition->gameObject()->SetActive(false);
    tile->objConditionLv = condition->gameObject();
    // The coin and gem unlocks are twins at the same place, built in one loop. The conditional
    // expressions on the left of the assignments choose which field receives the object, so each
    // pass fills its own price text, button and holder. Both holders start hidden, and because
    // they overlap exactly only one should be shown at a time.
    for (bool money : {true, false}) {
        Engine::GameObject* buy = Node(money ? "ConditionMoney" : "ConditionGem", &face->transform(),
                                       Vec2(0, 30), Vec2(200, 70), kBottom);
        Engine::Button* unlock =
            MakeButton("Unlock", &buy->transform(), "", money ? kGold : kGem, Vec2(0), Vec2(200, 70));
        (money ? tile->txtMoneyUnlock : tile->txtGemUnlock) =
            Label("Price", &unlock->transform(), "", 28, Vec2(0), Vec2(190, 60));
        unlock->onClick.AddPersistentListener(
            tile, money ? &CardInformationTile::UnlockCard : &CardInformationTile::UnlockCardByGem);
        (money ? tile->btnUnlock : tile->btnUnlockGem) = unlock;
        buy->SetActive(false);
        (money ? tile->objConditionMoney : tile->objConditionGem) = buy;
    }
    // The coin level-up of the tile is kept out of sight: levels are bought with copies.
    Engine::GameObject* lvUp = Node("InfoLvUp", &face->transform(), Vec2(0), Vec2(200, 70), kBottom);
    tile->btnLvUp = MakeButton("LvUp", &lvUp->transform(), "UP", kGold, Vec2(0), Vec2(200, 70));
    tile->btnLvUp->onClick.AddPersistentListener(tile, &CardInformationTile::UpLevelCard);
    lvUp->SetActive(false);
    tile->objInfoLvUp = lvUp;

    Engine::Image* disable = Box("Disable", &face->transform(), kDim, Vec2(0), kTileSize);
    Engine::RectTransform::Of(*disable->gameObject())->Stretch();
    disable->raycastTarget = false;
    disable->gameObject()->SetActive(false);
    tile->disableUI = disable->gameObject();
    // The frame is 12 larger than the tile, so 6 stick out on each side. Two neighbouring frames
    // would use 12 of the 16 between tiles and still not touch.
    Engine::Image* selected = Box("Selected", &face->transform(), kGold, Vec2(0), kTileSize + Vec2(12));
    selected->sprite = Kit::kFrame;
    selected->raycastTarget = false;
    selected->gameObject()->SetActive(false);
    tile->selectedGO = selected->gameObject();

    // The template itself stays inactive; only its fields and children are set up here.
    face->gameObject()->SetActive(false);
    return tile;
}

// Adds the slots to hud.listSelectedCard in order, so a slot's id equals its index there and the
// slot number used with the profile. The list is appended to and not cleared, so this must run
// once per hud; a second run would add ids 0 to 3 again.
void BuildLoadout(GlobalUI& hud, Engine::Transform* panel) {
    Label("LoadoutTitle", panel, "LOADOUT - dealt at every level start", 30, Vec2(0, -208), Vec2(900, 44),
          kTop);
    for (int i = 0; i < kLoadoutSlots; ++i) {
        // The centres are 180 apart and symmetrical about the middle: -270, -90, 90 and 270. With
        // a width of 150 that leaves 30 between slots, enough for the gold outlines, which reach 8
        // past each edge. Another slot count needs a new starting offset to stay centred.
        Engine::Button* slot =
            MakeButton("LoadoutSlot" + std::to_string(i), panel, "", Engine::Color(1, 1, 1, 0.12f),
                       Vec2(-270.f + 180.f * i, -330), Vec2(150, 190), kTop);
        auto* info = slot->gameObject()->AddComponent<CardSelectedInfo>();
        info->id = i;
        Label("Empty", &slot->transform(), "+", 60, Vec2(0), Vec2(150, 190))->color =
            Engine::Color(1, 1, 1, 0.35f);
        Engine::Image* outline = Box("Outline", &slot->transform(), kGold, Vec2(0), Vec2(166, 206));
        outline->sprite = Kit::kFrame;
        outline->raycastTarget = false;
        outline->gameObject()->SetActive(false);
        info->imgSelectableOutline = outline->gameObject();
        Engine::Image* card = Picture("Card", &slot->transform(), kAvatar, Vec2(0), Vec2(136, 176));
        card->sprite = "rounded:0.15";
        // Only the image component is switched off, not its object, so an empty slot shows the
        // plus sign beneath.
        card->SetEnabled(false);
        info->imgSelectedCard = card;
        hud.listSelectedCard.emplace_back(info);
    }
}

// Lays out the round level badge and the progress bar in one row. The bar ends at x = 200 and the
// video coin button, built by the caller, begins at 205, so neither can grow towards the other. No
// listeners are added here; BuildCollectionPanel attaches one to both buttons through the fields
// stored in the collection.
void BuildLevelBar(PanelCollection& collection, Engine::Transform* panel) {
    Engine::Button* badge =
        MakeButton("BtnCardLevel", panel, "", kBlue, Vec2(-440, -130), Vec2(110, 110), kTop);
    badge->GetComponent<Engine::Image>()->sprite = Kit::kRound;
    collection.txtLevel = Label("Level", &badge->transform(), "1", 52, Vec2(0), Vec2(110, 110));
    collection.btnCardLevel = badge;
    // The clear button is larger than the bar it holds, so the caption and the space around the
    // bar react to a tap as well.
    Engine::Button* bar =
        MakeButton("BtnProgressCard", panel, "", kClear, Vec2(-80, -130), Vec2(560, 90), kTop);
    Label("Caption", &bar->transform(), "COLLECTION LEVEL - tap for the odds", 26, Vec2(0, 26),
          Vec2(560, 34));
    collection.imgFillProcess = Bar("Progress", &bar->transform(), kGold, Vec2(0, -16), Vec2(540, 40));
    collection.txtProcess = Label("Process", &bar->transform(), "", 28, Vec2(0, -16), Vec2(540, 40));
    collection.btnProgressCard = bar;
}

}  // namespace

// Builds the whole tab under hudRoot and stores its parts in the hud and in a PanelCollection
// component on the panel. The component has to exist before the level bar, list and buttons are
// made, as they are written into its fields, and the panel is hidden only at the end.
void BuildCollectionPanel(GlobalUI& hud, Engine::Transform* hudRoot) {
    // Edges are measured from the bottom of a 1920-high canvas, while the box is placed from its
    // centre. With bottom 430 and top 1810 the height is 1380 and the centre is 1120, which less
    // 960 gives a y of 160.
    const float bottom = kBarHeight + kBannerLift + 10, top = 1920 - kPanelTopGap;
    Engine::Image* panel = Box("PanelCollection", hudRoot, Engine::Color(kPanel.r, kPanel.g, kPanel.b, 1),
                               Vec2(0, (bottom + top) / 2 - 960), Vec2(1080, top - bottom));
    panel->sprite = Kit::kPanel;  // rounded and rimmed like the other tabs' panels
    Engine::Transform* p = &panel->transform();
    Label("Title", p, "COLLECTION", 52, Vec2(0, -50), Vec2(700, 70), kTop);
    auto* collection = panel->gameObject()->AddComponent<PanelCollection>();
    // Without loaded battle assets the rates keep the component's default and the panel is still
    // built.
    if (BattleAssets* assets = BattleAssets::Current())
        collection->summoningRateCollection = assets->data->game->summoningRateCollection;
    hud.panelCollection = panel->gameObject();

    BuildLevelBar(*collection, p);
    // This button and the close button are kept in the hud rather than in the collection, and
    // neither gets a listener in this function.
    hud.btnAdsMoney =
        MakeButton("BtnAdsMoney", p, "+3000 \xE2\x96\xB6", kGreen, Vec2(330, -150), Vec2(250, 90), kTop, 34);
    hud.btnCloseCollection =
        MakeButton("BtnCloseCollection", p, "\u2716", kRed, Vec2(-60, -50), Vec2(90, 90), Vec2(1, 1));
    BuildLoadout(hud, p);

    Engine::ScrollRect* scroll = nullptr;
    const float scrollTop = 445, scrollBottom = 200;
    // The list fills what the fixed parts leave: 445 above for title, level bar and loadout, and
    // 200 below for the card count and summon buttons. That is 1380 - 445 - 200 = 735, so its
    // centre lies 812.5 below the panel's top. Moving the rows above or below means adjusting
    // these two margins.
    const float height = (top - bottom) - scrollTop - scrollBottom;
    Engine::Transform* content = VerticalScroll("CardList", p, Vec2(0, -scrollTop - height / 2),
                                                Vec2(kScrollWidth, height), &scroll, 10, kTop);
    collection->scrollRect = scroll;
    for (const GroupSpec& spec : Groups()) {
        Engine::GameObject* group =
            Node(std::string("Group") + spec.title, content, Vec2(0), Vec2(kScrollWidth - 40, 70));
        // The layout stacks header and tile grid, and the fitter takes the group's height from
        // them, so the 70 given above is only a starting size. A group therefore grows with the
        // tiles put into its grid.
        auto* layout = group->AddComponent<Engine::VerticalLayoutGroup>();
        layout->spacing = 8;
        layout->childAlignment = Engine::TextAnchor::UpperCenter;
        group->AddComponent<Engine::ContentSizeFitter>()->verticalFit =
            Engine::ContentSizeFitter::FitMode::PreferredSize;
        Engine::GameObject* header =
            Node("Header", &group->transform(), Vec2(0), Vec2(kScrollWidth - 40, 56));
        Engine::Text* title =
            Label("Title", &header->transform(), spec.title, 36, Vec2(20, 0), Vec2(500, 56), Vec2(0, 0.5f));
        title->alignment = Engine::TextAnchor::MiddleLeft;
        // With the pivot on the same side as the anchor, the offset of 20 is the distance from the
        // group's edge to the text's edge. The count does the same on the right. With a centred
        // pivot the 500-wide title would hang out past the left edge.
        Engine::RectTransform::Of(*title->gameObject())->SetPivot(Vec2(0, 0.5f));
        Engine::Text* count =
            Label("Count", &header->transform(), "0/0", 32, Vec2(-20, 0), Vec2(200, 56), Vec2(1, 0.5f));
        count->alignment = Engine::TextAnchor::MiddleRight;
        Engine::RectTransform::Of(*count->gameObject())->SetPivot(Vec2(1, 0.5f));
        Engine::Transform* grid =
            Grid("Tiles", &group->transform(), kScrollWidth - 40, kTileSize, Vec2(16, 16), 4);
        PanelCollection::CardGroupUi ui;
        // This record ties the group's objects to its card list. The tiles themselves are not made
        // here; the grid is still empty and the group hidden when it is handed over.
        ui.activeGroup = group;
        ui.content = grid;
        ui.numTxt = count;
        ui.cards = spec.cards;
        ui.group = spec.group;
        collection->cardGroups.push_back(ui);
        group->SetActive(false);
    }
    // The template hangs on the panel and not on the list's content, so it takes no part in the
    // layout of the groups.
    collection->baseCardInfo = TileTemplate(p);

    Label("NumCardCaption", p, "CARDS OWNED", 26, Vec2(-70, 178), Vec2(300, 40), kBottom);
    collection->numCardTxt = Label("NumCard", p, "", 28, Vec2(90, 178), Vec2(200, 40), kBottom);
    struct SummonSpec {
        const char* name;
        const char* caption;
        int price;
        float x;
    };
    // The price here is printed on the button and tells the two buttons apart, but it is not
    // passed to the summon call, so a new price must be changed where the coins are charged as
    // well. Ten cards at 950 cost 50 less than ten singles at 100. The buttons, 470 wide and
    // centred at -255 and 255, leave 40 between them.
    for (const SummonSpec& s : {SummonSpec{"BtnSummon1", "SUMMON 1", 100, -255},
                                SummonSpec{"BtnSummon10", "SUMMON 10", 950, 255}}) {
        Engine::Button* button = MakeButton(s.name, p, "", kGold, Vec2(s.x, 85), Vec2(470, 130), kBottom);
        ButtonOverlay(*button);
        Label("Caption", &button->transform(), s.caption, 42, Vec2(0, 22), Vec2(460, 56))->color =
            Engine::Color(0.1f, 0.1f, 0.15f, 1);
        Icon("Coin", &button->transform(), "$", Engine::Color(0.8f, 0.5f, 0.05f, 1), Vec2(-50, -32), 44);
        Label("Price", &button->transform(), std::to_string(s.price), 34, Vec2(20, -32), Vec2(140, 44))
            ->color = Engine::Color(0.1f, 0.1f, 0.15f, 1);
        // The listener captures references that it tests before use, instead of raw pointers, so a
        // press after the panel or button is gone does nothing.
        Engine::Ref<PanelCollection> ref(collection);
        Engine::Ref<Engine::Button> self(button);
        // Must match the price in the list above. If only one of them changed, both buttons would
        // summon a single card and the second would replace the first in collection->x1, leaving
        // x10 unset for code that presses it, such as the meta bot.
        const bool ten = s.price == 950;
        // A summon the player cannot pay for shakes the button.
        button->onClick.AddListener([ref, self, ten] {
            if (!ref) return;
            const bool done = ten ? ref->SummonTen() : ref->SummonOne();
            if (!done && self) PanelUtil::ShakeRefused(*self);
        });
        (ten ? collection->x10 : collection->x1) = button;
    }
    Engine::Ref<PanelCollection> ref(collection);
    // Badge and bar share one action, so a tap on either opens the same detail view.
    for (const auto& b : {collection->btnCardLevel, collection->btnProgressCard}) {
        PanelUtil::PressBounce(b);
        b->onClick.AddListener([ref] {
            if (ref) ref->ShowPanelDetail();
        });
    }
    // Hidden last, once the children and fields are in place, so the tab stays closed until
    // something opens it.
    panel->gameObject()->SetActive(false);
}

}  // namespace Vexlore::Content
