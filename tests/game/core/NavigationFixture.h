#pragma once
// Screens for the navigation tests: builders registered under the game's scene names, counting
// how often each was built.
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "game/core/navigation/Popup.h"
#include "game/core/navigation/PopupFlyingAnimation.h"
#include "game/core/navigation/PopupPoppingAnimation.h"
#include "game/core/navigation/Scene.h"
#include "game/core/navigation/SceneManager.h"
#include "game/core/navigation/SceneShield.h"
#include "tests/game/core/ShellFixture.h"

namespace Vexlore::Testing {

// A scene that remembers the back key.
class BackScene : public Scene {
public:
    int backPresses = 0;
    void OnBackButtonPressed() override { ++backPresses; }
};
class BackPopup : public Popup {
public:
    int backPresses = 0;
    void OnBackButtonPressed() override { ++backPresses; }
};

// Plain gets no animation component; the other two get one wired to the popup in both directions.
enum class PopupKind { Plain, Popping, Flying };

class NavigationTest : public ShellTest {
protected:
    void SetUp() override {
        // The base class makes the world first, because the objects created below need one to live
        // in.
        ShellTest::SetUp();
        for (const char* name : {"Gameplay", "HomeUI", "GlobalUI", "WinUI"}) RegisterScene(name);
        RegisterPopup("UpgradeUI", PopupKind::Plain);
        RegisterPopup("LoseUI", PopupKind::Plain);
        Engine::GameObject* go = Engine::GameObject::Create("SceneManager");
        manager = go->AddComponent<SceneManager>();
        Engine::GameObject* shieldObject = Engine::GameObject::Create("PopupShield", &go->transform());
        shieldObject->AddComponent<Engine::Image>();
        shield = shieldObject->AddComponent<SceneShield>();
        shieldObject->SetActive(false);
        manager->popupShield = shield;
    }

    void TearDown() override {
        // The builders point into this fixture: leave harmless ones behind.
        for (auto& [name, count] : builds) Engine::Scenes::Register(name, [](Engine::Scene&) {});
        ShellTest::TearDown();
    }

    void RegisterScene(const std::string& name) {
        builds[name] = 0;
        Engine::Scenes::Register(name, [this, name](Engine::Scene&) {
            ++builds[name];
            Engine::GameObject::Create(name + " root")->AddComponent<BackScene>();
        });
    }
    // Registering a name again replaces its builder and restarts its count, so a test can swap the
    // plain popup from SetUp for an animated one. A Plain popup ignores the duration.
    void RegisterPopup(const std::string& name, PopupKind kind, float duration = 0.3f) {
        builds[name] = 0;
        Engine::Scenes::Register(name, [this, name, kind, duration](Engine::Scene&) {
            ++builds[name];
            Engine::GameObject* root = Engine::GameObject::Create(name + " root");
            auto* popup = root->AddComponent<BackPopup>();
            if (kind == PopupKind::Popping) {
                auto* a = root->AddComponent<PopupPoppingAnimation>();
                a->duration = duration;
                a->popup = popup;
                popup->animation = a;
            } else if (kind == PopupKind::Flying) {
                auto* a = root->AddComponent<PopupFlyingAnimation>();
                a->duration = duration;
                a->from = Engine::Vec2(0, -1000);
                a->to = Engine::Vec2(0, 0);
                a->target = &root->transform();
                a->popup = popup;
                popup->animation = a;
            }
        });
    }

    // Frames until nothing is in flight or queued.
    bool Settle(int limit = 600) {
        // Both checks are needed: between two actions the manager is not busy although more are
        // waiting.
        return Until([this] { return !manager->Busy() && manager->QueuedCount() == 0; }, limit);
    }
    template <class T = SceneBase>
    T* Held(SceneID id) {
        // Null means either that nothing is held under the id or that the screen is of another
        // type.
        return dynamic_cast<T*>(manager->Held(id));
    }

    std::map<std::string, int> builds;
    // The world owns the manager and the shield, so neither pointer may be used once that world is
    // reset.
    SceneManager* manager = nullptr;
    SceneShield* shield = nullptr;
};

}  // namespace Vexlore::Testing
