#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/motion/ease.h"

namespace varnock {

class GameObject;
class Graphic;

/// A value changing over time. It reads its start value when its delay has passed, keeps going while its
/// target is inactive, and ends with its target or with the owner of any of its callbacks. Keep it in a
/// `Ref<Tween>`, which is empty once it has ended.
class Tween final : public Entity {
public:
    enum class Loop { Restart, Yoyo };
    /// Which callbacks run when a tween is finished early. `All` includes a start callback that is still due.
    enum class Callbacks { None, Completion, All };
    static constexpr int FOREVER = -1;

    /// Shows the tween at an eased progress from 0 to 1.
    using Apply = std::function<void(float progress)>;

    static Tween& Move(GameObject& object, Vec2 to, float duration);
    static Tween& LocalMove(GameObject& object, Vec3 to, float duration);
    static Tween& LocalMove(GameObject& object, Vec2 to, float duration);
    static Tween& LocalMoveX(GameObject& object, float to, float duration);
    static Tween& LocalMoveY(GameObject& object, float to, float duration);
    /// Moves in `jumps` arcs of that height.
    static Tween& LocalJump(GameObject& object, Vec2 to, float height, int jumps, float duration);
    /// Shakes the local position, dying down, and ends where it began.
    static Tween& Shake(GameObject& object, Vec2 strength, float duration);
    static Tween& Scale(GameObject& object, Vec2 to, float duration);
    static Tween& Scale(GameObject& object, float to, float duration) {
        return Scale(object, Vec2(to), duration);
    }
    static Tween& ScaleX(GameObject& object, float to, float duration);
    static Tween& ScaleY(GameObject& object, float to, float duration);
    /// Turns by the shortest way.
    static Tween& Rotate(GameObject& object, float to, float duration);
    static Tween& LocalRotate(GameObject& object, float to, float duration);
    /// Adds an angle, which may be several turns.
    static Tween& RotateBy(GameObject& object, float degrees, float duration);
    static Tween& Fade(Graphic& graphic, float alpha, float duration);
    static Tween& Tint(Graphic& graphic, Color to, float duration);
    static Tween& Value(const Entity& target, float from, float to, float duration,
                        std::function<void(float)> set);
    static Tween& Delay(const Entity& owner, float seconds, std::function<void()> call);
    /// Any other tween. `begin` runs when the delay has passed.
    static Tween& Custom(const Entity& target, float duration, std::function<Apply()> begin);

    Tween& SetDelay(float seconds);
    /// The default is `OutQuad`.
    Tween& SetEase(Ease ease);
    Tween& SetLoops(int count, Loop kind = Loop::Restart);
    Tween& IgnoreTimeScale();
    /// Runs when the delay has passed, before the start value is read.
    Tween& OnStart(const Entity& owner, std::function<void()> callback);
    Tween& OnComplete(const Entity& owner, std::function<void()> callback);

    /// Stops it where it is, without callbacks.
    void Kill() { MarkDestroyed(); }
    /// Jumps to the end.
    void Finish(Callbacks callbacks = Callbacks::Completion);
    /// The same for every tween of a target: the object for moves, the graphic for fades.
    static void KillAll(const Entity& target);
    static void FinishAll(const Entity& target, Callbacks callbacks = Callbacks::Completion);

    // For the frame loop.
    static void AdvanceAll();
    static void FreeEnded();

private:
    Tween() = default;

    bool IsLive() const;
    void Begin(bool withCallback);
    void Advance();
    void Show(int loop, float time);

    Ref<const Entity> target_;
    std::vector<Ref<const Entity>> owners_;
    std::function<Apply()> begin_;
    Apply apply_;
    std::function<void()> onStart_;
    std::function<void()> onComplete_;
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    Loop loop_ = Loop::Restart;
    bool realTime_ = false;
};

}  // namespace varnock
