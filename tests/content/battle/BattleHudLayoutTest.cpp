// The battle view at phone size, from a fresh profile's run: readable unit labels with a health bar
// in the side's colour, and nothing of the HUD (power bar, lesson, hint, video button, hand) over
// a unit or over another piece of the HUD. At 1080 x 1920 and 540 x 960, and the lesson and the
// video button also at 720 x 1480.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visual/MeshRenderer.h"
#include "engine/visual/ModelLibrary.h"
#include "engine/visual/SpriteRenderer.h"
#include "game/battle/hud/InfoUi.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/level/GameController.h"
#include "game/battle/level/Gameplay.h"
#include "game/battle/level/Level.h"
#include "game/battle/runner/Card.h"
#include "game/battle/runner/CardPlayBot.h"
#include "game/battle/runner/PlayerController.h"
#include "game/profile/Profile.h"
#include "tests/content/MetaScreensSupport.h"
#include "tests/content/battle/LevelStartSupport.h"

using namespace Vexlore;
using Vexlore::Testing::MetaScreensTest;

namespace {

// The screen size in pixels each parameterised test runs at. StartRun hands it to the engine, and
// the limits measured in pixels are worked out from it.
struct ScreenSize {
    int width, height;
};

// gtest finds this by argument lookup and prints the size as 540x960 in a failure; without it the
// parameter would show as raw bytes.
void PrintTo(const ScreenSize& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

// The comparisons are strict, so rectangles that only touch do not overlap: one from x = 0 with
// width 100 and one from x = 100 fail at 100 < 100.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Coordinates are cut to whole pixels for the message only, so two rectangles reported as
// overlapping by a fraction of a pixel may print as if they just touched.
std::string Describe(const Engine::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) +
           ")";
}

// Fixture for one screen size. StartRun boots a profile and sets the runner off, ReachBattle goes
// on to the card phase, and the static helpers turn units, props, cards and widgets into screen
// rectangles that Overlap can compare. Those helpers project through the main camera, so they hold
// only for the frame in which they are called.
class BattleHudLayout : public MetaScreensTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // Runs the level until the state leaves Running, for at most 90 seconds, and requires the next
    // state to be Strategy, so a run that ends in another way stops here. It returns void because
    // the ASSERT macros leave a function without a value.
    void ReachBattle(int level) {
        StartRun(level);
        ASSERT_TRUE(game->RunUntil([&] { return referee->currentState() != GameState::Running; }, 90));
        ASSERT_EQ(referee->currentState(), GameState::Strategy);
    }

    // Everything is scaled from the test parameter, so the same gesture works at each size. It may
    // be called more than once in a test, and each call boots again and fetches the referee
    // afresh.
    void StartRun(int level) {
        const ScreenSize size = GetParam();
        Boot([level, size] {
            Engine::Screen::SetResolution(size.width, size.height);
            Profile::SetLevel(level);
            // Level 1 keeps its lessons because several tests here measure the lesson's own
            // pieces; the higher levels skip them.
            if (level > 1) Testing::SkipLessons();
        });
        ASSERT_TRUE(game->RunUntil(Testing::LevelIsUp, 20));
        CloseDailyIfShown();  // the login calendar comes up first from level 3
        referee = GameController::Instance();
        // Fractions of the screen in place of fixed pixels: at 1080 x 1920 this is about (540,
        // 1402) with a drag of 59 pixels, at 540 x 960 about (270, 701) with a drag of 30.
        const Engine::Vec2 from(0.5f * size.width, 0.73f * size.height);
        game->Drag(from, from + Engine::Vec2(0.055f * size.width, 0), 6);
        ASSERT_EQ(referee->currentState(), GameState::Running);
    }

    // What a unit covers on screen: its capsule's bounding box, projected.
    static Engine::Rect BodyOf(const PlayerBase& u) {
        // Used when the unit's collider is not a capsule: a figure 1 wide and 1.8 high before
        // scaling.
        float radius = 0.5f, height = 1.8f;
        if (const auto* c = dynamic_cast<const Engine::CapsuleCollider*>(u.capsule.get())) {
            radius = c->radius;
            height = c->height;
        }
        const Engine::Vec3 p = u.transform().position();
        // Only the x scale is read and applied to all axes, so the box is right for evenly scaled
        // units.
        const float scale = u.transform().localScale().x;
        // The limits start inside out, so the first projected corner replaces both of them.
        Engine::Vec2 lo(1e9f), hi(-1e9f);
        // All eight corners are needed because perspective may put any of them outermost. The box
        // stands on the unit's position, with y from 0 to the height, and the unit's rotation is
        // not applied.
        for (float x : {-radius, radius})
            for (float y : {0.f, height})
                for (float z : {-radius, radius}) {
                    const Engine::Vec3 s =
                        Engine::Camera::main()->WorldToScreenPoint(p + Engine::Vec3(x, y, z) * scale);
                    lo = glm::min(lo, Engine::Vec2(s.x, s.y));
                    hi = glm::max(hi, Engine::Vec2(s.x, s.y));
                }
        return Engine::Rect::MinMax(lo, hi);
    }
    // The rectangles to keep clear of, for both armies, each with its power label included. Empty
    // references and dead units are left out, and the name beside each rectangle only serves the
    // failure message.
    std::vector<std::pair<std::string, Engine::Rect>> Bodies() const {
        std::vector<std::pair<std::string, Engine::Rect>> out;
        for (const UnitList* side : {&referee->listPlayer, &referee->listEnemy})
            for (const auto& u : *side)
                if (u && !u->isDead())
                    out.emplace_back((u->isBot ? "enemy " : "ally ") + ToString(u->typeChar), WithLabel(*u));
        return out;
    }
    // The named HUD pieces on screen now.
    // The body and the power label over it: text over the label would not read.
    static Engine::Rect WithLabel(const PlayerBase& u) {
        Engine::Rect r = BodyOf(u);
        const InfoUi* info = u.curInfoUi.get();
        const CharPower* label = info ? info->power.get() : nullptr;
        const Engine::Image* pill = label ? label->imgPower.get() : nullptr;
        // A label that is hidden or missing adds nothing, and the body's rectangle is returned
        // alone.
        if (pill && pill->gameObject()->activeInHierarchy())
            if (Engine::RectTransform* rect = Engine::RectTransform::Of(*pill->gameObject())) {
                const Engine::Rect p = rect->ScreenRect();
                // The smallest rectangle round both: a body from x = 100 to 200 and a pill from 90
                // to 230 give 90 to 230.
                r = Engine::Rect::MinMax(glm::min(Engine::Vec2(r.x, r.y), Engine::Vec2(p.x, p.y)),
                                         glm::max(Engine::Vec2(r.x + r.width, r.y + r.height),
                                                  Engine::Vec2(p.x + p.width, p.y + p.height)));
            }
        return r;
    }

    // Names that are not found, not active or have no RectTransform are dropped silently. Callers
    // must therefore check the size of the result, or a missing piece would pass each overlap test
    // unseen.
    std::vector<std::pair<std::string, Engine::Rect>> Shown(const std::vector<std::string>& names) const {
        std::vector<std::pair<std::string, Engine::Rect>> out;
        for (const std::string& name : names) {
            Engine::GameObject* go = game->Find(name);
            if (!go || !go->activeInHierarchy()) continue;
            if (Engine::RectTransform* rect = Engine::RectTransform::Of(*go))
                out.emplace_back(name, rect->ScreenRect());
        }
        return out;
    }
    // What a prop figure covers on screen: the box round its parts, projected.
    static Engine::Rect FigureOf(const Engine::GameObject& go) {
        const auto* figure = go.GetComponent<Engine::MeshRenderer>();
        const Engine::ModelDesc* model = figure ? Engine::ModelLibrary::Find(figure->model) : nullptr;
        // A prop without a mesh or a known model gives an empty rectangle, which the caller has to
        // rule out before it trusts a missing overlap.
        if (!model) return {};
        Engine::Vec3 lo(1e9f), hi(-1e9f);
        for (const Engine::ModelPart& part : model->parts) {
            // A turned part may reach its largest extent along any axis.
            const bool turned = part.rotation != Engine::Vec3(0);
            // Half the part's size, taken from its centre. An unturned part of 1 x 4 x 1 reaches
            // 0.5, 2 and 0.5; a turned one reaches 2 along each axis, which makes its box a cube.
            const Engine::Vec3 reach =
                turned ? Engine::Vec3(0.5f * std::max({part.size.x, part.size.y, part.size.z}))
                       : 0.5f * part.size;
            lo = glm::min(lo, part.offset - reach);
            hi = glm::max(hi, part.offset + reach);
        }
        // The second pass takes the box from the model's own space through the object's transform,
        // so position, rotation and scale count, and then bounds the projected corners.
        Engine::Vec2 slo(1e9f), shi(-1e9f);
        for (float x : {lo.x, hi.x})
            for (float y : {lo.y, hi.y})
                for (float z : {lo.z, hi.z}) {
                    const Engine::Vec3 s = Engine::Camera::main()->WorldToScreenPoint(
                        go.transform().TransformPoint(Engine::Vec3(x, y, z)));
                    slo = glm::min(slo, Engine::Vec2(s.x, s.y));
                    shi = glm::max(shi, Engine::Vec2(s.x, s.y));
                }
        return Engine::Rect::MinMax(slo, shi);
    }
    // What a hand card's face covers on screen.
    static Engine::Rect FaceOf(const Card& card) {
        const Engine::SpriteRenderer* face = card.card.get();
        Engine::Vec2 lo(1e9f), hi(-1e9f);
        for (Engine::Vec2 corner :
             {Engine::Vec2(-1, -1), Engine::Vec2(1, -1), Engine::Vec2(-1, 1), Engine::Vec2(1, 1)}) {
            // The corners lie half the sprite's size from its centre, in the face's own plane. For
            // a card tilted in the fan the result is the upright box round it, somewhat larger
            // than the card itself.
            const Engine::Vec3 s = Engine::Camera::main()->WorldToScreenPoint(
                face->transform().TransformPoint(Engine::Vec3(corner * face->size * 0.5f, 0)));
            lo = glm::min(lo, Engine::Vec2(s.x, s.y));
            hi = glm::max(hi, Engine::Vec2(s.x, s.y));
        }
        return Engine::Rect::MinMax(lo, hi);
    }
    // Font size as it appears on screen, found from how much the widget is scaled: font size 40 in
    // a rectangle 60 high that covers 30 pixels gives 20. A rectangle without height gives 0,
    // which fails the minimum size checks.
    static float PixelSize(const Engine::Text& text) {
        Engine::RectTransform* rect = Engine::RectTransform::Of(*text.gameObject());
        const float local = rect->rect().height;
        return local > 0 ? text.fontSize * rect->ScreenRect().height / local : 0;
    }

    // Bodies shared by two fixtures: each TEST_P below only calls one of these, so the tall screen
    // repeats the same checks.
    void ExpectTheLessonScreenClear();
    void ExpectTheVideoButtonClearOfTheCastle();

    // Not owned. It is null until StartRun sets it, so nothing that reads the armies may run
    // before that.
    GameController* referee = nullptr;
};

TEST_P(BattleHudLayout, UnitLabelsReadAndCarryAHealthBarInTheSidesColour) {
    ReachBattle(1);
    game->Seconds(3.5f);
    // 24 pixels on a screen 1920 high, scaled with the height: 12 at 960.
    const float minimum = 24.f * static_cast<float>(GetParam().height) / 1920.f;
    int labels = 0;
    for (const UnitList* side : {&referee->listPlayer, &referee->listEnemy})
        for (const auto& u : *side) {
            // These are ASSERTs because the lines after them dereference the pointer.
            InfoUi* info = u ? u->curInfoUi.get() : nullptr;
            ASSERT_NE(info, nullptr);
            CharPower* label = info->power.get();
            ASSERT_NE(label, nullptr);
            if (!label->gameObject()->activeInHierarchy()) continue;  // out of view
            ++labels;
            EXPECT_GE(PixelSize(*label->txtPower), minimum) << "the power of a unit reads at phone size";
            // The label shows the power with its fraction cut off, not rounded: 12.7 reads as 12.
            EXPECT_EQ(label->txtPower->text, std::to_string(static_cast<int>(u->GetPower())));
            ASSERT_TRUE(label->imgHealth);
            EXPECT_TRUE(label->imgHealth->gameObject()->activeInHierarchy());
            // No blow has been struck in the card phase, so each bar must still be full.
            EXPECT_FLOAT_EQ(label->imgHealth->fillAmount, 1);
            const Engine::Color pill = label->imgPower->color;
            // The parentheses keep the commas inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(pill, u->isBot ? (Engine::Color{1, 0, 0, 1}) : (Engine::Color{0, 0, 1, 1}));
            const Engine::Color bar = label->imgHealth->color;
            // Only red against blue is compared, so the bar may be any shade that leans to its
            // side's colour, while the pill must match exactly.
            EXPECT_EQ(bar.r > bar.b, u->isBot) << "the health bar in the side's colour";
        }
    // Labels out of view are skipped above, so this makes sure that enough of them were really
    // checked.
    EXPECT_GE(labels, 4);
}

// Level 17's enemies stand close: their power labels shrink to their spacing (never below a size
// that reads) so that no two of them cover each other, and they still say the unit's power.
TEST_P(BattleHudLayout, CrowdedPowerLabelsStayApartAndRead) {
    ReachBattle(17);
    game->Seconds(3.5f);
    const float minimum = 24.f * static_cast<float>(GetParam().height) / 1920.f;
    std::vector<Engine::Rect> shown;
    // Full size is 1, so this stays at 1 unless some label has shrunk.
    float smallest = 1;
    for (const UnitList* side : {&referee->listPlayer, &referee->listEnemy})
        for (const auto& u : *side) {
            const InfoUi* info = u ? u->curInfoUi.get() : nullptr;
            const CharPower* label = info ? info->power.get() : nullptr;
            if (!label || !label->gameObject()->activeInHierarchy()) continue;
            EXPECT_EQ(label->txtPower->text, std::to_string(static_cast<int>(u->GetPower())));
            // A label shrunk right down to the limit may land a hair below it through float
            // rounding, hence the 0.01 pixel of slack.
            EXPECT_GE(PixelSize(*label->txtPower), minimum - 0.01f);
            smallest = std::min(smallest, info->labelScale());
            const Engine::Rect pill = Engine::RectTransform::Of(*label->imgPower->gameObject())->ScreenRect();
            const Engine::Rect bar = Engine::RectTransform::Of(*label->imgHealth->gameObject())->ScreenRect();
            // The pill and the health bar count as one label, so a bar lying over a neighbour's
            // pill is caught too.
            shown.push_back(
                Engine::Rect::MinMax(glm::min(Engine::Vec2(pill.x, pill.y), Engine::Vec2(bar.x, bar.y)),
                                     glm::max(Engine::Vec2(pill.x + pill.width, pill.y + pill.height),
                                              Engine::Vec2(bar.x + bar.width, bar.y + bar.height))));
        }
    ASSERT_GE(referee->listEnemy.size(), 8u) << "a crowded roster";
    ASSERT_GE(shown.size(), referee->listEnemy.size());
    // Without this the test would also pass on a roster spread so wide that the shrinking never
    // came into play.
    EXPECT_LT(smallest, 1) << "some labels had to shrink";
    // Starting j after i compares each pair once and no label with itself; 8 labels make 28 pairs.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(shown[i], shown[j])) << Describe(shown[i]) << " over " << Describe(shown[j]);
}

// A label spaces itself only by the labels still shown beside it: once its crowded neighbours'
// widgets are gone (destroyed with their units) or their labels hidden, it is back at full size
// and in its place over its unit.
TEST_P(BattleHudLayout, ALabelWhoseNeighboursLeaveIsBackAtFullSize) {
    ReachBattle(17);
    game->Seconds(1.f);
    InfoUi* kept = nullptr;
    std::vector<InfoUi*> others;
    for (const auto& u : referee->listEnemy) {
        InfoUi* info = u ? u->curInfoUi.get() : nullptr;
        if (!info || !info->power || !info->power->gameObject()->activeInHierarchy()) continue;
        // The smallest label is the one most crowded, so its return to full size shows the most.
        // It also goes into the list here and is taken out again after the loop.
        if (!kept || info->labelScale() < kept->labelScale()) kept = info;
        others.push_back(info);
    }
    ASSERT_NE(kept, nullptr);
    ASSERT_LT(kept->labelScale(), 1) << "a crowded label to start from";
    std::erase(others, kept);
    // The player's labels may crowd it too, so they have to go as well, whether or not they are
    // showing now.
    for (const auto& u : referee->listPlayer)
        if (InfoUi* info = u ? u->curInfoUi.get() : nullptr) others.push_back(info);
    // Every second widget is destroyed and the others only hidden, so both ways a neighbour can
    // leave are covered in one run.
    for (size_t i = 0; i < others.size(); ++i) {
        if (i % 2 == 0)
            Engine::Destroy(others[i]->gameObject());
        else
            others[i]->ShowPowerLabel(false);
    }
    game->Frames(2);
    ASSERT_TRUE(kept->power->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(kept->labelScale(), 1);
    // The label sits at its own anchor again: being spaced from its neighbours may move it as well
    // as shrink it, and neither may remain.
    EXPECT_EQ(Engine::RectTransform::Of(*kept->power->gameObject())->anchoredPosition(), Engine::Vec2(0));
}

// The lesson's pieces clear of every unit (and its label), of each other and of the screen's edges.
void BattleHudLayout::ExpectTheLessonScreenClear() {
    ReachBattle(1);
    // The lesson's confirm button comes 2 s after the runner has turned; the video button too.
    ASSERT_TRUE(game->RunUntil([&] { return Active("BtnUnderstand") && Active("BtnAds3Cards"); }, 8));
    game->Seconds(0.6f);
    const auto pieces = Shown({"PowerBar", "BtnAds3Cards", "BtnUnderstand", "ChickenHint", "DragHint"});
    // Five names were asked for, so this means that each of them is on screen.
    ASSERT_GE(pieces.size(), 5u);
    const auto bodies = Bodies();
    ASSERT_GE(bodies.size(), 5u);
    for (const auto& [name, rect] : pieces) {
        for (const auto& [unit, body] : bodies)
            EXPECT_FALSE(Overlap(rect, body))
                << name << " " << Describe(rect) << " over " << unit << " " << Describe(body);
        // Comparing the names takes each pair once and skips a piece against itself: 10 pairs for
        // five pieces.
        for (const auto& [other, otherRect] : pieces)
            if (other < name) {
                EXPECT_FALSE(Overlap(rect, otherRect)) << name << " over " << other;
            }
        // Only the lower and upper limits of the height are checked here, not the sides.
        EXPECT_GE(rect.y, 0);
        EXPECT_LE(rect.y + rect.height, static_cast<float>(GetParam().height));
    }
}

TEST_P(BattleHudLayout, TheLessonScreenLeavesEveryUnitAndEveryPieceClear) {
    ExpectTheLessonScreenClear();
}

// The browser's canvas on a 360 x 740 phone at twice the density: a taller screen than 9:16.
class TallPhoneHudLayout : public BattleHudLayout {};

// A fixture of its own lets this size run just the two shared checks, since gtest runs all tests
// of a suite for each size it is instantiated with.
TEST_P(TallPhoneHudLayout, TheLessonScreenLeavesEveryUnitAndEveryPieceClear) {
    ExpectTheLessonScreenClear();
}

// The offer of three more cards stands clear of the castle (its towers and flags), on a first
// level and on a boss level.
TEST_P(BattleHudLayout, TheVideoButtonStandsClearOfTheCastle) {
    ExpectTheVideoButtonClearOfTheCastle();
}

TEST_P(TallPhoneHudLayout, TheVideoButtonStandsClearOfTheCastle) {
    ExpectTheVideoButtonClearOfTheCastle();
}

void BattleHudLayout::ExpectTheVideoButtonClearOfTheCastle() {
    // Each level boots the game anew, so the button, the castle and the referee are looked up
    // again inside the loop. The trace names the level in any failure.
    for (int level : {1, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        ReachBattle(level);
        // Being visible is not enough: the button is measured once it can also be pressed, which
        // must happen within 8 seconds.
        ASSERT_TRUE(game->RunUntil(
            [&] {
                Engine::GameObject* go = game->Find("BtnAds3Cards");
                return go && go->activeInHierarchy() && go->GetComponent<Engine::Button>()->interactable;
            },
            8));
        Engine::GameObject* castle = Gameplay::Instance()->Level->castleSelected.get();
        ASSERT_NE(castle, nullptr);
        Engine::Transform* keep = castle->transform().Find("Intact/Keep");
        ASSERT_NE(keep, nullptr);
        const Engine::Rect walls = FigureOf(*keep->gameObject());
        // FigureOf returns an empty rectangle for an unknown model, and the overlap check below
        // would then prove nothing.
        ASSERT_GT(walls.width, 0);
        const auto shown = Shown({"BtnAds3Cards"});
        ASSERT_EQ(shown.size(), 1u);
        const Engine::Rect button = shown.front().second;
        EXPECT_FALSE(Overlap(button, walls)) << Describe(button) << " over the castle " << Describe(walls);
        EXPECT_GE(button.x, 0);
        EXPECT_GE(button.y, 0);
        EXPECT_LE(button.y + button.height, static_cast<float>(GetParam().height));
    }
}

TEST_P(BattleHudLayout, TheLessonDoesNotStandOverTheFight) {
    ReachBattle(1);
    ASSERT_TRUE(game->RunUntil([&] { return Active("BtnUnderstand"); }, 8));
    // The player plays the card in hand without confirming the lesson; the fight begins.
    ASSERT_FALSE(PlayerController::Instance()->listCard.empty());
    const Engine::Vec3 ally = referee->listPlayer.front()->transform().position();
    // Plays the first card of the hand on the first ally. The callback lets the game advance a
    // frame at a time while the bot acts.
    ASSERT_TRUE(CardPlayBot::PlayCard(
        0, ally, [&] { game->Frame(); }, 3));
    ASSERT_TRUE(game->RunUntil([&] { return referee->currentState() != GameState::Strategy; }, 3));
    // The state has only just changed, so the HUD gets two frames to put its pieces away.
    game->Frames(2);
    EXPECT_FALSE(Active("BtnUnderstand"));
    EXPECT_FALSE(Active("ChickenHint"));
    EXPECT_FALSE(Active("BtnAds3Cards"));
}

TEST_P(BattleHudLayout, TheHandStaysClearOfThePlayersArmy) {
    ReachBattle(3);
    PlayerController* runner = PlayerController::Instance();
    // Four cards on top of those dealt make a wide fan, the harder case for keeping clear. The
    // check for five below needs at least one dealt card as well.
    for (CardType extra : {CardType::Sword, CardType::Shield, CardType::HpUp, CardType::Evolve})
        runner->GetSelectedCard(extra);
    game->Seconds(3.5f);
    ASSERT_GE(runner->listCard.size(), 5u);
    std::vector<Engine::Rect> allies;
    // Bodies only, without their power labels, unlike the lesson test.
    for (const auto& u : referee->listPlayer) allies.push_back(BodyOf(*u));
    for (const auto& ref : runner->listCard) {
        const Engine::Rect card = FaceOf(*ref);
        for (const Engine::Rect& body : allies)
            EXPECT_FALSE(Overlap(card, body))
                << ToString(ref->cardType) << " " << Describe(card) << " over an ally " << Describe(body);
    }
}

// Level 3 has a "+2" card lying on the track; the runner takes it past the traps, and in the battle view it
// lies in the fan with the dealt cards, not above them over the army.
TEST_P(BattleHudLayout, ACardTakenOnTheTrackLiesInTheFan) {
    StartRun(3);
    Engine::GameObject* lying = game->Find("CardPickup");
    ASSERT_NE(lying, nullptr);
    PlayerController* runner = PlayerController::Instance();
    // Put on the runner's line past the traps (which may take a card), shortly before the runner
    // gets there.
    const Engine::Vec3 at = lying->transform().position() + Engine::Vec3(0, 0, 33);
    // The card's new place is 33 units further along the track, and it is moved when the runner is
    // less than 3 units short of it. A card at z = 50 goes to 83 once the runner has passed 80.
    ASSERT_TRUE(game->RunUntil([&] { return runner->transform().position().z > at.z - 3; }, 20));
    // Taking the runner's own x at this late moment means that no steering is needed to pick the
    // card up.
    lying->transform().SetPosition({runner->transform().position().x, at.y, at.z});
    ASSERT_TRUE(game->RunUntil([&] { return referee->currentState() != GameState::Running; }, 90));
    ASSERT_EQ(referee->currentState(), GameState::Strategy);
    game->Seconds(3.5f);
    const Card* taken = nullptr;
    float lowestTop = 1e9f, highestTop = -1e9f, height = 0;
    for (const auto& ref : runner->listCard) {
        // Matched by identity, not by card type: the very component that lay on the track must be
        // in the hand, as a dealt card might have the same type.
        if (ref.get() == lying->GetComponent<Card>()) taken = ref.get();
        const Engine::Rect face = FaceOf(*ref);
        lowestTop = std::min(lowestTop, face.y + face.height);
        highestTop = std::max(highestTop, face.y + face.height);
        height = std::max(height, face.height);
    }
    ASSERT_NE(taken, nullptr) << "the runner took the card on the track";
    // With a single card the highest and the lowest top are the same, and the band check would
    // always pass.
    ASSERT_GE(runner->listCard.size(), 2u);
    // The tops may differ by less than 0.3 of the tallest face: with faces 300 pixels high, by
    // less than 90.
    EXPECT_LT(highestTop - lowestTop, 0.3f * height) << "every card's top is in the fan's band";
}

TEST_P(BattleHudLayout, OnTheTrackTheLessonWaitsAndTheCoinsShowWhole) {
    StartRun(1);
    game->Seconds(2);
    ASSERT_EQ(referee->currentState(), GameState::Running);
    // The hint is expected to be inactive, so the search is told to include inactive objects; a
    // null here would mean that it does not exist at all.
    Engine::GameObject* hint = game->Find("ChickenHint", true);
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeInHierarchy()) << "the chicken lesson waits for the castle";
    const auto coins = Shown({"Money"});
    // Shown drops a hidden counter, so this also checks that the coins are visible during the run.
    ASSERT_EQ(coins.size(), 1u);
    const Engine::Rect r = coins.front().second;
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.y + r.height, static_cast<float>(GetParam().height)) << "the coin counter is whole on screen";
    EXPECT_GE(r.x, 0);
}

// gtest puts this at the end of the test's name, where only letters, digits and underscores are
// allowed, hence the x between the numbers.
std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& size) {
    return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
}

// Runs each BattleHudLayout test once per size. The second size is half the first, with the same
// 9:16 shape, so it tests scale and not proportions.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, BattleHudLayout,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{540, 960}), SizeName);
INSTANTIATE_TEST_SUITE_P(BrowserCanvas, TallPhoneHudLayout, ::testing::Values(ScreenSize{720, 1480}),
                         SizeName);

}  // namespace
