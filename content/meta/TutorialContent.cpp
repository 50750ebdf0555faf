// The lessons over the HUD: choosing a loadout card, the hero and card upgrades (a spotlight on the
// real buttons), and the drag hint on the drag field.
#include <string>

#include "content/GamePictures.h"
#include "content/UiKit.h"
#include "content/meta/CollectionContent.h"
#include "content/meta/MetaPanels.h"
#include "content/meta/MetaWidgets.h"
#include "content/meta/PanelWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/BotBgButtonController.h"
#include "game/meta/BotButton.h"
#include "game/meta/EventTutorial.h"
#include "game/meta/GlobalUI.h"
#include "game/meta/PanelCollection.h"
#include "game/meta/PanelHero.h"
#include "game/meta/TutorialSelectCard.h"
#include "game/meta/TutorialSpotlight.h"
#include "game/meta/UpgradeTutorial.h"

namespace Vexlore::Content {
namespace {

using namespace MetaUi;
using Engine::Vec2;

const Engine::Color kHintBack{0.08f, 0.09f, 0.15f, 0.96f};

// A pointing hand; `down` turns it to point downwards.
Engine::GameObject* Hand(const std::string& name, Engine::Transform* parent, Vec2 position, bool down,
                         Vec2 anchor = kCenter) {
    Engine::Image* hand = Box(name, parent, kWhite, position, Vec2(130, 130), anchor);
    hand->sprite = GamePictures::kHand;
    // The hand may lie over the very button the player is asked to tap, so it must let the pointer
    // through.
    hand->raycastTarget = false;
    if (down) hand->transform().SetLocalEulerAngles(Engine::Vec3(0, 0, 180));
    return hand->gameObject();
}

// A dark rounded strip with a line or two of text.
Engine::Text* HintStrip(const std::string& name, Engine::Transform* parent, const std::string& text,
                        Vec2 position, Vec2 size, Vec2 anchor = kCenter, int fontSize = 40) {
    Engine::Image* back = Box(name, parent, kHintBack, position, size, anchor);
    back->sprite = "rounded:0.3";
    back->raycastTarget = false;
    // The text area is 40 narrower and 10 lower than the strip: 940 x 120 leaves 900 x 110. The
    // text is a direct child of the strip, which Highlight relies on to find the strip again.
    return Label("Text", &back->transform(), text, fontSize, Vec2(0), size - Vec2(40, 10));
}

// Looks through the direct children of the tab bar for the first BotButton of the given type and
// returns the Button on the same object. The result is null when the HUD has no tab bar yet, when
// no tab has that type, or when the matching tab carries no Button, so the bar has to be built
// before this is called.
Engine::Button* TabButton(GlobalUI& hud, BttBotType type) {
    if (!hud.botBgButtonController) return nullptr;
    for (int i = 0; i < hud.botBgButtonController->transform().childCount(); ++i) {
        Engine::GameObject* child = hud.botBgButtonController->transform().GetChild(i)->gameObject();
        if (auto* tab = child->GetComponent<BotButton>(); tab && tab->bttType == type)
            return child->GetComponent<Engine::Button>();
    }
    return nullptr;
}

// A gold frame: four thin bars on the edges of a rectangle.
Engine::GameObject* Frame(const std::string& name, Engine::Transform* parent) {
    // 200 x 200 is a starting size. A caller sets the real one on the returned node, and the bars
    // follow.
    Engine::GameObject* node = Node(name, parent, Vec2(0), Vec2(200, 200));
    constexpr float kThick = 8;
    struct Edge {
        Vec2 min, max, pivot, size;
    };
    // Anchors stretch each bar along its edge, and a pivot on that edge keeps the 8 units of
    // thickness inside the rectangle. The 0 in each size means no extra length beyond the edge, so
    // the frame can be resized without touching the bars.
    const Edge edges[] = {{Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0, kThick)},
                          {Vec2(0, 0), Vec2(1, 0), Vec2(0.5f, 0), Vec2(0, kThick)},
                          {Vec2(0, 0), Vec2(0, 1), Vec2(0, 0.5f), Vec2(kThick, 0)},
                          {Vec2(1, 0), Vec2(1, 1), Vec2(1, 0.5f), Vec2(kThick, 0)}};
    int i = 0;
    for (const Edge& e : edges) {
        Engine::Image* bar = Box("Edge" + std::to_string(i++), &node->transform(), kGold, Vec2(0), Vec2(0));
        bar->raycastTarget = false;
        Engine::RectTransform::Of(*bar->gameObject())->Set(e.min, e.max, e.pivot, Vec2(0), e.size);
    }
    return node;
}

// One step's highlight, filling the spotlight: a gold frame on the hole, a hand pointing down at
// it and a hint above the hand; returns the step and its hint's text.
Engine::GameObject* Highlight(const std::string& name, TutorialSpotlight& spotlight, const std::string& hint,
                              Engine::Text** hintText) {
    using Place = TutorialSpotlight::Mark::Place;
    Engine::GameObject* step = Fill(name, &spotlight.transform());
    // Registers a piece with the spotlight together with its place and gap. The pieces are created
    // at zero positions; where they belong is said only by these marks, and both steps add theirs
    // to the same list.
    auto mark = [&](Engine::GameObject* go, Place place, float gap) {
        spotlight.marks.push_back({Engine::RectTransform::Of(*go), place, gap});
    };
    mark(Frame(name + "Hole", &step->transform()), Place::OnHole, 6);
    mark(Hand("Hand", &step->transform(), Vec2(0), true), Place::AboveHole, 4);
    Engine::Text* text = HintStrip("Hint", &step->transform(), hint, Vec2(0), Vec2(940, 120));
    // The mark is the strip, which is the text's parent, so that the backing moves along with the
    // words. Its gap of 150 clears the hand, which takes 4 + 130 = 134.
    mark(text->transform().parent()->gameObject(), Place::RowAboveHole, 150);
    // Null is accepted for a step whose text the caller does not need again.
    if (hintText) *hintText = text;
    return step;
}

// The spotlight over the HUD with its two steps; the amount line sits above the upgrade hint.
template <class T>
T* BuildUpgradeTutorial(const std::string& name, Engine::Transform* hudRoot, Engine::Button* tab,
                        Engine::Button* upgrade, const std::string& tabHint, const std::string& upgradeHint,
                        const std::string& shortHint, const std::string& glyph, Engine::Color glyphColor,
                        Engine::Text** amount) {
    // T needs no common base here, only the members assigned at the end of this function. The text
    // for the amount goes back through `amount` because the lessons keep it in differently named
    // fields, so `amount` must not be null.
    Engine::GameObject* root = Fill(name, hudRoot);
    auto* tutorial = root->AddComponent<T>();
    Engine::GameObject* light = Fill("Spotlight", &root->transform());
    auto* spotlight = light->AddComponent<TutorialSpotlight>();
    // `pieces` already has its size, so its entries are filled by index rather than added. The
    // dark pieces are created before the two steps and are therefore drawn behind the frame, hand
    // and hint. They start with no size; the spotlight is given their rectangles.
    for (size_t i = 0; i < spotlight->pieces.size(); ++i) {
        Engine::Image* piece = Box("Dim" + std::to_string(i), &light->transform(), kDim, Vec2(0), Vec2(0));
        // Only stops the pointer (and lets the player go on when the upgrade cannot be paid).
        piece->gameObject()->AddComponent<Engine::Button>()->transition =
            Engine::Selectable::Transition::None;
        spotlight->pieces[i] = Engine::RectTransform::Of(*piece->gameObject());
    }
    Engine::GameObject* bottom = Highlight("ButtonBottom", *spotlight, tabHint, nullptr);
    Engine::Text* upgradeText = nullptr;
    Engine::GameObject* use = Highlight("ButtonUpgrade", *spotlight, upgradeHint, &upgradeText);
    // What the player holds, above the hint.
    Engine::Image* have = Box("Have", &use->transform(), kHintBack, Vec2(0), Vec2(380, 90));
    have->sprite = "rounded:0.4";
    have->raycastTarget = false;
    Label("Caption", &have->transform(), "You have", 34, Vec2(-85, 0), Vec2(200, 60));
    Icon("Icon", &have->transform(), glyph, glyphColor, Vec2(45, 0), 56);
    *amount = Label("Amount", &have->transform(), "0", 40, Vec2(130, 0), Vec2(120, 60));
    spotlight->marks.push_back(
        {Engine::RectTransform::Of(*have->gameObject()), TutorialSpotlight::Mark::Place::RowAboveHole, 290});
    tutorial->ButtonBottom = bottom;
    tutorial->ButtonUpgrade = use;
    // Either target can be null, when the tab or the panel was not found; it is passed on as it
    // is.
    tutorial->targetBottom = tab;
    tutorial->targetUpgrade = upgrade;
    tutorial->spotlight = spotlight;
    tutorial->txtHintUpgrade = upgradeText;
    // Both wordings are kept so that the hint's text can be switched between them; it was built
    // showing `upgradeHint`.
    tutorial->hintUpgrade = upgradeHint;
    tutorial->hintShort = shortHint;
    root->SetActive(false);
    return tutorial;
}

}  // namespace

// Builds the lesson about the loadout as three groups on one dimmed panel: the card with its USE
// button, the slot, and the closing message. The card and the slot share the same centre, so they
// are meant to be seen one at a time. The groups are only created and handed to TutorialSelectCard
// here; which of them is visible is not decided in this function.
void BuildTutorialSelectCard(GlobalUI& hud, Engine::Transform* hudRoot) {
    Engine::Image* box = DimmedPanel("PanelTutorialSelectCard", hudRoot, Vec2(960, 1250), Vec2(0, 40),
                                     Engine::Color(0, 0, 0, 0.8f), Engine::Color(0.12f, 0.14f, 0.22f, 1));
    Engine::GameObject* root = Fill("TutorialSelectCard", &box->transform());
    auto* tutorial = root->AddComponent<TutorialSelectCard>();
    Engine::Transform* t = &root->transform();
    Label("Title", t, "YOUR STARTING CARDS", 60, Vec2(0, 560), Vec2(900, 90));
    Label("Sub", t, "The cards in your loadout are dealt to you at the start of every level.", 36,
          Vec2(0, 460), Vec2(880, 110));

    // Step 1 and 2: the card, then its USE button.
    Engine::GameObject* card = Node("Card", t, Vec2(0, 90), Vec2(300, 390));
    // The button itself is clear and covers the whole card. The tile and the picture are its
    // children and let the pointer through, so a tap anywhere on the card reaches it.
    Engine::Button* face =
        MakeButton("BtnTutorialCard", &card->transform(), "", kClear, Vec2(0), Vec2(300, 390));
    Engine::Image* tile = Box("Face", &face->transform(), PanelUi::kCardFace, Vec2(0), Vec2(300, 390));
    tile->sprite = Kit::kTile;
    tile->raycastTarget = false;
    tutorial->imgCardPicture =
        PanelUi::Picture("Picture", &face->transform(), PanelUi::kAvatar, Vec2(0), Vec2(260, 340));
    Engine::GameObject* glow = Frame("ImgCard", &face->transform());
    // The frame stands 15 units outside the 300 x 390 card on each side.
    Engine::RectTransform::Of(*glow)->SetSizeDelta(Vec2(330, 420));
    // The glow's own (clear) image stands for the whole frame.
    auto* glowImage = glow->AddComponent<Engine::Image>();
    glowImage->color = kClear;
    glowImage->raycastTarget = false;
    tutorial->imgCard = glowImage;
    tutorial->handCard = Hand("HandCard", &card->transform(), Vec2(150, -170), false);
    HintStrip("Hint", &card->transform(), "Tap your card, then USE", Vec2(0, 260), Vec2(700, 90));
    tutorial->btnUseTutorial =
        MakeButton("BtnUseTutorial", &card->transform(), "USE", kGreen, Vec2(0, -250), Vec2(260, 100));
    // This hand hangs on the root and not on the card, so hiding the card does not hide it. Its
    // position is therefore in the root's units: the USE button is at 90 - 250 = -160 there, and
    // the hand sits below it to the right.
    tutorial->handUse = Hand("HandUse", t, Vec2(200, -265), false);
    tutorial->card = card;
    tutorial->btnCard = face;

    // Step 3: a loadout slot to tap.
    Engine::GameObject* slot = Node("Slot", t, Vec2(0, 90), Vec2(230, 290));
    Engine::Button* slotButton =
        MakeButton("BtnTutorialSlot", &slot->transform(), "+", Engine::Color(1, 1, 1, 0.15f), Vec2(0),
                   Vec2(230, 290), kCenter, 80);
    Engine::GameObject* outline = Frame("Outline", &slot->transform());
    Engine::RectTransform::Of(*outline)->SetSizeDelta(Vec2(256, 316));
    // The hint is a child of the outline, so the two appear and disappear together.
    HintStrip("SlotHint", &outline->transform(), "Now tap a slot to put the card in it", Vec2(0, 260),
              Vec2(800, 90));
    tutorial->imgOutline = outline;
    Engine::Image* og =
        PanelUi::Picture("ImgOg", &slotButton->transform(), PanelUi::kAvatar, Vec2(0), Vec2(210, 270));
    // Only the image is disabled, its object stays active: the slot looks empty until the
    // component is enabled again.
    og->SetEnabled(false);
    tutorial->imgOg = og;
    tutorial->slot = slot;
    tutorial->btnSlot = slotButton;

    // Step 4: done.
    Engine::GameObject* close = Node("Close", t, Vec2(0, -410), Vec2(900, 300));
    HintStrip("Hint", &close->transform(), "Done! Tap a slot any time to change your cards.", Vec2(0, 80),
              Vec2(880, 110), kCenter, 36);
    tutorial->btnClose = MakeButton("BtnCloseTutorialCard", &close->transform(), "GOT IT", kBlue,
                                    Vec2(0, -80), Vec2(320, 120));
    tutorial->close = close;

    // DimmedPanel returns the inner box, and its parent is the dimmed layer. That layer is what
    // gets hidden and stored in the HUD, so that switching it on brings back the background and
    // the lesson together.
    Engine::GameObject* dim = box->transform().parent()->gameObject();
    dim->SetActive(false);
    hud.panelTutorialSelectCard = dim;
}

// Builds the hero and card lessons from the same template, each pointing at a tab and at the `x1`
// button of its panel. The HUD's tab bar, hero panel and collection panel must be in place first:
// their buttons are looked up once, here, and a missing one leaves that target null.
void BuildUpgradeTutorials(GlobalUI& hud, Engine::Transform* hudRoot) {
    PanelHero* hero = hud.panelHero ? hud.panelHero->GetComponent<PanelHero>() : nullptr;
    PanelCollection* cards =
        hud.panelCollection ? hud.panelCollection->GetComponent<PanelCollection>() : nullptr;
    // Filled by the call below through its last argument, then stored in the lesson's own field.
    Engine::Text* souls = nullptr;
    auto* heroLesson = BuildUpgradeTutorial<TutorialUpgradeHero>(
        "TutorialUpgradeHero", hudRoot, TabButton(hud, BttBotType::Hero), hero ? hero->x1.get() : nullptr,
        "Your hero can grow stronger! Tap HERO", "Summon a talent with your souls",
        "Not enough souls yet: win levels to earn them. Tap to go on.", "S", kSoul, &souls);
    heroLesson->txtSoul = souls;
    hud.tutorialUpgradeHero = heroLesson;
    Engine::Text* coins = nullptr;
    auto* cardLesson = BuildUpgradeTutorial<TutorialUpgradeCard>(
        "TutorialUpgradeCard", hudRoot, TabButton(hud, BttBotType::Card), cards ? cards->x1.get() : nullptr,
        "More cards, a stronger army! Tap CARDS", "Summon a card with your coins",
        "Not enough coins yet: win levels to earn them. Tap to go on.", "$", kGold, &coins);
    cardLesson->moneyTxt = coins;
    hud.tutorialUpgradeCard = cardLesson;
}

// Adds the lesson to the drag field itself and the hint strip as its child. Only the strip's node
// is hidden at the end; the EventTutorial sits on the field, which is not switched off here, and
// holds the reference needed to show the strip.
void BuildDragHint(Engine::GameObject& field) {
    auto* hint = field.AddComponent<EventTutorial>();
    // Under the home screen's swiping hand, where the first level has no tab bar.
    Engine::GameObject* move = Node("TutorialMove", &field.transform(), Vec2(0, 350), Vec2(860, 90), kBottom);
    HintStrip("Hint", &move->transform(), "Drag left and right to steer your runner", Vec2(0), Vec2(860, 90),
              kCenter, 36);
    move->SetActive(false);
    hint->tutorialMove = move;
}

}  // namespace Vexlore::Content
