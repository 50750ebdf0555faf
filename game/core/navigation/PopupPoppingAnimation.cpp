#include "game/core/navigation/PopupPoppingAnimation.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Vexlore {

void PopupPoppingAnimation::AnimateIn() {
    transform().SetLocalScale(Engine::Vec3(0, 0, 0));
    Engine::Ref<PopupPoppingAnimation> self(this);
    Engine::Tweens::DOScale(transform(), 1.f, duration).SetEase(Engine::Ease::OutBack).OnComplete([self] {
        if (self) self->ReportIn();
    });
}

void PopupPoppingAnimation::AnimateOut() {
    transform().SetLocalScale(Engine::Vec3(1, 1, 1));
    Engine::Ref<PopupPoppingAnimation> self(this);
    Engine::Tweens::DOScale(transform(), 0.f, duration).SetEase(Engine::Ease::InBack).OnComplete([self] {
        if (self) self->ReportOut();
    });
}

}  // namespace Vexlore
