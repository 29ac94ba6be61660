/*
 * A show tween puts its object at the start value and then tweens to the end value; a hide tween
 * has no start value and leaves from wherever the object is. The duration is given when the Tween
 * is made, while ApplyTo adds the delay and the ease afterwards.
 */
#include "framework/tweens/motion_tweens.h"

#include "engine/templates/settings.h"

namespace varnock {

// The names go straight in among the settings of the tween that owns the timing, so an owner
// should not use delay, duration or ease for a setting of its own.
void TweenTiming::Declare(Settings& settings) {
    settings.Add("delay", delay);
    settings.Add("duration", duration);
    settings.Add("ease", ease);
}

void ZoAnimatorShowPosition::Declare(Settings& settings) {
    timing.Declare(settings);
    settings.Add("startPositionX", startPositionX);
    settings.Add("startPositionY", startPositionY);
    settings.Add("endPositionX", endPositionX);
    settings.Add("endPositionY", endPositionY);
}

void ZoAnimatorShowPosition::Run() {
    // This comes before the tween is made, so that the move leaves from the start position and not
    // from where the object was laid out.
    Object().SetLocalPosition(Vec2(startPositionX, startPositionY));
    timing.ApplyTo(Tween::LocalMove(Object(), Vec2(endPositionX, endPositionY), timing.duration));
}

void ZoAnimatorHidePosition::Declare(Settings& settings) {
    timing.Declare(settings);
    settings.Add("endPositionX", endPositionX);
    settings.Add("endPositionY", endPositionY);
}

void ZoAnimatorHidePosition::Run() {
    // Without a start position, a hide that begins while the object is still sliding in does not
    // make it jump first.
    timing.ApplyTo(Tween::LocalMove(Object(), Vec2(endPositionX, endPositionY), timing.duration));
}

void ZoAnimatorShowRotation::Declare(Settings& settings) {
    timing.Declare(settings);
    settings.Add("startRotation", startRotation);
    settings.Add("endRotation", endRotation);
}

void ZoAnimatorShowRotation::Run() {
    Object().SetRotation(startRotation);
    // The turn is relative, unlike the end values of the other tweens: a startRotation of 90 with
    // an endRotation of 360 makes one full turn and finishes at 450, which looks like 90 again.
    timing.ApplyTo(Tween::RotateBy(Object(), endRotation, timing.duration));
}

void ZoAnimatorShowScale::Declare(Settings& settings) {
    timing.Declare(settings);
    settings.Add("startScale", startScale);
    settings.Add("endScale", endScale);
}

void ZoAnimatorShowScale::Run() {
    Object().SetLocalScale(startScale);
    // With the default OutBack ease the scale goes somewhat beyond endScale before it settles
    // there.
    timing.ApplyTo(Tween::Scale(Object(), endScale, timing.duration));
}

void ZoAnimatorHideScale::Declare(Settings& settings) {
    timing.Declare(settings);
    settings.Add("endScale", endScale);
}

void ZoAnimatorHideScale::Run() {
    timing.ApplyTo(Tween::Scale(Object(), endScale, timing.duration));
}

void ZoAnimatorShowScaleY::Declare(Settings& settings) {
    timing.Declare(settings);
    settings.Add("startScaleY", startScaleY);
    settings.Add("endScaleY", endScaleY);
}

void ZoAnimatorShowScaleY::Run() {
    // Only the height is reset. The x scale is read back and kept, so a width set earlier
    // survives.
    Object().SetLocalScale(Vec2(Object().LocalScale().x, startScaleY));
    timing.ApplyTo(Tween::ScaleY(Object(), endScaleY, timing.duration));
}

void ZoAnimatorHideScaleY::Declare(Settings& settings) {
    timing.Declare(settings);
    settings.Add("endScaleY", endScaleY);
}

void ZoAnimatorHideScaleY::Run() {
    timing.ApplyTo(Tween::ScaleY(Object(), endScaleY, timing.duration));
}

}  // namespace varnock
