/*
 * Takes requests for screens into a queue and works through it from Update, starting an action
 * only when none is in flight. The static calls reach the single instance and do nothing to the
 * queue when there is none. Awake builds the nodes that hold the screens and takes over scenes
 * already loaded; scenes loaded later arrive through the listener. _scenes holds screen roots by
 * scene name, while the two visible lists keep the order of opening, with the topmost screen at
 * the back.
 */
#include "game/core/navigation/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "game/core/navigation/LoadingShield.h"
#include "game/core/navigation/Popup.h"
#include "game/core/navigation/Scene.h"
#include "game/core/navigation/SceneShield.h"

namespace Vexlore {

const char* ToString(SceneManager::ActionType type) {
    switch (type) {
        case SceneManager::ActionType::OpenScene:
            return "OpenScene";
        case SceneManager::ActionType::CloseScene:
            return "CloseScene";
        case SceneManager::ActionType::CloseScenes:
            return "CloseScenes";
        case SceneManager::ActionType::OpenPopup:
            return "OpenPopup";
        case SceneManager::ActionType::ClosePopup:
            return "ClosePopup";
        case SceneManager::ActionType::ClosePopups:
            return "ClosePopups";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

// ---- queueing ----

void SceneManager::Enqueue(Action action) {
    // Nothing starts here: the action waits for Update, so a request made from within a screen's
    // callback cannot cut into the action in flight.
    _actions.push_back(action);
}

void SceneManager::OpenScene(SceneID id) {
    if (SceneManager* m = Instance()) m->Enqueue({ActionType::OpenScene, id});
}

void SceneManager::CloseScene(SceneID id) {
    if (SceneManager* m = Instance()) m->Enqueue({ActionType::CloseScene, id});
}

void SceneManager::ReloadScene(SceneID id) {
    // Two separate actions. Closing drops the held root, so the open that follows finds nothing
    // held and loads the scene again; if the scene is not held, the close ends without effect and
    // the open still runs.
    CloseScene(id);
    OpenScene(id);
}

void SceneManager::CloseScenes() {
    if (SceneManager* m = Instance()) m->Enqueue({ActionType::CloseScenes, SceneID::END});
}

void SceneManager::OpenPopup(SceneID id) {
    if (SceneManager* m = Instance()) m->Enqueue({ActionType::OpenPopup, id});
}

void SceneManager::ClosePopup() {
    if (SceneManager* m = Instance()) m->Enqueue({ActionType::ClosePopup, SceneID::END});
}

void SceneManager::ClosePopups() {
    if (SceneManager* m = Instance()) m->Enqueue({ActionType::ClosePopups, SceneID::END});
}

void SceneManager::ShowLoading(bool loadingAnimationEnabled, float opacity,
                               std::function<void()> onComplete) {
    SceneManager* m = Instance();
    LoadingShield* shield = m ? m->loadingShield.get() : nullptr;
    // Without a shield the callback runs at once, so a caller that continues from it is not left
    // waiting.
    if (shield)
        shield->Show(loadingAnimationEnabled, opacity, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void SceneManager::ShowLoading(std::function<void()> onComplete) {
    ShowLoading(false, 1.f, std::move(onComplete));
}

void SceneManager::HideLoading() {
    SceneManager* m = Instance();
    if (LoadingShield* shield = m ? m->loadingShield.get() : nullptr) shield->Hide();
}

void SceneManager::OnSceneAnimatedIn(SceneBase* scene) {
    if (SceneManager* m = Instance()) m->AnimatedIn(scene);
}

void SceneManager::OnSceneAnimatedOut(SceneBase* scene) {
    if (SceneManager* m = Instance()) m->AnimatedOut(scene);
}

// ---- lifecycle ----

void SceneManager::Awake() {
    // The listener goes through a Ref, so a scene loaded after the manager is gone is passed over.
    Engine::Ref<SceneManager> self(this);
    loadedListener_ = Engine::Scenes::OnLoaded([self](Engine::Scene& scene) {
        if (SceneManager* m = self.get()) m->OnEngineSceneLoaded(scene);
    });
    // The nodes have to exist before AdoptLoadedScenes, which hangs the screens it finds under
    // them.
    _pool = &Engine::GameObject::Create("pool", &transform())->transform();
    _sceneNode = &Engine::GameObject::Create("scenes", &transform())->transform();
    _popupNode = &Engine::GameObject::Create("popups", &transform())->transform();
    AdoptLoadedScenes();
}

// Made on demand, the manager wakes inside whatever scene is active and only then moves to the
// persistent scene; that scene is looked at once it has moved.
void SceneManager::Start() {
    AdoptLoadedScenes();
}

void SceneManager::OnDestroy() {
    if (loadedListener_) Engine::Scenes::RemoveOnLoaded(loadedListener_);
    // Zero stands for no listener, so a second pass would not remove it again.
    loadedListener_ = 0;
    Singleton<SceneManager>::OnDestroy();
}

void SceneManager::Update() {
    // Comes first, so that destroyed screens are off the lists before the back key and the next
    // action look for the topmost one.
    Prune();
    HandleBackKey();
    // At most one action starts per frame. Even one that finishes within StartAction leaves the
    // rest of the queue for later frames.
    if (_action || _actions.empty()) return;
    StartAction();
}

void SceneManager::HandleBackKey() {
    // The key goes to the topmost screen alone, a popup before any scene, and it does so while an
    // action is in flight too.
    if (!Engine::Input::GetKeyDown(Engine::Key::Escape)) return;
    if (!_visiblePopups.empty()) {
        if (Popup* top = _visiblePopups.back().get()) top->OnBackButtonPressed();
    } else if (!_visibleScenes.empty()) {
        if (Scene* top = _visibleScenes.back().get()) top->OnBackButtonPressed();
    }
}

// Screens destroyed behind the manager's back (a screen removing itself, say) drop out of the lists.
void SceneManager::Prune() {
    std::erase_if(_visibleScenes, [](const Engine::Ref<Scene>& s) { return !s; });
    std::erase_if(_visiblePopups, [](const Engine::Ref<Popup>& p) { return !p; });
    // With its entry gone, a destroyed screen no longer counts as held, and the next request to
    // open it loads its scene.
    std::erase_if(_scenes, [](const auto& entry) { return !entry.second; });
}

// Scenes loaded before the manager woke (a screen opened straight from the engine) are taken as
// they are. The scene holding the manager itself is left alone.
void SceneManager::AdoptLoadedScenes() {
    for (Engine::Scene* scene : Engine::Scenes::Loaded()) {
        if (scene == gameObject()->scene()) continue;
        SceneBase* root = FindScreenRoot(*scene);
        if (!root) continue;
        root->ID = SceneNames::GetSceneID(scene->name());
        // The object takes the scene's name because Consume later finds the entry in _scenes by
        // the object's name.
        root->gameObject()->name = scene->name();
        _scenes[scene->name()] = root;
        if (auto* s = dynamic_cast<Scene*>(root)) {
            _visibleScenes.emplace_back(s);
            root->transform().SetParent(_sceneNode.get(), false);
        } else if (auto* p = dynamic_cast<Popup*>(root)) {
            _visiblePopups.emplace_back(p);
            root->transform().SetParent(_popupNode.get(), false);
        }
        // Comes after SetParent: a Scene or Popup has moved under the manager's node before the
        // scene it came from is unloaded.
        Engine::Scenes::Unload(*scene);
        if (SceneShield* shield = popupShield.get())
            shield->transform().SetSiblingIndex(_sceneNode->GetSiblingIndex());
    }
}

// Goes through the root objects in order and takes the first screen found in or below one of them;
// null when the scene has none.
SceneBase* SceneManager::FindScreenRoot(Engine::Scene& scene) {
    for (Engine::GameObject* root : scene.rootObjects()) {
        if (auto* found = root->GetComponentInChildren<SceneBase>(true)) return found;
    }
    return nullptr;
}

// ---- reading ----

SceneBase* SceneManager::Held(const std::string& name) const {
    // Uses find because operator[] would add an empty entry for an unknown name. A name whose
    // screen has been destroyed also gives null.
    auto it = _scenes.find(name);
    return it == _scenes.end() ? nullptr : it->second.get();
}

bool SceneManager::IsVisible(SceneID id) const {
    SceneBase* held = Held(id);
    // Being listed is not enough: a popup covered by another stays in _visiblePopups but is
    // inactive. Being active is not enough either: a closing screen leaves its list before it has
    // animated out.
    if (!held || !held->gameObject()->activeSelf()) return false;
    auto same = [held](const auto& ref) { return ref.get() == held; };
    return std::any_of(_visibleScenes.begin(), _visibleScenes.end(), same) ||
           std::any_of(_visiblePopups.begin(), _visiblePopups.end(), same);
}

std::vector<Scene*> SceneManager::VisibleScenes() const {
    std::vector<Scene*> out;
    // Ordered from bottom to top. Destroyed screens are skipped here as well, since Prune clears
    // them only once per frame.
    for (const auto& s : _visibleScenes)
        if (s) out.push_back(s.get());
    return out;
}

std::vector<Popup*> SceneManager::VisiblePopups() const {
    std::vector<Popup*> out;
    for (const auto& p : _visiblePopups)
        if (p) out.push_back(p.get());
    return out;
}

}  // namespace Vexlore
