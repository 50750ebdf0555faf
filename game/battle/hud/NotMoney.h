#pragma once
// A short message toast: shown with a text for 1.5 s, then it hides itself.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Vexlore {

class NotMoney : public Engine::Behaviour {
public:
    float timeShow = 0;
    bool isShow = false;
    Engine::Ref<Engine::Text> tmp;

    static constexpr float kShowTime = 1.5f;

    void Show(const std::string& txt);
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override { map.Remap(tmp); }
};

}  // namespace Vexlore
