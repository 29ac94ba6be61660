#pragma once

#include "engine/scene/game_object.h"

/// Weighted random numbers, angles and small feedback.
namespace varnock::UtilsMethod {

/// True when the weight is at least a random number from 1 to 99.
bool GetRandomBoolWithWeigth(int weightWithTrue);
/// From `min` towards `max`, ever less likely. `max` may be the smaller one.
int GetPeakFallRandom(int max, int min);

/// The turn from a to b in degrees, counter-clockwise positive; 0 when either has no length.
float SignedAngle(Vec2 a, Vec2 b);
// From 0 up to 360 degrees.
float ClockwiseAngle(Vec2 a, Vec2 b);
float CounterclockwiseAngle(Vec2 a, Vec2 b);

/// Triggers "NotEnough" on the object's animator, if it has one, and plays the sound for it.
void SetNotEnoughAni(GameObject& object);
/// Gives the new local y.
float Add_Loc_Y(GameObject& object, float addY);

}  // namespace varnock::UtilsMethod
