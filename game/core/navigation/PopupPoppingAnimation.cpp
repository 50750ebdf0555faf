#include "game/core/navigation/PopupPoppingAnimation.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Vexlore {

// On unscaled time, so a popup still opens while the game clock stands still. The report comes
// when the tween ends in any way, killed with every animation too: the scene manager's action must
// finish whatever happens to the tween.
void PopupPoppingAnimation::AnimateIn() {
    transform().SetLocalScale(Engine::Vec3(0, 0, 0));
    Engine::Ref<PopupPoppingAnimation> self(this);
    Engine::Tweens::DOScale(transform(), 1.f, duration)
        .SetEase(Engine::Ease::OutBack)
        .SetUpdate(true)
        .OnKill([self] {
            if (!self) return;
            self->transform().SetLocalScale(Engine::Vec3(1, 1, 1));
            self->ReportIn();
        });
}

void PopupPoppingAnimation::AnimateOut() {
    transform().SetLocalScale(Engine::Vec3(1, 1, 1));
    Engine::Ref<PopupPoppingAnimation> self(this);
    Engine::Tweens::DOScale(transform(), 0.f, duration)
        .SetEase(Engine::Ease::InBack)
        .SetUpdate(true)
        .OnKill([self] {
            if (!self) return;
            self->transform().SetLocalScale(Engine::Vec3(0, 0, 0));
            self->ReportOut();
        });
}

}  // namespace Vexlore
