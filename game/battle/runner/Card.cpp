#include "game/battle/runner/Card.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/visual/SpriteLooks.h"
#include "game/battle/circle/MagicCircle.h"
#include "game/battle/hud/CircleInPlay.h"
#include "game/battle/hud/UiController.h"
#include "game/battle/level/GameController.h"
#include "game/battle/links/BattleLinks.h"
#include "game/battle/runner/PlayerController.h"
#include "game/data/PlayerProgress.h"
#include "game/profile/Profile.h"
#include "game/util/WeightedDraw.h"

namespace Vexlore {

void Card::OnCloned(const Engine::CloneMap& map) {
    map.Remap(card);
    map.Remap(picture);
    map.Remap(effect);
    map.Remap(blood);
    map.Remap(label);
    map.Remap(fakeShadow);
    // Animations belong to the original.
    move1 = {};
    move2 = {};
    fade = {};
    shake = {};
    flash = {};
    isSellect = false;
}

const DataConfig& Card::Config() const {
    return data ? *data : BattleLinks::Config();
}

void Card::Setup() {
    if (!randomCardConfigs.empty()) SelectRandomCard();
    radius = 0.5f;
    if (const CardData* row = Config().FindCard(cardType)) {
        const int level = PlayerProgress::Current().TakeDataCharacter(cardType);
        const std::string& avt = row->GetAvt(level);
        // The avatar goes on the face's picture when it has one; else the face takes its look.
        Engine::SpriteRenderer* shows = picture ? picture.get() : card.get();
        if (shows && !avt.empty() && Engine::SpriteLooks::IsRegistered(avt))
            shows->shape = Engine::SpriteLooks::Find(avt).shape;
        radius = row->GetRadius();
    }
    RefreshFace();
}

void Card::SelectRandomCard() {
    std::vector<RandomCardConfig> candidates;
    for (const auto& record : Profile::ListCardInfo()) {
        auto it = std::find_if(randomCardConfigs.begin(), randomCardConfigs.end(),
                               [&](const RandomCardConfig& c) { return c.card == record.cardType; });
        if (it != randomCardConfigs.end() && record.isUnlock && record.currentLevel > 0)
            candidates.push_back(*it);
    }
    cardType = GetRandomCard(candidates);
}

CardType Card::GetRandomCard(const std::vector<RandomCardConfig>& configs) {
    const int index = WeightedDraw(configs, [](const RandomCardConfig& c) { return c.weight; });
    return index < 0 ? CardType::Plus_1 : configs[static_cast<size_t>(index)].card;
}

Engine::Color Card::TierColor(int tier) {
    // Common grey, then green, blue, purple, gold; later tiers stay gold.
    static const Engine::Color kTiers[] = {
        {0.86f, 0.86f, 0.82f, 1}, {0.55f, 0.85f, 0.45f, 1}, {0.42f, 0.62f, 0.95f, 1},
        {0.72f, 0.48f, 0.92f, 1}, {0.98f, 0.78f, 0.3f, 1},
    };
    const int last = static_cast<int>(std::size(kTiers)) - 1;
    return kTiers[std::clamp(tier, 0, last)];
}

void Card::RefreshFace() {
    const CardData* row = Config().FindCard(cardType);
    const int level = PlayerProgress::Current().TakeDataCharacter(cardType);
    if (Engine::SpriteRenderer* face = card.get()) face->color = TierColor((std::max(level, 1) - 1) / 5);
    Engine::TextMesh* text = label.get();
    if (!text) return;
    std::string name = row ? row->GetName(level) : std::string();
    if (name.empty()) name = ToString(cardType);
    // The face tells what the card does. The dealt `amount` is drawn but no card applies it (an
    // amount or multiply card takes its N from its own name), so it is not shown.
    text->text = FaceLabel(name);
}

namespace {
// About how wide a bold character is, in character sizes (the face's font, a little over).
float BoldAdvance(unsigned char c) {
    if (c >= 0x80) return 0.8f;  // a character outside ASCII, of any width
    switch (c) {
        case 'i':
        case 'j':
        case 'l':
        case 'I':
        case 'J':
        case '.':
        case ',':
        case '\'':
        case ' ':
            return 0.4f;
        case 'f':
        case 't':
        case 'r':
        case '-':
        case '(':
        case ')':
            return 0.52f;
        case 'm':
        case 'w':
            return 1.1f;
        case 'M':
        case 'W':
            return 1.2f;
        default:
            break;
    }
    if (c >= 'A' && c <= 'Z') return 0.85f;
    if (c == '+' || c == '=') return 0.9f;
    return 0.73f;
}
}  // namespace

float Card::LabelWidth(const std::string& text, float characterSize) {
    // Size tags scale what follows; a line's width is the sum of its characters'.
    float longest = 0, line = 0, scale = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 6, "<size=") == 0) {
            scale = std::max(0.f, std::strtof(text.c_str() + i + 6, nullptr)) / 100.f;
            i = text.find('>', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (text.compare(i, 7, "</size>") == 0) {
            scale = 1;
            i += 6;
            continue;
        }
        if (text[i] == '\n') {
            longest = std::max(longest, line);
            line = 0;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        // A UTF-8 continuation byte belongs to the character before it.
        if ((c & 0xC0) != 0x80) line += BoldAdvance(c) * characterSize * scale;
    }
    return std::max(longest, line);
}

void Card::SetLabelCovered(bool covered, float shown) {
    Engine::TextMesh* text = label.get();
    if (!text) return;
    // The left edge of the face, just inside it (the face is 0.6 wide).
    constexpr float kLeftEdge = -0.26f;
    // What the next card leaves of the label's line, with a margin for its tilt.
    constexpr float kCoverMargin = 0.1f;
    if (labelSize_ <= 0) labelSize_ = text->characterSize;
    text->characterSize = labelSize_;
    if (covered && shown > 0) {
        const float room = shown - kCoverMargin, width = LabelWidth(text->text, labelSize_);
        if (room > 0 && width > room) text->characterSize = labelSize_ * room / width;
    }
    text->anchor = covered ? Engine::TextAnchor::MiddleLeft : Engine::TextAnchor::MiddleCenter;
    // Only a label on an object of its own is moved: one on the face itself would take the face
    // (and what the finger presses) with it.
    const Engine::SpriteRenderer* face = card.get();
    if (face && face->gameObject() == text->gameObject()) return;
    Engine::Transform& t = text->transform();
    const Engine::Vec3 at = t.localPosition();
    t.SetLocalPosition({covered ? kLeftEdge : 0.f, at.y, at.z});
}

std::string Card::FaceLabel(const std::string& name) {
    // A word a line once a line would run past the face, so that the cards of a fan, which
    // overlap, do not run their names into each other; a word still too long is set smaller.
    std::string out, line;
    size_t longest = 0;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find(' ', start);
        if (end == std::string::npos) end = name.size();
        const std::string word = name.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        if (!line.empty() && line.size() + 1 + word.size() > kFaceLineChars) {
            longest = std::max(longest, line.size());
            out += (out.empty() ? "" : "\n") + line;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) {
        longest = std::max(longest, line.size());
        out += (out.empty() ? "" : "\n") + line;
    }
    if (longest <= kFaceLineChars) return out;
    const int percent = static_cast<int>(100 * kFaceLineChars / longest);
    return "<size=" + std::to_string(percent) + "%>" + out + "</size>";
}

int Card::SortingOrder() const {
    const Engine::SpriteRenderer* face = card.get();
    return face ? face->sortingOrder : 0;
}

void Card::OnPointerDown() {
    EndRefusal();
    MagicCircle* circle = CircleInPlay();
    if (circle) {
        Engine::Transform& ct = circle->transform();
        ct.SetPosition(Engine::Vec3(0, 0.01f, 0));
        ct.SetLocalScale(Engine::Vec3(radius));
        circle->gameObject()->SetActive(true);
    }
    BattleLinks::PlaySfx("card");
    if (circle) circle->currentCard = this;
    if (!isSellect) {
        Engine::Transform& t = transform();
        move1 = Engine::Tweens::DOLocalMoveY(t, t.localPosition().y + kLiftHeight, kLiftTime);
        move2 = Engine::Tweens::DOLocalRotate(t, Engine::Vec3(0, 0, 0), kLiftTime);
        if (Engine::SpriteRenderer* face = card.get()) face->sortingOrder = kHeldSortingOrder;
        if (Engine::SpriteRenderer* avatar = picture.get()) avatar->sortingOrder = kHeldSortingOrder;
        if (Engine::TextMesh* text = label.get()) text->sortingOrder = kHeldSortingOrder;
        if (Engine::SpriteRenderer* glow = effect.get()) {
            Engine::Ref<Engine::SpriteRenderer> ref(glow);
            fade = Engine::Tweens::DOFade([ref] { return ref ? ref->color : Engine::Color{0}; },
                                          [ref](const Engine::Color& c) {
                                              if (ref) ref->color = c;
                                          },
                                          1.f, kLiftTime)
                       .SetLink(glow->gameObject());
        }
    }
    isSellect = true;
}

void Card::OnPointerUp() {
    isSellect = false;
    move1.Kill();
    move2.Kill();
    fade.Kill();
    if (MagicCircle* circle = CircleInPlay()) circle->gameObject()->SetActive(false);
}

void Card::OnHideCard() {
    // 1. out of the hand, which closes up at once
    if (PlayerController* runner = PlayerController::Instance()) {
        std::erase_if(runner->listCard, [this](const Engine::Ref<Card>& c) { return c.get() == this || !c; });
        runner->UpdateListPos2();
    }
    // 2. a burst where the card stood
    if (Engine::ParticleBurst* burst = blood.get()) {
        Engine::Transform& t = transform();
        Engine::GameObject* copy =
            Engine::Instantiate(*burst->gameObject(), t.position(), t.rotation(), t.parent());
        copy->SetActive(true);
        if (auto* played = copy->GetComponent<Engine::ParticleBurst>()) played->Play();
        Engine::Ref<Engine::GameObject> ref(copy);
        Engine::Tweens::DelayedCall(kBloodLife, [ref] {
            if (Engine::GameObject* go = ref.get()) Engine::Destroy(go);
        });
    }
    // 3. the hand may now be empty
    if (GameController* battle = GameController::Instance();
        battle && battle->currentState() == GameState::Strategy)
        if (PlayerController* runner = PlayerController::Instance()) runner->StartCombat();
}

}  // namespace Vexlore
