/*
 * Show() switches the object on and restarts the countdown, which Update() runs down by frame time
 * until it switches the object off again.
 */
#include "game/battle/hud/NotMoney.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Vexlore {

void NotMoney::Show(const std::string& txt) {
    gameObject()->SetActive(true);
    isShow = true;
    if (Engine::Text* text = tmp.get()) text->text = txt;
    timeShow = kShowTime;
}

void NotMoney::Update() {
    timeShow -= Engine::Time::deltaTime();
    if (timeShow <= 0) {
        isShow = false;
        gameObject()->SetActive(false);
    }
}

}  // namespace Vexlore
