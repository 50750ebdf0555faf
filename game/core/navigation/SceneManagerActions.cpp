// The scene manager's actions: starting one, loading its screen, and the screens' reports.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "game/core/navigation/Popup.h"
#include "game/core/navigation/Scene.h"
#include "game/core/navigation/SceneManager.h"
#include "game/core/navigation/SceneShield.h"

namespace Vexlore {

namespace {
constexpr float kPopupShieldOpacity = 0.8f;

// Compares by base pointer, so a screen of either kind can be looked for in either list; where it
// is not listed, nothing changes.
template <class T>
void EraseRef(std::vector<Engine::Ref<T>>& list, const SceneBase* screen) {
    std::erase_if(list, [screen](const Engine::Ref<T>& r) { return r.get() == screen; });
}
}  // namespace

void SceneManager::Finish() {
    // Only frees the slot. The next action starts from Update, so finishing deep inside a screen's
    // report does not nest one action in another.
    _action.reset();
}

void SceneManager::StartAction() {
    // Set before any screen is touched: a screen without animation reports from inside AnimateOut,
    // and AnimatedOut does nothing when no action is in flight.
    _action = _actions.front();
    _actions.pop_front();
    // A copy, because a report that comes at once can reset _action while this function is still
    // running.
    const Action action = *_action;
    switch (action.Type) {
        case ActionType::OpenScene:
            LoadScreen(action.SceneId);
            break;
        case ActionType::CloseScene: {
            Scene* scene = nullptr;
            if (action.SceneId == SceneID::END) {
                if (!_visibleScenes.empty()) {
                    scene = _visibleScenes.back().get();
                    _visibleScenes.pop_back();
                }
            } else {
                // Null when nothing is held under that name or when the screen held is a popup;
                // the action then ends without effect.
                scene = dynamic_cast<Scene*>(Held(SceneNames::GetSceneName(action.SceneId)));
                if (scene) EraseRef(_visibleScenes, scene);
            }
            if (!scene) {
                Finish();
                return;
            }
            scene->AnimateOut();
            break;
        }
        case ActionType::CloseScenes: {
            // The list is moved out first because Consume erases from _visibleScenes, which would
            // otherwise change under the loop.
            auto visible = std::move(_visibleScenes);
            _visibleScenes.clear();
            for (auto& s : visible) Consume(s.get());
            Finish();
            break;
        }
        case ActionType::OpenPopup: {
            SceneBase* held = Held(SceneNames::GetSceneName(action.SceneId));
            // An active popup is already on top, so there is nothing to do. One that is covered is
            // inactive and goes on, to be brought back to the top.
            if (held && held->gameObject()->activeSelf()) {
                Finish();
                return;
            }
            // The shield is shown for the first popup only; later ones open over the shield that
            // is already there.
            if (_visiblePopups.empty()) {
                if (SceneShield* shield = popupShield.get()) shield->Show(kPopupShieldOpacity);
                LoadScreen(action.SceneId);
            } else if (Popup* top = _visiblePopups.back().get()) {
                top->AnimateOut();  // the new popup loads once this one is out
            }
            break;
        }
        case ActionType::ClosePopup:
        case ActionType::ClosePopups: {
            if (_visiblePopups.empty()) {
                Finish();
                return;
            }
            Engine::Ref<Popup> top = _visiblePopups.back();
            // Taken off the stack before it animates, because AnimatedOut looks at the back of the
            // stack for the popup underneath, and the report may come within AnimateOut.
            _visiblePopups.pop_back();
            // Noted before the call, since a report can empty the stack. With popups A and B,
            // ClosePopups pops B and `last` is false; when B is out, AnimatedOut destroys A and
            // hides the shield itself.
            const bool last = _visiblePopups.empty();
            top->AnimateOut();
            if (last)
                if (SceneShield* shield = popupShield.get()) shield->Hide();
            break;
        }
    }
}

// Has three ways out. A screen not held is loaded, and the action stays in flight until
// OnEngineSceneLoaded picks it up; a held, inactive one is activated and continues at once; an
// active one finishes the action.
void SceneManager::LoadScreen(SceneID id) {
    const std::string name = SceneNames::GetSceneName(id);
    SceneBase* held = Held(name);
    if (!held) {
        // An id without a scene would hold the queue for good: report it and move on.
        if (!Engine::Scenes::IsRegistered(name)) {
            Engine::Log::Error("Scene '" + name + "' (" + ToString(id) +
                               ") cannot be opened: it is not in the build list");
            Finish();
            return;
        }
        // A load already pending is not asked for twice: when that scene arrives, it is matched to
        // the action by name.
        if (!Engine::Scenes::IsLoadPending(name)) Engine::Scenes::LoadAdditive(name);
        return;
    }
    if (held->gameObject()->activeSelf()) {
        Finish();
        return;
    }
    held->gameObject()->SetActive(true);
    ContinueAsLoaded(*held);
}

void SceneManager::OnEngineSceneLoaded(Engine::Scene& scene) {
    if (gameObject() && &scene == gameObject()->scene()) return;
    // Matched by name against the action in flight, so a scene that arrives for any other reason
    // is not opened by mistake.
    const bool awaited = _action &&
                         (_action->Type == ActionType::OpenScene || _action->Type == ActionType::OpenPopup) &&
                         SceneNames::GetSceneName(_action->SceneId) == scene.name();
    SceneBase* root = FindScreenRoot(scene);
    if (!root) {
        if (awaited) {
            Engine::Log::Error("Scene '" + scene.name() + "' holds no screen root; nothing to open");
            // Without this the action would wait for a screen that cannot come, and the queue
            // would stand still.
            Finish();
        }
        return;
    }
    root->gameObject()->name = scene.name();
    _scenes[scene.name()] = root;
    if (awaited) {
        ContinueAsLoaded(*root);
    } else {
        // Nobody asked for it now: keep it, hidden, until an action opens it.
        root->transform().SetParent(_pool.get(), false);
        root->gameObject()->SetActive(false);
    }
    Engine::Scenes::Unload(scene);
}

void SceneManager::ContinueAsLoaded(SceneBase& root) {
    if (!_action) return;
    const Action action = *_action;
    if (action.Type == ActionType::OpenScene) {
        auto* scene = dynamic_cast<Scene*>(&root);
        if (!scene) {
            Engine::Log::Error("'" + root.gameObject()->name + "' is a popup; it cannot open as a scene");
            Finish();
            return;
        }
        root.transform().SetParent(_sceneNode.get(), false);
        root.ID = action.SceneId;
        EraseRef(_visibleScenes, scene);
        _visibleScenes.emplace_back(scene);
    } else if (action.Type == ActionType::OpenPopup) {
        auto* popup = dynamic_cast<Popup*>(&root);
        if (!popup) {
            Engine::Log::Error("'" + root.gameObject()->name + "' is a scene; it cannot open as a popup");
            Finish();
            return;
        }
        root.transform().SetParent(_popupNode.get(), false);
        root.ID = action.SceneId;
        // Erased before it is added, so a popup is listed once and moves to the top. With A
        // covered by B, opening A turns the stack from A, B into B, A.
        EraseRef(_visiblePopups, popup);
        _visiblePopups.emplace_back(popup);
    } else {
        return;
    }
    // Comes last, because a screen without animation reports within this call and finishes the
    // action; parent, ID and list must be right by then.
    root.AnimateIn();
}

void SceneManager::AnimatedIn(SceneBase* /*scene*/) {
    // Ends an action that opened a screen, and also a ClosePopup whose uncovered popup has
    // animated back in.
    if (_action) Finish();
}

void SceneManager::AnimatedOut(SceneBase* scene) {
    if (!_action) return;
    // What a report means depends on the action in flight: closing destroys the screen, while
    // opening a popup only hides the one it covers.
    switch (_action->Type) {
        case ActionType::CloseScene:
            Consume(scene);
            Finish();
            break;
        case ActionType::OpenPopup:
            // The covered popup stays in the stack, inactive, under the new one.
            if (scene) scene->gameObject()->SetActive(false);
            LoadScreen(_action->SceneId);
            break;
        case ActionType::ClosePopup:
            Consume(scene);
            if (!_visiblePopups.empty()) {
                if (Popup* top = _visiblePopups.back().get()) {
                    top->gameObject()->SetActive(true);
                    // The action stays in flight until the uncovered popup reports in, which is
                    // why this returns without Finish; otherwise the next action could start in
                    // the middle of its animation.
                    top->AnimateIn();
                    return;
                }
            }
            Finish();
            break;
        case ActionType::ClosePopups: {
            Consume(scene);
            // Only the top popup animates out; those beneath are destroyed at once. They are moved
            // out first because Consume erases from _visiblePopups.
            auto rest = std::move(_visiblePopups);
            _visiblePopups.clear();
            for (auto& p : rest) Consume(p.get());
            if (SceneShield* shield = popupShield.get()) shield->Hide();
            Finish();
            break;
        }
        default:
            break;
    }
}

void SceneManager::Consume(SceneBase* screen) {
    if (!screen) return;
    Engine::GameObject* object = screen->gameObject();
    auto it = _scenes.find(object->name);
    // Erased only if the entry still points to this screen, so another screen since held under the
    // same name keeps its place.
    if (it != _scenes.end() && it->second.get() == screen) _scenes.erase(it);
    EraseRef(_visibleScenes, screen);
    EraseRef(_visiblePopups, screen);
    // Destroyed after it has left the map and both lists, so Held gives null from here on and a
    // later open loads the scene again.
    Engine::Destroy(object);
}

}  // namespace Vexlore
