#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/SceneID.h"
#include "game/core/Singleton.h"

namespace Engine {
class Scene;
}

namespace Vexlore {

class LoadingShield;
class Popup;
class Scene;
class SceneBase;
class SceneShield;

// Opens and closes the game's screens and the popups over them, strictly one action at a time:
// callers only queue, and an action finishes when its screen has animated in or out. The next
// action starts on the frame after. Lives in the first scene (GameManager); the screen roots it
// holds sit under its "scenes" and "popups" nodes.
class SceneManager : public Singleton<SceneManager> {
public:
    enum class ActionType {
        OpenScene = 0,
        CloseScene = 1,
        CloseScenes = 2,
        OpenPopup = 3,
        ClosePopup = 4,
        ClosePopups = 5
    };

    // One queued request. SceneId is END for the actions that take no screen.
    struct Action {
        ActionType Type;
        SceneID SceneId = SceneID::END;
    };

    // ---- designer references ----
    Engine::Ref<SceneShield> popupShield;
    Engine::Ref<LoadingShield> loadingShield;

    SceneManager() = default;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // ---- queueing (static: they act on the single instance) ----
    static void OpenScene(SceneID id);
    // Without an id: the topmost visible scene.
    static void CloseScene(SceneID id = SceneID::END);
    // Close, then open again: the screen is built afresh.
    static void ReloadScene(SceneID id);
    // Destroys every visible scene at once, without animation.
    static void CloseScenes();
    static void OpenPopup(SceneID id);
    static void ClosePopup();
    static void ClosePopups();

    // The loading cover, shown and hidden now (not queued).
    static void ShowLoading(bool loadingAnimationEnabled, float opacity,
                            std::function<void()> onComplete = {});
    static void ShowLoading(std::function<void()> onComplete = {});
    static void HideLoading();

    // Reported by the screens.
    static void OnSceneAnimatedIn(SceneBase* scene);
    static void OnSceneAnimatedOut(SceneBase* scene);

    static SceneID GetSceneID(const std::string& name) { return SceneNames::GetSceneID(name); }

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- reading (tests and tools) ----
    bool Busy() const { return _action.has_value(); }
    const std::optional<Action>& CurrentAction() const { return _action; }
    size_t QueuedCount() const { return _actions.size(); }
    // The screen root held for a scene name, or null.
    SceneBase* Held(const std::string& name) const;
    SceneBase* Held(SceneID id) const { return Held(SceneNames::GetSceneName(id)); }
    // Held, active and in the visible list.
    bool IsVisible(SceneID id) const;
    std::vector<Scene*> VisibleScenes() const;
    std::vector<Popup*> VisiblePopups() const;
    Engine::Transform* SceneNode() const { return _sceneNode.get(); }
    Engine::Transform* PopupNode() const { return _popupNode.get(); }
    Engine::Transform* PoolNode() const { return _pool.get(); }

private:
    void Enqueue(Action action);
    void StartAction();
    void Finish();
    void LoadScreen(SceneID id);
    void OnEngineSceneLoaded(Engine::Scene& scene);
    void ContinueAsLoaded(SceneBase& root);
    void AnimatedIn(SceneBase* scene);
    void AnimatedOut(SceneBase* scene);
    void Consume(SceneBase* screen);
    void HandleBackKey();
    void Prune();
    void AdoptLoadedScenes();
    static SceneBase* FindScreenRoot(Engine::Scene& scene);

    Engine::Ref<Engine::Transform> _sceneNode, _popupNode, _pool;
    std::optional<Action> _action;
    std::vector<Engine::Ref<Scene>> _visibleScenes;
    std::vector<Engine::Ref<Popup>> _visiblePopups;
    std::deque<Action> _actions;
    std::map<std::string, Engine::Ref<SceneBase>> _scenes;
    int loadedListener_ = 0;
};

const char* ToString(SceneManager::ActionType type);

}  // namespace Vexlore
