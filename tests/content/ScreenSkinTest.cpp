// The screens wear the UI kit: every button a player can see is a skinned face that sinks when
// pressed and greys when disabled, every large panel is a skinned panel rather than a bare shape,
// and money shows as its picture, never as a letter on a disc. Checked on the screens as the game
// builds them (boot, the home and HUD screens, the result screen, the settings popup).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/GamePictures.h"
#include "content/UiKit.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/visual/PictureBook.h"
#include "engine/visual/SpriteLooks.h"
#include "game/profile/Profile.h"
#include "tests/content/MetaScreensSupport.h"

using namespace Vexlore;

namespace {

std::string PathOf(const Engine::GameObject& go) {
    std::string path = go.name;
    for (const Engine::Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

// What the screens show that breaks the kit, one line each.
struct SkinAudit {
    std::vector<std::string> faults;
    std::set<std::string> picturesShown;

    void Walk() {
        for (Engine::Selectable* control : Engine::FindObjectsOfType<Engine::Selectable>(true)) {
            auto* face = dynamic_cast<Engine::Image*>(control->targetGraphic.get());
            if (!face) face = control->GetComponent<Engine::Image>();
            if (!face || face->color.a <= 0) continue;  // an invisible hit area draws nothing
            // A blocker (a locked tab) only stops the pointer and shows no state.
            if (control->transition == Engine::Selectable::Transition::None && control->pressDepth == 0)
                continue;
            const Engine::SpriteLook look = Engine::SpriteLooks::Find(face->sprite);
            const std::string where = PathOf(*control->gameObject()) + " (" + face->sprite + ")";
            if (look.shape.kind == Engine::SpriteShape::Kind::Picture) continue;  // a picture is its own face
            if (!look.skin.on || look.skin.frameOnly)
                faults.push_back("button without a skin: " + where);
            else if (control->pressDepth <= 0 || control->pressDepth > look.skin.lip)
                faults.push_back("button that does not sink onto its lip when pressed: " + where);
            else if (control->colors.disabledColor.a < 1)
                faults.push_back("button whose disabled face is see-through: " + where);
        }
        for (Engine::Image* image : Engine::FindObjectsOfType<Engine::Image>(true)) {
            const Engine::SpriteLook look = Engine::SpriteLooks::Find(image->sprite);
            if (look.shape.kind == Engine::SpriteShape::Kind::Picture) picturesShown.insert(image->sprite);
            const Engine::RectTransform* rect = image->rectTransform();
            const bool large = rect && rect->rect().width >= 320 && rect->rect().height >= 320;
            const bool bareShape = image->sprite.rfind("rounded", 0) == 0;
            if (large && bareShape && image->color.a >= 0.5f)
                faults.push_back("panel without a skin: " + PathOf(*image->gameObject()) + " (" +
                                 image->sprite + ")");
        }
        for (Engine::Text* text : Engine::FindObjectsOfType<Engine::Text>(true)) {
            const std::string shown = text->PlainText();
            const Engine::Transform* parent = text->transform().parent();
            const auto* disc = parent ? parent->gameObject()->GetComponent<Engine::Image>() : nullptr;
            const bool letter =
                shown.size() == 1 && (std::isalpha(static_cast<unsigned char>(shown[0])) || shown == "$");
            if (letter && disc && disc->sprite == "circle")
                faults.push_back("a letter on a disc for an icon: " + PathOf(*text->gameObject()) + " \"" +
                                 shown + "\"");
        }
    }
};

class ScreenSkinTest : public Testing::MetaScreensTest {};

}  // namespace

TEST_F(ScreenSkinTest, EveryButtonAndPanelIsSkinnedAndMoneyShowsAsItsPicture) {
    // Level 12: the tab bar, its locks and the calendar are all there.
    Boot([] { Profile::SetLevel(12); });
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    CloseDailyIfShown();
    ASSERT_TRUE(game->TapWidget("BtnSettings"));
    ASSERT_TRUE(game->RunUntil([&] { return Active("SettingUI") && !SceneManager::Instance()->Busy(); }, 3));
    SkinAudit home;
    home.Walk();
    ASSERT_TRUE(Open({SceneID::WinUI}));
    SkinAudit result;
    result.Walk();
    for (const SkinAudit* audit : {&home, &result})
        for (const std::string& fault : audit->faults) ADD_FAILURE() << fault;

    // The win screen's emblem, painted large.
    EXPECT_TRUE(result.picturesShown.count(Content::GamePictures::kTrophy));
    ASSERT_NE(Engine::PictureBook::Find(Content::GamePictures::kTrophy), nullptr);
    EXPECT_EQ(Engine::PictureBook::Find(Content::GamePictures::kTrophy)->span, 2);

    // Each kind of money has its picture, painted from a figure, and a screen shows it.
    std::set<std::string> shown = home.picturesShown;
    shown.insert(result.picturesShown.begin(), result.picturesShown.end());
    for (const char* icon :
         {Content::GamePictures::kCoin, Content::GamePictures::kSoul, Content::GamePictures::kGem,
          Content::GamePictures::kKey, Content::GamePictures::kHammer}) {
        const Engine::PictureRecipe* recipe = Engine::PictureBook::Find(icon);
        ASSERT_NE(recipe, nullptr) << icon;
        EXPECT_FALSE(recipe->model.empty()) << icon;
        EXPECT_TRUE(shown.count(icon)) << icon << " is on no screen";
    }
}

TEST_F(ScreenSkinTest, TheLoadingScreenShowsTheTitlePicture) {
    Testing::HarnessOptions options;
    game = std::make_unique<Testing::GameHarness>(options);
    ASSERT_TRUE(game->RunUntil([&] { return Active("TitlePicture"); }, 5));
    EXPECT_EQ(game->FindComponent<Engine::Image>("TitlePicture")->sprite, Content::GamePictures::kTitle);
    EXPECT_NE(Engine::PictureBook::Find(Content::GamePictures::kTitle), nullptr);
}

TEST_F(ScreenSkinTest, SkinsAreRegisteredByTheBootAndDrawTheirStates) {
    Boot();
    ASSERT_TRUE(Open({SceneID::HomeUI, SceneID::GlobalUI}));
    for (const char* skin :
         {Content::Kit::kButton, Content::Kit::kPill, Content::Kit::kPanel, Content::Kit::kTile,
          Content::Kit::kInset, Content::Kit::kBar, Content::Kit::kFrame}) {
        ASSERT_TRUE(Engine::SpriteLooks::IsRegistered(skin)) << skin;
        EXPECT_TRUE(Engine::SpriteLooks::Find(skin).skin.on) << skin;
    }
    // A pressed kit button tells its face how far it sank; released, it stands again.
    auto* settings = game->FindComponent<Engine::Button>("BtnSettings");
    ASSERT_NE(settings, nullptr);
    auto* face = settings->GetComponent<Engine::Image>();
    game->Press(game->ScreenCenterOf("BtnSettings"));
    EXPECT_EQ(face->controlState(), Engine::Graphic::ControlState::Pressed);
    EXPECT_FLOAT_EQ(face->sink(), Content::Kit::kPressDepth);
    game->Release();
    EXPECT_EQ(face->controlState(), Engine::Graphic::ControlState::Normal);
    EXPECT_FLOAT_EQ(face->sink(), 0);
    settings->interactable = false;
    Engine::BuildUiDrawList(game->World());  // what the renderer reads each frame
    EXPECT_EQ(face->controlState(), Engine::Graphic::ControlState::Disabled);
}
