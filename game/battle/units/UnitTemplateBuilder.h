#pragma once
// Builds unit templates in code: the root with the unit behaviour, its body and collision capsule,
// an animated model whose attack clip carries the hit events, the widget anchor, the muzzle, the
// hand anchors with the built-in weapons, the model's armour and shield pieces, and optionally
// several body models switched by card level. Content builds every kind and side from tuning
// values; tests build the few they need through the same code.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "game/data/CardEnums.h"
#include "game/data/UnitCatalogue.h"

namespace Vexlore {

class PlayerBase;

// The designers' tuning of a unit kind as it stands, plus what only the template needs.
struct UnitTuning : UnitKindTuning {
    std::string name = "Unit";
    bool isBot = false;
    Engine::Color color{0.3f, 0.5f, 1, 1};
    // Built-in sword, axe, hammer, scythe and trident, hidden, in the right hand.
    bool builtInWeapons = true;
    int armorPieces = 3;
    int shieldPieces = 3;

    // The kind's tuning for one side, in that side's colour.
    static UnitTuning Of(const UnitKindTuning& kind, std::string name, bool isBot) {
        UnitTuning t;
        static_cast<UnitKindTuning&>(t) = kind;
        t.name = std::move(name);
        t.isBot = isBot;
        t.color = isBot ? kind.enemyColor : kind.allyColor;
        return t;
    }
};

class UnitTemplateBuilder {
public:
    // The animator data of a body model: "Idle", "Run", "Attack" (clip "Melee_Attack" with
    // `attackEvents` "AttackAnimationEvent" events evenly spread, speed from "attackSpeed"),
    // "Dead", "Rise".
    static std::shared_ptr<Engine::AnimatorController> BodyController(int attackEvents,
                                                                      float meleeClipLength);
    // The bow's: "None" and "bow_fire".
    static std::shared_ptr<Engine::AnimatorController> BowController();

    // A template (outside every scene) with a PlayerBase filled from the tuning.
    static PlayerBase* Build(const UnitTuning& tuning);
    // The same with a unit behaviour of type T (a boss) in place of the plain PlayerBase.
    template <class T>
    static T* BuildAs(const UnitTuning& tuning) {
        Engine::GameObject* root = Engine::GameObject::CreateTemplate(tuning.name);
        T* unit = root->AddComponent<T>();
        Fill(*root, tuning, unit);
        return unit;
    }
    // The same as a live object in the active scene (inactive until the caller activates it when
    // `active` is false).
    static PlayerBase* BuildLive(const UnitTuning& tuning, bool active = true);

    // The information widget's size in canvas units (1080 across).
    static constexpr float kInfoWidth = 100;
    static constexpr float kInfoHeight = 42;
    static constexpr int kInfoFontSize = 32;
    static constexpr float kHealthBarHeight = 10;

    // The units' information widget: an InfoUi with a power label (text on a pill in the side's
    // colour) and a health bar under it.
    static Engine::GameObject* BuildInfoUiTemplate();

private:
    // Fills `unit` when given (already on the root), else adds a PlayerBase.
    static PlayerBase* Fill(Engine::GameObject& root, const UnitTuning& tuning, PlayerBase* unit = nullptr);
};

}  // namespace Vexlore
