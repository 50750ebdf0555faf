// The home screen: the two upgrades and their prices, the home loadout slots, the three-cards
// offer, the drag hint and the level-2 and chicken tutorial overlays.
#include <string>

#include "content/GamePictures.h"
#include "content/UiKit.h"
#include "content/meta/MetaContent.h"
#include "content/meta/MetaData.h"
#include "content/meta/MetaWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/visual/ParticleBurst.h"
#include "game/meta/HomeUI.h"
#include "game/meta/SelectingCard.h"

namespace Vexlore::Content {
namespace {

using namespace MetaUi;
using Engine::Vec2;

constexpr int kHomeSlots = 4;

// An upgrade button: name, price text, and the video mark shown when coins are short.
Engine::Button* UpgradeButton(const std::string& name, Engine::Transform* parent, const std::string& caption,
                              const std::string& glyph, Vec2 position, Engine::Text** price,
                              Engine::GameObject** ads, Engine::Text** bonus) {
    Engine::Button* button = MakeButton(name, parent, "", kBlue, position, Vec2(400, 200), kBottom);
    Icon("Icon", &button->transform(), glyph, kGold, Vec2(-130, 20), 90);
    Label("Name", &button->transform(), caption, 40, Vec2(50, 40), Vec2(260, 60));
    *bonus = Label("Bonus", &button->transform(), "+0%", 34, Vec2(-130, -55), Vec2(130, 50));
    Icon("Coin", &button->transform(), "$", kGold, Vec2(0, -50), 50);
    *price = Label("Price", &button->transform(), "", 40, Vec2(90, -50), Vec2(140, 56));
    Engine::Image* video =
        Box("Video", &button->transform(), kGreen, Vec2(-20, -20), Vec2(90, 60), Vec2(1, 1));
    video->sprite = "rounded:0.3";
    video->raycastTarget = false;
    Label("Mark", &video->transform(), "AD", 32, Vec2(0), Vec2(90, 60));
    video->gameObject()->SetActive(false);
    *ads = video->gameObject();
    return button;
}

}  // namespace

void BuildHomeUI(Engine::Scene& scene) {
    Engine::Canvas* canvas = MakeCanvas(scene.name(), kHomeOrder);
    auto* home = canvas->gameObject()->AddComponent<HomeUI>();
    home->metaConfig = DefaultMetaConfig();
    Engine::Transform* root = &canvas->transform();

    // The upgrade panel stands above the tab bar, also when a banner lifts the bar.
    Engine::GameObject* update = Node("UpdateUI", root, Vec2(0, 850), Vec2(1080, 220), kBottom);
    home->updateUIGO = update;
    Engine::Text* dmgPrice = nullptr;
    Engine::Text* hpPrice = nullptr;
    Engine::GameObject* dmgAds = nullptr;
    Engine::GameObject* hpAds = nullptr;
    Engine::Text* dmgBonus = nullptr;
    Engine::Text* hpBonus = nullptr;
    home->btnUpDmg = UpgradeButton("BtnUpDmg", &update->transform(), "DAMAGE", GamePictures::kBattle,
                                   Vec2(-230, 110), &dmgPrice, &dmgAds, &dmgBonus);
    home->btnUpHp = UpgradeButton("BtnUpHp", &update->transform(), "HEALTH", GamePictures::kHealth,
                                  Vec2(230, 110), &hpPrice, &hpAds, &hpBonus);
    home->txtBonusDmg = dmgBonus;
    home->txtBonusHp = hpBonus;
    home->txtPriceDmg = dmgPrice;
    home->txtPriceHp = hpPrice;
    home->adsBtnDmg = dmgAds;
    home->adsBtnHp = hpAds;

    // The home loadout: a tap opens the collection.
    Engine::GameObject* slots = Node("PanelSelectCardStart", root, Vec2(0, 1130), Vec2(1000, 240), kBottom);
    home->panelSelectCardStart = slots;
    Label("Title", &slots->transform(), "YOUR CARDS", 36, Vec2(0, 30), Vec2(600, 50), kTop);
    for (int i = 0; i < kHomeSlots; ++i) {
        Engine::Button* slot =
            MakeButton("Slot" + std::to_string(i), &slots->transform(), "+", Engine::Color(1, 1, 1, 0.15f),
                       Vec2(-330.f + 220.f * i, -10), Vec2(150, 190), kCenter, 60);
        auto* pick = slot->gameObject()->AddComponent<SelectingCard>();
        pick->id = i;
        Engine::Image* card = Box("Card", &slot->transform(), kWhite, Vec2(0), Vec2(140, 180));
        card->raycastTarget = false;
        card->SetEnabled(false);
        pick->imgSelectedCard = card;
        home->listSlotPickCard.emplace_back(pick);
    }

    // The drag hint: a finger swiping between the start prompt's arrows.
    Engine::GameObject* hint = Node("HandHint", root, Vec2(0, 500), Vec2(600, 140), kBottom);
    Engine::Image* hand = Box("Hand", &hint->transform(), kWhite, Vec2(0), Vec2(120, 120));
    hand->sprite = GamePictures::kHand;
    hand->raycastTarget = false;
    home->hand = hand->gameObject();

    // Three more cards for a video, offered once the runner stands before the castle.
    // At the left edge under the power bar, clear of both armies, the hand and the drag hint. The
    // castle keeps its share of the screen's height on a taller phone, so the button keeps its share
    // too (290 of 1920 from the top); the castle then also grows wider against the screen, so the
    // button is narrow enough (the caption takes two lines) to stay clear of its left tower on a
    // screen as tall as 720 x 1480.
    Engine::Button* three = MakeButton("BtnAds3Cards", root, "+3 CARDS\n(video)", kGreen, Vec2(110, 0),
                                       Vec2(180, 130), Vec2(0, 1.f - 290.f / 1920.f), 32);
    home->btnAds3Cards = three;
    Engine::GameObject* autoAds = Node("PanelAutoAds", root, Vec2(0, 1000), Vec2(600, 100), kBottom);
    autoAds->SetActive(false);
    home->panelAutoAds = autoAds;

    // The burst at the hand when an upgrade is bought, kept as a hidden template.
    Engine::GameObject* upgradeFx = Engine::GameObject::Create("EffectUpgrade", root);
    auto* burst =
        upgradeFx->AddComponent<Engine::ParticleBurst>(Engine::Color(0.4f, 0.85f, 1.f, 1), 30, 4.f, 0.7f);
    burst->destroyOnFinish = true;
    upgradeFx->SetActive(false);
    home->effectUpgrade = upgradeFx;

    // Level 2: the two upgrades, one after the other.
    Engine::Image* tut2 =
        Box("PanelTutorialLevel2", root, Engine::Color(0, 0, 0, 0.55f), Vec2(0), Vec2(1080, 1920));
    Engine::RectTransform::Of(*tut2->gameObject())->Stretch();
    // One line, under the settings button and above the loadout's label.
    Label("Hint", &tut2->transform(), "Make your army stronger before the battle!", 40, Vec2(0, 1360),
          Vec2(1040, 60), kBottom);
    home->btnUpDamageTutorialLv2 = MakeButton("BtnUpDamageTutorial", &tut2->transform(), "DAMAGE", kGold,
                                              Vec2(-230, 850), Vec2(400, 200), kBottom);
    home->btnUpHpTutorialLv2 = MakeButton("BtnUpHpTutorial", &tut2->transform(), "HEALTH", kGold,
                                          Vec2(230, 850), Vec2(400, 200), kBottom);
    tut2->gameObject()->SetActive(false);
    home->panelTutorialLevel2 = tut2->gameObject();

    // Level 1: the chicken card, confirmed at the castle. The hint lets the pointer through.
    // The hint rides on its button, so both show at the castle and neither stays up through the run;
    // the button stands between the two armies, the hint between the enemies and the castle. The
    // armies keep their share of the screen's height on a taller phone, so the button keeps its
    // share too (930 of 1920) rather than its distance from the bottom.
    Engine::GameObject* chicken = Fill("PanelTutorialChicken", root);
    home->btnUnderstandTutorialChicken = MakeButton("BtnUnderstand", &chicken->transform(), "GOT IT", kBlue,
                                                    Vec2(0), Vec2(320, 110), Vec2(0.5f, 930.f / 1920.f));
    Label("ChickenHint", &home->btnUnderstandTutorialChicken->transform(), "Your first card: a CHICKEN!", 48,
          Vec2(0, 345), Vec2(900, 80), kCenter);
    chicken->SetActive(false);
    home->panelTutorialChicken = chicken;
}

}  // namespace Vexlore::Content
