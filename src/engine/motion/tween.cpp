/*
 * Runs tweens from one list that owns them. Custom adds one and the setters configure it in a
 * chain; AdvanceAll then moves each live one on. Only FreeEnded takes tweens off the list, when
 * they have ended or lost their target or a callback's owner, so references hold until then.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace varnock {
namespace {

std::vector<std::unique_ptr<Tween>> tweens;

/// Visits the tweens that exist now; a visit may start more.
template <class Visit>
void ForEach(Visit visit) {
    // The list may grow and move its pointers during a visit, but the tweens themselves stay put.
    // FreeEnded must not run within one.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) visit(*tweens[index]);
}

}  // namespace

Tween& Tween::Custom(const Entity& target, float duration, std::function<Apply()> begin) {
    Tween& tween = *tweens.emplace_back(new Tween);
    tween.target_ = &target;
    tween.duration_ = duration;
    tween.begin_ = std::move(begin);
    return tween;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop kind) {
    loops_ = count;
    loop_ = kind;
    return *this;
}

Tween& Tween::IgnoreTimeScale() {
    realTime_ = true;
    return *this;
}

Tween& Tween::OnStart(const Entity& owner, std::function<void()> callback) {
    owners_.emplace_back(&owner);
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(const Entity& owner, std::function<void()> callback) {
    owners_.emplace_back(&owner);
    onComplete_ = std::move(callback);
    return *this;
}

bool Tween::IsLive() const {
    return !IsDestroyed() && target_ &&
           std::ranges::all_of(owners_, [](const auto& owner) { return static_cast<bool>(owner); });
}

void Tween::Begin(bool withCallback) {
    if (apply_) return;
    // Taken out before the call, so that it runs at most once even if it finishes this tween
    // itself. It may also destroy the target, hence the check after it.
    if (const auto onStart = std::exchange(onStart_, {}); onStart && withCallback) Log::Guard(onStart);
    if (IsLive()) apply_ = begin_();
}

void Tween::Show(int loop, float time) {
    const bool backwards = loop_ == Loop::Yoyo && loop % 2 == 1;
    apply_(Eased(ease_, backwards ? 1 - time : time));
}

void Tween::Finish(Callbacks callbacks) {
    if (IsLive()) Begin(callbacks == Callbacks::All);
    if (!IsLive()) return;
    // Ended first, so that a callback that finishes the same target again does not run this one
    // twice.
    Kill();
    // A Yoyo of 2 loops ends on loop 1, which runs backwards, and so back at its start.
    Show(std::max(loops_, 1) - 1, 1);
    if (onComplete_ && callbacks != Callbacks::None) onComplete_();
}

void Tween::Advance() {
    elapsed_ += realTime_ ? Time::RealDelta() : Time::Delta();
    const float time = elapsed_ - delay_;
    if (time < 0) return;
    // A duration of 0 finishes at once, even with endless loops, and never reaches the divisions
    // below.
    if (duration_ <= 0 || (loops_ != FOREVER && time >= duration_ * loops_)) return Finish(Callbacks::All);

    Begin(true);
    // With a duration of 2, a time of 5 is loop 2, half way through.
    if (IsLive()) Show(static_cast<int>(time / duration_), std::fmod(time, duration_) / duration_);
}

void Tween::KillAll(const Entity& target) {
    ForEach([&](Tween& tween) {
        if (tween.target_.Get() == &target) tween.Kill();
    });
}

void Tween::FinishAll(const Entity& target, Callbacks callbacks) {
    ForEach([&](Tween& tween) {
        if (tween.target_.Get() == &target) tween.Finish(callbacks);
    });
}

void Tween::AdvanceAll() {
    ForEach([](Tween& tween) {
        if (!tween.IsLive()) return;
        try {
            tween.Advance();
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
            tween.Kill();
        }
    });
}

void Tween::FreeEnded() {
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsLive(); });
}

}  // namespace varnock
