#pragma once

#include <functional>

#include "framework/states/zo_game_state.h"

/// How the screens over the field go away. Each way closes the screen to input at once, and takes its last
/// step only while that screen is on top, so it never pops another.
namespace varnock::Leaving {

void PopTopState();

/// Runs the screen's hide tweens, and `then` after the delay in seconds.
void Hide(ZoGameState& screen, float delay, std::function<void()> then = PopTopState);

enum class Side { Left = -1, Right = 1 };

/// Runs the hide tweens and slides the container out of the window, then runs `then`, if any.
void SlideOut(ZoGameState& screen, GameObject& container, Side side,
              std::function<void()> then = PopTopState);

}  // namespace varnock::Leaving
