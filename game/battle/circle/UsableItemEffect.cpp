// What a spell object does: its card and damage when it becomes active, and its effect by kind when
// its flight ends. Every wait is a delayed call in unscaled time, so spells also finish while the
// game's time scale is zero.
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/battle/circle/BattleTemplates.h"
#include "game/battle/circle/UsableItem.h"
#include "game/battle/links/BattleLinks.h"
#include "game/data/CardCurves.h"
#include "game/data/PlayerProgress.h"

namespace Vexlore {
namespace {

// The effect object of a spell kind, made at the spell's position under the spell's parent.
Engine::GameObject* ShowEffect(const Engine::Ref<Engine::GameObject>& effect, Engine::Transform& at,
                               Engine::Transform* parent) {
    // A kind whose template isn't set shows nothing, but the caller's box and timers still run.
    const Engine::GameObject* templ = effect.get();
    if (!templ) return nullptr;
    Engine::GameObject* made = Engine::Instantiate(*templ, at.position(), at.rotation(), parent);
    if (made && !made->activeSelf()) made->SetActive(true);
    return made;
}

}  // namespace

// Points the copy at its own renderer and box. Otherwise flashing or arming the copy would act on
// the object it was cloned from.
void UsableItem::OnCloned(const Engine::CloneMap& map) {
    map.Remap(renderer);
    map.Remap(box);
}

void UsableItem::OnEnable() {
    if (!box) box = GetComponent<Engine::Collider>();
    curCardType = CardOf(typeItem);
    const std::shared_ptr<const DataConfig>& config = BattleLinks::Get().dataConfig;
    const CardData* row = config ? config->FindCard(curCardType) : nullptr;
    // Without a configuration or a row for the card, data and damage keep the values they had
    // before.
    if (!row) return;
    // The record stays owned by the configuration it belongs to.
    data = std::shared_ptr<const CardData>(config, row);
    damage =
        CardCurves::RowStat(row, UnitStats::Attack, PlayerProgress::Current().TakeDataCharacter(curCardType));
}

void UsableItem::FlashTnt() {
    Engine::MeshRenderer* body = renderer.get();
    if (!body) return;
    // Each flash schedules its own return to matDefault and cancels no other, so flashes closer
    // together than kFlashTime would cut the later one short.
    body->material = matHold;
    Engine::Ref<UsableItem> self(this);
    Engine::Tweens::DelayedCall(kFlashTime, [self] {
        UsableItem* item = self.get();
        if (Engine::MeshRenderer* r = item ? item->renderer.get() : nullptr) r->material = item->matDefault;
    }).SetLink(gameObject());
}

// Poison and Meteor strike at once, Tnt after its fuse, and Ufo pulls first and then flies off.
// Each path ends in putAway, which deactivates the spell rather than destroying it. The delayed
// steps reach the spell through a Ref and check it, since it may be gone by then.
void UsableItem::ItemEffect(TypeItem item) {
    Engine::Ref<UsableItem> self(this);
    Engine::GameObject* go = gameObject();
    const BattleTemplates& templates = BattleTemplates::Get();
    auto putAway = [self] {
        if (UsableItem* spell = self.get()) spell->gameObject()->SetActive(false);
    };
    auto boxOn = [self](bool on) {
        UsableItem* spell = self.get();
        if (Engine::Collider* c = spell ? spell->box.get() : nullptr) c->SetEnabled(on);
    };

    switch (item) {
        case TypeItem::Poison:
        case TypeItem::Meteor:
            boxOn(true);
            // Made under the spell's parent rather than the spell, so that deactivating the spell
            // doesn't hide the effect with it.
            ShowEffect(item == TypeItem::Poison ? templates.effectPoison : templates.effectMeteor,
                       transform(), transform().parent());
            BattleLinks::PlaySfx("TNT bomb");
            Engine::Tweens::DelayedCall(kBlastWindow, putAway).SetLink(go);
            break;
        case TypeItem::Tnt:
            FlashTnt();
            Engine::Tweens::DelayedCall(kTntSecondFlash, [self] {
                if (UsableItem* spell = self.get()) spell->FlashTnt();
            }).SetLink(go);
            // The box stays off until the fuse ends. The closing call is made only then, so the
            // spell is put away kTntFuse + kTntWindow after this point.
            Engine::Tweens::DelayedCall(kTntFuse, [self, boxOn, putAway] {
                UsableItem* spell = self.get();
                if (!spell) return;
                spell->FlashTnt();
                boxOn(true);
                ShowEffect(BattleTemplates::Get().effectTnt, spell->transform(), spell->transform().parent());
                BattleLinks::PlaySfx("TNT bomb");
                Engine::Tweens::DelayedCall(kTntWindow, putAway).SetLink(spell->gameObject());
            }).SetLink(go);
            break;
        case TypeItem::Ufo: {
            boxOn(true);
            // Unlike the other effects, the beam is a child of the spell, so it travels along when
            // the spell leaves and disappears with it.
            if (Engine::GameObject* beam = ShowEffect(templates.effectUfo, transform(), &transform())) {
                Engine::Transform& t = beam->transform();
                t.SetPosition(t.position() - Engine::Vec3(0, kUfoBeamDrop, 0));
            }
            Engine::Tweens::DelayedCall(kUfoPull, [self, boxOn, putAway] {
                UsableItem* spell = self.get();
                if (!spell) return;
                // The box goes off before the spell moves, so that it catches nothing on its way
                // out.
                boxOn(false);
                Engine::Transform& t = spell->transform();
                // The end point is measured from where the spell stands after the pull, not from
                // where the effect began.
                Engine::Tweens::DOMoveX(t, t.position().x + kUfoLeaveDistance, kUfoLeave)
                    .SetUpdate(true)
                    .OnComplete(putAway);
            }).SetLink(go);
            break;
        }
    }
}

}  // namespace Vexlore
