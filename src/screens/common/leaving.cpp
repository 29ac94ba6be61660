/*
 * Gives a screen its exit: Begin starts the hide tweens and the closing sound, and the last step,
 * by default a pop, goes through the screen's own timers.
 */
#include "screens/common/leaving.h"

#include "engine/motion/tween.h"
#include "framework/constants.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"
#include "framework/states/zo_state_manager.h"

namespace varnock::Leaving {
namespace {

constexpr float CLOSE_VOLUME = 0.5f;

void Begin(ZoGameState& screen) {
    screen.RunHideGuiTweens();
    ZoSoundManager::GetInstance().PlaySound(Sounds::CLOSE, CLOSE_VOLUME);
}

}  // namespace

void PopTopState() {
    ZoStateManager::g_instance->PopState();
}

void Hide(ZoGameState& screen, float delay, std::function<void()> then) {
    Begin(screen);
    screen.AddTimer(std::move(then), delay);
}

void SlideOut(ZoGameState& screen, GameObject& container, Side side, std::function<void()> then) {
    Begin(screen);
    // It may still be sliding in.
    Tween::KillAll(container);
    // The side is the sign of the distance: -1 for left, 1 for right.
    Tween& slide =
        Tween::LocalMoveX(container, static_cast<float>(side) * Constants::HOR_SCROLL_TRANSITION_VALUE,
                          Constants::INTERFACE_TRANSITION_TIME);
    // An empty `then` just leaves the container outside, with the screen still on the stack.
    if (then) slide.OnComplete(screen, [&screen, then = std::move(then)] { screen.AddTimer(then, 0); });
}

}  // namespace varnock::Leaving
