// Spells touching units, and the unit's information widget.
#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/circle/UsableItem.h"
#include "game/battle/hud/CharPower.h"
#include "game/battle/hud/InfoUi.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace BattleTests {
namespace {

// Checks what a spell's trigger box does to the units it overlaps, and how a unit's information
// widget is made, shown, moved and rested. Spell tests assign stats first, then place the box and
// step the simulation, since damage comes from the contact and not from creating the spell. Widget
// tests set the widget prefab and the battle UI before spawning, because a widget is made during
// the spawn; after that the battle state or a direct call decides whether its label shows. Showing
// the label is also what makes the widget follow its unit and take part in the frame passes.
class UnitContactTest : public BattleTest {
protected:
    // Builds a spell by hand: a trigger box of 10 by 4 by 10 centred on the given point, reaching
    // 5 units either way in x and z. The card data is left unset, so a test that needs the card's
    // abilities assigns it before stepping.
    UsableItem* Spell(TypeItem kind, float dmg, Engine::Vec3 at) {
        Engine::GameObject* go = Engine::GameObject::Create("Spell");
        go->tag = "Disaster";
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->size = Engine::Vec3(10, 4, 10);
        box->isTrigger = true;
        auto* item = go->AddComponent<UsableItem>();
        item->typeItem = kind;
        item->damage = dmg;
        return item;
    }
};

TEST_F(UnitContactTest, AMeteorSparesAlliesAndTntHurtsBothSides) {
    PlayerBase* ally = Spawn(Ally(), {0, 0, 0});
    PlayerBase* enemy = Spawn(Enemy(), {3, 0, 0});
    Advance(1.1f);
    // Centred at x = 1.5, the box spans -3.5 to 6.5 and covers both units, so the ally is spared
    // by its side and not by distance.
    UsableItem* meteor = Spell(TypeItem::Meteor, 30, {1.5f, 1, 0});
    Step(2);
    EXPECT_FLOAT_EQ(ally->currentHealth, 100);
    EXPECT_FLOAT_EQ(enemy->currentHealth, 70);
    EXPECT_EQ(links.winChecks, 1) << "the runner's win check after a spell hit";
    EXPECT_EQ(enemy->anim->currentStateName(), "Dead") << "knocked down";
    Advance(1.1f);
    EXPECT_EQ(enemy->anim->currentStateName(), "Idle") << "and up again a second later";
    // The meteor is removed and a step run before the next spell, so the following losses belong
    // to the TNT alone.
    Engine::Destroy(meteor->gameObject());
    Step();

    Spell(TypeItem::Tnt, 80, {1.5f, 1, 0});
    Step(2);
    // The ally goes from 100 to 20, while the enemy, already at 70, cannot survive 80.
    EXPECT_FLOAT_EQ(ally->currentHealth, 20);
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(gameplay->SoulEarned, 1);
}

TEST_F(UnitContactTest, ASpellRunsItsCardsDamageAbilitiesOnEveryUnitItTouches) {
    PlayerBase* a = Spawn(Enemy(), {0, 0, 0});
    PlayerBase* b = Spawn(Enemy(), {2, 0, 0});
    Advance(1.1f);
    // Enough health to survive the contact and the ticks, so the total loss can be read off.
    a->currentHealth = b->currentHealth = 1000;
    auto card = std::make_shared<CardData>(Card(CardType::Poison, 10, 0));
    SpecialAbi poison;
    poison.type = SpecialAbility::Poision;
    // The ability repeats 50 percent of the hit, 10 * 0.5 = 5, every 0.5 s for 1.2 s. Ticks fall
    // at 0.5 and 1.0; the next, at 1.5, would be past the end.
    poison.baseSpecialAbiStat = Ability(SpecialAbiKind::EotStat, SpecialTrigger::TakeDmg, 50, 0.5f, 1.2f);
    card->stats.specials = {poison};
    UsableItem* spell = Spell(TypeItem::Poison, 10, {1, 1, 0});
    spell->data = card;
    Step(2);
    // The contact deals its full 10 at once, ahead of the ticks.
    EXPECT_FLOAT_EQ(a->currentHealth, 990);
    EXPECT_FLOAT_EQ(b->currentHealth, 990);
    Advance(1.3f);
    // The box still overlaps both units all this time, so 980 also shows that staying inside a
    // spell does not repeat its contact damage.
    EXPECT_FLOAT_EQ(a->currentHealth, 980) << "two ticks of 5";
    EXPECT_FLOAT_EQ(b->currentHealth, 980);
}

TEST_F(UnitContactTest, AUfoPullsAUnitInAndKillsItWhateverItsHealth) {
    PlayerBase* enemy = Spawn(Enemy(), {2, 0, 0});
    Advance(1.1f);
    enemy->currentHealth = 5000;
    Spell(TypeItem::Ufo, 10, {0, 1, 0});
    Step(2);
    // The collider goes off as soon as the pull begins, while the unit is still alive and has lost
    // only the contact damage of 10.
    EXPECT_FALSE(enemy->capsule->enabled());
    EXPECT_FLOAT_EQ(enemy->currentHealth, 4990);
    Advance(1.1f);
    // Death comes at the end of the pull, with 4990 health left: the kill does not go through the
    // damage sum. The unit has shrunk to nothing by then.
    EXPECT_TRUE(enemy->isDead());
    EXPECT_NEAR(enemy->transform().localScale().x, 0, 1e-4f);
    EXPECT_TRUE(battle->listEnemy.empty());
}

TEST_F(UnitContactTest, TheWidgetShowsThePowerOnceTheStrategyBegins) {
    BattleLinks::Get().prefabInfoUI = UnitTemplateBuilder::BuildInfoUiTemplate();
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    // This sibling sits ahead of the battle UI, so index 0 means the widget goes before everything
    // on the canvas, not just before the battle UI.
    Engine::GameObject::Create("Other", &canvas->transform());
    Engine::GameObject* hud = Engine::GameObject::Create("BattleUi", &canvas->transform());
    gameplay->battleUi = hud;

    PlayerBase* enemy = Spawn(Enemy(), {0, 0, 5});
    InfoUi* info = enemy->curInfoUi.get();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->transform().parent(), &canvas->transform());
    EXPECT_EQ(info->transform().GetSiblingIndex(), 0) << "beneath the rest of the HUD";
    // Spawned after the sibling check, so its own widget cannot shift the index being tested.
    PlayerBase* ally = Spawn(Ally(), {0, 0, 0});
    EXPECT_FLOAT_EQ(info->transform().localScale().x, enemy->infoUiScale);
    EXPECT_EQ(info->target.get(), enemy->infoUiPos.get());
    // The label colour tells the sides apart: red for the enemy, blue for the ally.
    EXPECT_EQ(info->power->imgPower->color, (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(ally->curInfoUi->power->imgPower->color, (Engine::Color{0, 0, 1, 1}));

    Advance(1.1f);
    // The text is the power cut to a whole number, already filled in while the label is hidden.
    EXPECT_EQ(info->power->txtPower->text, std::to_string(static_cast<int>(enemy->GetPower())));
    EXPECT_FALSE(info->PowerLabelShown()) << "hidden until the strategy phase";
    battle->ChangeState(GameState::Running);
    battle->ChangeState(GameState::Strategy);
    Step();
    EXPECT_TRUE(info->PowerLabelShown());
    EXPECT_TRUE(info->power->gameObject()->activeSelf());

    enemy->TakeDamage(20, false, StatusIcon::NONE, nullptr, nullptr);
    // The label is refreshed by a later step, not inside TakeDamage, so the new power is read only
    // after one.
    Step();
    EXPECT_EQ(info->power->txtPower->text, std::to_string(static_cast<int>(enemy->GetPower())));
    enemy->TakeDamage(1000, false, StatusIcon::NONE, nullptr, nullptr);
    Step();
    EXPECT_FALSE(info->PowerLabelShown()) << "a dead unit's label goes";
}

// Labels show from the strategy phase on, so a unit that joins a fight already on gets no widget
// (a crowd of them would cost six objects each for nothing), unless its label is asked for.
TEST_F(UnitContactTest, AUnitJoiningTheFightGetsNoWidgetUnlessItsLabelIsAskedFor) {
    BattleLinks::Get().prefabInfoUI = UnitTemplateBuilder::BuildInfoUiTemplate();
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    gameplay->battleUi = Engine::GameObject::Create("BattleUi", &canvas->transform());
    PlayerBase* early = Spawn(Ally(), {0, 0, -5});
    // Combat starts between the two spawns, which is what separates the unit with a widget from
    // the one without.
    battle->ChangeState(GameState::Combat);
    PlayerBase* late = Spawn(Enemy(), {0, 0, 5});
    Advance(1.1f);  // the first stat assignment refreshes the labels
    EXPECT_TRUE(early->curInfoUi);
    EXPECT_FALSE(late->curInfoUi);
    // Asking for the label makes the missing widget on the spot, shows it and ties it to the
    // unit's anchor, without waiting for a step.
    late->ShowPowerLabelNow();
    ASSERT_TRUE(late->curInfoUi);
    EXPECT_TRUE(late->curInfoUi->PowerLabelShown());
    EXPECT_EQ(late->curInfoUi->target.get(), late->infoUiPos.get());
}

// A hidden label does not follow its unit (nothing of it shows); shown, it is over the unit at
// once and follows it from then on.
TEST_F(UnitContactTest, TheWidgetFollowsItsUnitOnlyWhileItsLabelShows) {
    BattleLinks::Get().prefabInfoUI = UnitTemplateBuilder::BuildInfoUiTemplate();
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    gameplay->battleUi = Engine::GameObject::Create("BattleUi", &canvas->transform());
    Engine::GameObject* eye = Engine::GameObject::Create("Camera");
    // The widget's place is a projection through the main camera, so the test supplies a tagged
    // one and uses it to work out the expected position.
    eye->tag = "MainCamera";
    auto* cam = eye->AddComponent<Engine::Camera>();
    eye->transform().SetPosition({0, 10, -10});
    eye->transform().LookAt(Engine::Vec3(0, 0, 0));

    PlayerBase* enemy = Spawn(Enemy(), {0, 0, 5});
    InfoUi* info = enemy->curInfoUi.get();
    ASSERT_TRUE(info);
    // The expected place: the unit's anchor plus the widget's offset, projected to the screen with
    // the depth dropped to 0.
    auto over = [&] {
        const Engine::Vec3 p = cam->WorldToScreenPoint(enemy->infoUiPos->position() + info->offset);
        return Engine::Vec3(p.x, p.y, 0);
    };
    Advance(1.1f);
    ASSERT_FALSE(info->PowerLabelShown());
    const Engine::Vec3 parked = info->transform().position();
    enemy->transform().SetPosition({3, 0, 2});
    // Several steps give a widget that wrongly kept following time to move.
    Step(3);
    EXPECT_EQ(info->transform().position(), parked) << "hidden, it stays put";

    // No step runs between this call and the check, so showing the label must itself place the
    // widget; otherwise it would appear for a frame at the parked spot.
    info->ShowPowerLabel(true);
    EXPECT_EQ(info->transform().position(), over()) << "shown, it is over its unit at once";
    enemy->transform().SetPosition({-2, 0, 4});
    Step();
    EXPECT_EQ(info->transform().position(), over()) << "and follows it";
    EXPECT_TRUE(info->power->gameObject()->activeInHierarchy());
}

// A hidden widget has nothing to do in a frame and is out of the Update and LateUpdate passes; it
// waits for the strategy view there, comes back for it, and goes out again when it is hidden.
TEST_F(UnitContactTest, AHiddenWidgetIsOutOfThePassesUntilTheStrategyViewOrItsLabelComes) {
    using Pass = Engine::Behaviour::Pass;
    BattleLinks::Get().prefabInfoUI = UnitTemplateBuilder::BuildInfoUiTemplate();
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    gameplay->battleUi = Engine::GameObject::Create("BattleUi", &canvas->transform());
    PlayerBase* enemy = Spawn(Enemy(), {0, 0, 5});
    PlayerBase* other = Spawn(Ally(), {2, 0, -5});  // both sides, so the strategy view holds
    InfoUi* info = enemy->curInfoUi.get();
    ASSERT_TRUE(info && other->curInfoUi);
    Advance(1.1f);
    // These two are not opposites: a widget idle in just one of the passes satisfies neither, so a
    // half-finished switch fails both.
    auto out = [](const InfoUi* w) { return w->IdleIn(Pass::Update) && w->IdleIn(Pass::LateUpdate); };
    auto in = [](const InfoUi* w) { return !w->IdleIn(Pass::Update) && !w->IdleIn(Pass::LateUpdate); };
    EXPECT_TRUE(out(info)) << "hidden before the strategy view";

    // The strategy view begins and is left again before the next Update: the widget looks, finds
    // nothing to do, and steps out again.
    battle->ChangeState(GameState::Strategy);
    // The state change wakes the widget at once, before any step has run.
    EXPECT_FALSE(info->IdleIn(Pass::Update));
    battle->ChangeState(GameState::Running);
    // One Update is enough for it to see that the strategy view has gone and to go idle again with
    // its label still hidden.
    Step();
    EXPECT_FALSE(info->PowerLabelShown());
    EXPECT_TRUE(out(info));

    battle->ChangeState(GameState::Strategy);
    Step();
    EXPECT_TRUE(info->PowerLabelShown());
    EXPECT_TRUE(in(info)) << "shown, it follows its unit and spaces its label";
    EXPECT_TRUE(in(other->curInfoUi.get())) << "every waiting widget comes back";

    info->ShowPowerLabel(false);
    EXPECT_TRUE(out(info)) << "hidden again, for good: it has been switched on once";
    // Leaves and re-enters the strategy view to raise the wake-up a second time. Having been
    // switched on once, the widget no longer waits for it, so a label hidden by hand stays hidden.
    battle->ChangeState(GameState::Combat);
    battle->ChangeState(GameState::Strategy);
    EXPECT_TRUE(out(info));
    // An explicit request still works after that and brings the widget back into both passes
    // without a step.
    info->ShowPowerLabel(true);
    EXPECT_TRUE(in(info));
}

}  // namespace
}  // namespace BattleTests
