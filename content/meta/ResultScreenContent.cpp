// The win and lose screens: the result panel with the multiplier bar and its arrow, the key slots,
// the chest panel, the new-card panel and the rating popup.
#include <string>

#include "content/GamePictures.h"
#include "content/UiKit.h"
#include "content/meta/MetaContent.h"
#include "content/meta/MetaWidgets.h"
#include "content/meta/ResultScreenArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/BoxKey.h"
#include "game/meta/LoseUI.h"
#include "game/meta/NewCardUi.h"
#include "game/meta/PanelOpenBox.h"
#include "game/meta/WinUI.h"

namespace Vexlore::Content {
namespace {

using namespace MetaUi;
using Engine::Vec2;

// Three key slots; the first child of each is the "collected" mark.
std::vector<Engine::Ref<Engine::GameObject>> KeySlots(Engine::Transform* parent, Vec2 at) {
    // Slots are returned from left to right, with their centres at -130, 0 and +130 from `at.x`.
    std::vector<Engine::Ref<Engine::GameObject>> slots;
    for (int i = 0; i < 3; ++i) {
        // An empty slot is the key's dark shape; the collected key lights up over it.
        Engine::Image* slot = Box("Key" + std::to_string(i), parent, Engine::Color(0, 0, 0, 0.45f),
                                  Vec2(at.x + 130.f * (i - 1), at.y), Vec2(100, 100));
        slot->sprite = GamePictures::kKey;
        slot->raycastTarget = false;
        Engine::Image* mark = Icon("Mark", &slot->transform(), "K", kGold, Vec2(0), 90);
        // The mark has to stay the first child of its slot, so add any further child after it. It
        // starts hidden, which leaves only the dark shape showing.
        mark->gameObject()->SetActive(false);
        slots.emplace_back(slot->gameObject());
    }
    return slots;
}

// Multiplier segments under the arrow: 1.5 | 2 | 3 | 2 | 1.5 across 990 units (x from -495 to 495).
void MultiplierBar(WinUI& ui, Engine::Transform* parent) {
    // Segments and arrow are children of this node, so they share one x axis with 0 in the middle
    // of the bar.
    Engine::GameObject* bar = Node("MultiplierBar", parent, Vec2(0, 180), Vec2(990, 90));
    struct Segment {
        float from, to;
        const char* text;
        Engine::Color color;
    };
    // These bounds only draw the bar. No multiplier is worked out here, so the bounds and captions
    // have to agree with the code that turns the arrow's position into one.
    const Segment segments[] = {{-495, -300, "x1.5", kGrey},
                                {-300, -140, "x2", kBlue},
                                {-140, 140, "x3", kGold},
                                {140, 300, "x2", kBlue},
                                {300, 495, "x1.5", kGrey}};
    for (const Segment& s : segments) {
        // Each box is centred between its bounds and 4 units narrower, which leaves a thin gap:
        // -300 to -140 gives a centre of -220 and a width of 156. The names "Segx1.5" and "Segx2"
        // occur twice, so a lookup by name cannot tell left from right.
        Engine::Image* seg = Box(std::string("Seg") + s.text, &bar->transform(), s.color,
                                 Vec2((s.from + s.to) / 2, 0), Vec2(s.to - s.from - 4, 90));
        seg->raycastTarget = false;
        Label("Text", &seg->transform(), s.text, 40, Vec2(0), Vec2(s.to - s.from, 90));
    }
    // The arrow starts at x = 0, over the x3 segment, and stands above the bar with its tip
    // pointing down.
    Engine::Image* arrow = Box("Arrow", &bar->transform(), kWhite, Vec2(0, 70), Vec2(40, 60));
    arrow->sprite = "glyph:bold:U+25BC";
    arrow->raycastTarget = false;
    ui.arrowXMoney = arrow->gameObject();
}

// Places an icon 70 units left of `at` and a number 60 units right of it. Only the number's text
// is returned, for the caller to store and update; the icon stays as built. For `at.x` = -300 the
// icon is centred at -370 and the number at -240.
Engine::Text* AmountRow(const std::string& name, Engine::Transform* parent, const std::string& glyph,
                        Engine::Color color, Vec2 at) {
    Icon(name + "Icon", parent, glyph, color, Vec2(at.x - 70, at.y), 70);
    return Label(name, parent, "0", 52, Vec2(at.x + 60, at.y), Vec2(200, 70));
}

// Builds the chest panel and hands its parts to the PanelOpenBox on it. The chest grid is left
// empty: PanelOpenBox gets the grid and one hidden chest as a template. The panel is a sibling of
// the result panel under the root, not a child, so hiding the result panel leaves it alone.
void BuildChestPanel(WinUI& ui, Engine::Transform* root) {
    Engine::Image* panel = Box("PanelOpenChest", root, kPanel, Vec2(0), Vec2(1000, 1500));
    panel->sprite = Kit::kPanel;
    auto* chests = panel->gameObject()->AddComponent<PanelOpenBox>();
    chests->winUI = &ui;
    chests->board = panel->gameObject();
    // The root's own object is taken as the canvas, so the caller has to pass the canvas transform
    // itself and not some node below it.
    chests->canvas = root->gameObject();
    Label("Title", &panel->transform(), "OPEN THE CHESTS", 60, Vec2(0, -80), Vec2(900, 90), kTop);
    Label("Best", &panel->transform(), "BEST REWARD", 32, Vec2(0, -160), Vec2(400, 50), kTop);
    Engine::Image* preview =
        Box("BestReward", &panel->transform(), kWhite, Vec2(0, -270), Vec2(150, 150), kTop);
    preview->raycastTarget = false;
    chests->imgBestReward = preview;
    chests->listImgReward = {GamePictures::CardAvatar(CardType::Spider2099),
                             GamePictures::CardAvatar(CardType::SpiderGwen), GamePictures::kGem};

    // 780 is exactly three cells and two gaps, 3 x 240 + 2 x 30, so nine chests fill the square.
    // Change the cell size, the spacing and this size together.
    Engine::GameObject* grid = Node("Content", &panel->transform(), Vec2(0, 20), Vec2(780, 780));
    auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
    layout->cellSize = Vec2(240, 240);
    layout->spacing = Vec2(30, 30);
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    chests->content = &grid->transform();

    // The chest template, a hidden child of the panel.
    Engine::Button* box = MakeButton("Chest", &panel->transform(), "", kClear, Vec2(0), Vec2(240, 240));
    // Each part that BoxKey is given below is a child somewhere under this button, so the template
    // is complete in itself and refers to nothing else on the panel.
    auto* key = box->gameObject()->AddComponent<BoxKey>();
    Engine::Image* closed =
        Box("Closed", &box->transform(), Engine::Color(0.6f, 0.4f, 0.2f, 1), Vec2(0), Vec2(220, 200));
    closed->sprite = "rounded:0.15";
    closed->raycastTarget = false;
    Label("Lock", &closed->transform(), "?", 90, Vec2(0), Vec2(200, 200));
    key->chest = closed->gameObject();
    Engine::GameObject* gift = Node("Gift", &box->transform(), Vec2(0), Vec2(220, 200));
    Icon("Gem", &gift->transform(), "G", kGem, Vec2(0, 25), 100);
    key->countTxt = Label("Count", &gift->transform(), "0", 48, Vec2(0, -65), Vec2(200, 60));
    key->gift = gift;
    Engine::GameObject* alphabet = Node("Alphabet", &box->transform(), Vec2(0), Vec2(220, 200));
    Label("Text", &alphabet->transform(), "BEST!", 40, Vec2(0, -80), Vec2(200, 50));
    key->alphabet = alphabet;
    Engine::Image* best = Box("BestReward", &box->transform(), kWhite, Vec2(0, 15), Vec2(140, 140));
    best->raycastTarget = false;
    key->imgBestReward = best;
    key->moreGemTxt = Label("MoreGem", &box->transform(), "", 40, Vec2(0, -80), Vec2(200, 50));
    // Only the template as a whole is hidden. The closed chest, gift, "BEST!" text and reward
    // picture lie over one another and are each left switched on, so which of them shows has to be
    // set on the chest itself.
    box->gameObject()->SetActive(false);
    chests->boxPref = box->gameObject();

    // These slots are separate from the ones in `ui.listKey` on the result panel; lighting a key
    // in one set does not light it in the other.
    chests->listKey = KeySlots(&panel->transform(), Vec2(0, -470));
    chests->getMore = MakeButton("BtnGetMore", &panel->transform(), "+3 KEYS (video)", kGreen, Vec2(0, 190),
                                 Vec2(480, 120), kBottom, 40);
    chests->notks = MakeButton("BtnNoThanks", &panel->transform(), "No thanks", kGrey, Vec2(0, 70),
                               Vec2(360, 90), kBottom, 36);
    // At 130 this button lies across the two above, which stand at 190 and 70. It is an
    // alternative to them and must not be shown at the same time; nothing here hides any of the
    // three.
    chests->goNext = MakeButton("BtnNext", &panel->transform(), "CONTINUE", kBlue, Vec2(0, 130),
                                Vec2(420, 120), kBottom, 44);
    panel->gameObject()->SetActive(false);
    ui.panelOpenChest = panel->gameObject();
}

// Builds the hidden panel for the next card: an empty row for the tiles, the percentage text, and
// one hidden tile as the template. The row, the text and the template go to `ui` as separate
// fields.
void BuildNewCardPanel(WinUI& ui, Engine::Transform* root) {
    Engine::Image* panel = Box("PanelNewCard", root, kPanel, Vec2(0), Vec2(1000, 1100));
    panel->sprite = Kit::kPanel;
    Label("Title", &panel->transform(), "NEXT CARD", 60, Vec2(0, -80), Vec2(900, 90), kTop);
    Engine::GameObject* grid = Node("GridCards", &panel->transform(), Vec2(0, 40), Vec2(900, 420));
    // The row keeps its tiles centred whatever their number. Three tiles of 260 with gaps of 30
    // take 840 of the 900 units; a fourth would not fit.
    auto* row = grid->AddComponent<Engine::HorizontalLayoutGroup>();
    row->spacing = 30;
    row->childAlignment = Engine::TextAnchor::MiddleCenter;
    ui.gridCards = &grid->transform();
    ui.percentNewChar = Label("Percent", &panel->transform(), "0%", 80, Vec2(0, -260), Vec2(500, 110));

    Engine::Image* bg =
        Box("NewCard", &panel->transform(), Engine::Color(0.25f, 0.3f, 0.46f, 1), Vec2(0), Vec2(260, 360));
    bg->sprite = Kit::kTile;
    bg->raycastTarget = false;
    auto* tile = bg->gameObject()->AddComponent<NewCardUi>();
    tile->cardBg = Engine::RectTransform::Of(*bg->gameObject());
    Engine::Image* icon = Box("Icon", &bg->transform(), kWhite, Vec2(0), Vec2(260, 360));
    icon->raycastTarget = false;
    // The picture covers the whole tile and is revealed by its fill: at 0 only the tile's
    // background shows, at 0.5 half of the picture does.
    icon->type = Engine::Image::Type::Filled;
    icon->fillMethod = Engine::FillMethod::Vertical;
    icon->fillAmount = 0;
    tile->cardIcon = icon;
    // The template is a child of the panel, not of the row, so it takes no place among the
    // laid-out tiles.
    bg->gameObject()->SetActive(false);
    ui.baseNewCardUi = bg->gameObject();

    ui.btnCloseNewCard = MakeButton("BtnContinue", &panel->transform(), "CONTINUE", kBlue, Vec2(0, 110),
                                    Vec2(420, 120), kBottom);
    panel->gameObject()->SetActive(false);
    ui.panelNewCard = panel->gameObject();
}

// Builds the hidden rating popup. Stars and their buttons go into two lists in the same pass, so
// index i in `ui.stars` and in `ui.starButtons` is the same star; both lists must be kept in step.
void BuildRatePopup(WinUI& ui, Engine::Transform* root) {
    Engine::Image* popup = Box("RatePopup", root, kPanel, Vec2(0), Vec2(900, 700));
    popup->sprite = Kit::kPanel;
    Label("Title", &popup->transform(), "ENJOYING THE GAME?", 56, Vec2(0, -90), Vec2(850, 90), kTop);
    for (int i = 0; i < 5; ++i) {
        // The centres run -320, -160, 0, 160, 320; at 140 wide, neighbours are 20 units apart.
        Engine::Button* button =
            MakeButton("Star" + std::to_string(i), &popup->transform(), "", Engine::Color(1, 1, 1, 0.15f),
                       Vec2(-320.f + 160.f * i, 30), Vec2(140, 140));
        Engine::Image* star = Box("Full", &button->transform(), kGold, Vec2(0), Vec2(120, 120));
        star->sprite = "glyph:U+2605";
        star->raycastTarget = false;
        // With the gold star hidden, the button's faint white face is what marks an unlit star.
        star->gameObject()->SetActive(false);
        ui.stars.emplace_back(star);
        ui.starButtons.emplace_back(button);
    }
    ui.btnRate =
        MakeButton("BtnRate", &popup->transform(), "RATE", kGreen, Vec2(-180, 100), Vec2(300, 110), kBottom);
    ui.btnCloseRate =
        MakeButton("BtnLater", &popup->transform(), "LATER", kGrey, Vec2(180, 100), Vec2(300, 110), kBottom);
    popup->gameObject()->SetActive(false);
    ui.ratePopup = popup->gameObject();
}

// Builds the whole screen for either result and fills the fields of `ui`. Children are created
// from back to front: the dimmed layer, the result panel, then the chest, new-card and rating
// panels, which start hidden and cover the result panel once shown.
void BuildResultScreen(WinUI& ui, Engine::Transform* root, bool win) {
    Engine::Image* dim = Box("Dim", root, kDim, Vec2(0), Vec2(1080, 1920));
    Engine::RectTransform::Of(*dim->gameObject())->Stretch();

    Engine::Image* panel = Box("PanelWin", root, kPanel, Vec2(0), Vec2(1000, 1300));
    panel->sprite = Kit::kPanel;
    // `panelWin` holds the result panel on the lose screen too.
    ui.panelWin = panel->gameObject();
    Engine::Transform* p = &panel->transform();
    Engine::Text* title =
        Label("Title", p, win ? "VICTORY!" : "DEFEAT", 90, Vec2(0, -100), Vec2(900, 120), kTop);
    title->color = win ? kGold : kRed;
    // The title must exist by now, as its position places the ribbon. This call also makes the
    // title the last child, so the widgets added afterwards are drawn over it where they meet.
    DressResultPanel(*panel, *title, win);

    ui.listKey = KeySlots(p, Vec2(0, 390));
    MultiplierBar(ui, p);
    ui.txtMoneyCollect = AmountRow("MoneyCollect", p, "$", kGold, Vec2(-300, 20));
    ui.txtSoulCollect = AmountRow("SoulCollect", p, "S", kSoul, Vec2(0, 20));
    ui.txtHammerCollect = AmountRow("HammerCollect", p, "T", kHammer, Vec2(300, 20));

    ui.btnWatchAd = MakeButton("BtnWatchAd", p, "CLAIM x (video)", kGreen, Vec2(0, -200), Vec2(600, 150));
    // A second set of amounts, stored in the X1 fields, so that it can show other numbers than the
    // set above. Positions inside are relative to this node.
    Engine::GameObject* plain = Node("Plain", p, Vec2(0, -380), Vec2(900, 120));
    Label("Get", &plain->transform(), "or take", 34, Vec2(-330, 0), Vec2(200, 60));
    ui.txtMoneyCollectX1 = AmountRow("MoneyCollectX1", &plain->transform(), "$", kGold, Vec2(-120, 0));
    ui.txtSoulCollectX1 = AmountRow("SoulCollectX1", &plain->transform(), "S", kSoul, Vec2(110, 0));
    ui.txtHammerCollectX1 = AmountRow("HammerCollectX1", &plain->transform(), "T", kHammer, Vec2(330, 0));
    ui.btnNoThanks =
        MakeButton("BtnNoThanks", p, "No thanks", kGrey, Vec2(0, 80), Vec2(400, 100), kBottom, 40);

    BuildChestPanel(ui, root);
    BuildNewCardPanel(ui, root);
    BuildRatePopup(ui, root);
}

}  // namespace

// The component is added before the screen is built because the builders write straight into its
// fields.
void BuildWinUI(Engine::Scene& scene) {
    Engine::Canvas* canvas = MakeCanvas(scene.name(), kResultOrder);
    auto* ui = canvas->gameObject()->AddComponent<WinUI>();
    BuildResultScreen(*ui, &canvas->transform(), true);
}

// LoseUI is passed on as a WinUI, so the lose screen gets the same fields filled, chest, new-card
// and rating panels included. Only the title's text and colour and the decoration differ.
void BuildLoseUI(Engine::Scene& scene) {
    Engine::Canvas* canvas = MakeCanvas(scene.name(), kResultOrder);
    auto* ui = canvas->gameObject()->AddComponent<LoseUI>();
    BuildResultScreen(*ui, &canvas->transform(), false);
}

}  // namespace Vexlore::Content
