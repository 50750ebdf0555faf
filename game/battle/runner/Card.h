#pragma once
#include <string>
// One battle card in the runner's hand, or lying on the track waiting to be picked up. Its face is
// a flat sprite with the card's name and count; pressing it arms the magic circle, releasing it lets
// the circle resolve it, and leaving the hand plays a burst where it stood.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/visual/ParticleBurst.h"
#include "engine/visual/SpriteRenderer.h"
#include "engine/visual/TextMesh.h"
#include "game/data/CardEnums.h"
#include "game/data/DataConfig.h"

namespace Vexlore {

class Card : public Engine::Behaviour {
public:
    struct RandomCardConfig {
        CardType card = CardType::Plus_1;
        float weight = 0;
    };

    CardType cardType = CardType::Plus_1;
    // Circle radius while pressed.
    float radius = 0.5f;
    // Count carried by the card, set when the runner deals it.
    float amount = 0;
    bool isCollect = false;
    Engine::Ref<Engine::SpriteRenderer> card;     // the face
    Engine::Ref<Engine::SpriteRenderer> picture;  // the card's avatar on the face
    Engine::Ref<Engine::SpriteRenderer> effect;   // glow while pressed
    Engine::Ref<Engine::ParticleBurst> blood;     // burst when the card leaves the hand
    // Name and count written on the face.
    Engine::Ref<Engine::TextMesh> label;
    // When not empty, the card's type is drawn from it at set-up.
    std::vector<RandomCardConfig> randomCardConfigs;
    Engine::Ref<Engine::GameObject> fakeShadow;
    bool isSellect = false;
    Engine::Tween move1, move2, fade;
    Engine::Tween shake, flash;  // the refusal
    // The catalogue; the battle's when left empty.
    std::shared_ptr<const DataConfig> data;

    ~Card() override = default;

    void Start() override { Setup(); }
    void OnCloned(const Engine::CloneMap& map) override;

    void Setup();
    // Arms the magic circle with this card and lifts the card.
    void OnPointerDown();
    // Stops the lift where it is and switches the circle off (which resolves the card).
    virtual void OnPointerUp();
    // Takes the card out of the hand after the circle resolved it.
    void OnHideCard();
    // Tells the player the drop was refused, as the card goes back to its place in the hand: the
    // face shakes from side to side and flashes red, and a red rim lights up round it and fades.
    void ShowRefused();
    bool isShowingRefusal() const { return shake.IsActive() || flash.IsActive(); }
    void SelectRandomCard();
    // Cumulative weights: r uniform in [0, total], the first entry whose running sum reaches r.
    static CardType GetRandomCard(const std::vector<RandomCardConfig>& configs);

    // The catalogue in force for this card.
    const DataConfig& Config() const;
    // Writes the name and count on the face and tints it by the card's evolution tier.
    void RefreshFace();
    // Where the label stands: centred on a card that shows whole (the top one of the fan), from
    // the left edge on one that the next card half covers. `shown` is how much of a covered card's
    // width (in its own units) the next card leaves in sight: a name longer than that is set
    // smaller, so that it is not cut off ("Poison" read "Poisor").
    void SetLabelCovered(bool covered, float shown = 0);
    // About how wide a label's longest line is at a character size (bold, the face's font).
    static float LabelWidth(const std::string& text, float characterSize);
    // Face colour of an evolution tier (0 = levels 1..5).
    static Engine::Color TierColor(int tier);
    // A card name set for the face: a word a line past kFaceLineChars, smaller when one word alone
    // is longer than that.
    static std::string FaceLabel(const std::string& name);
    static constexpr size_t kFaceLineChars = 7;

    // Sorting order in force for picking: the face's, 0 without a face.
    int SortingOrder() const;

    static constexpr int kHeldSortingOrder = 19;
    static constexpr float kLiftHeight = 0.5f;
    static constexpr float kLiftTime = 0.25f;
    static constexpr float kBloodLife = 2.f;
    static constexpr float kRefusalTime = 0.45f;
    static constexpr float kRefusalShake = 0.09f;  // metres to each side
    static constexpr Engine::Color kRefusalRed{1.f, 0.25f, 0.22f, 1.f};

private:
    // What the refusal animates away from and gives back: the face's place and colour.
    void EndRefusal();
    Engine::Vec3 faceRest_{0};
    float labelSize_ = 0;  // the label's own character size, before a covered card sets it smaller
    Engine::Color faceColor_{1, 1, 1, 1};
};

}  // namespace Vexlore
