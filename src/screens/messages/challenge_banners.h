#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "engine/motion/tween.h"

namespace varnock {

/// A line across the field that tells how a challenge run ended. It shows itself when it is made, and
/// destroys its object 2.5 seconds later.
class ChallengeBanner : public Component {
public:
    Ref<Text> text;
    Ref<SpriteRenderer> back;

    void Declare(Settings& settings) override;

protected:
    /// Shows the text of that key on the backdrop, while `unfolding` grows to its full height.
    void Show(std::string_view key, GameObject& unfolding, Ease fadeOut);
    /// Gives the fade-out.
    static Tween& FadeInAndOut(Graphic& graphic, Ease fadeOut);
};

class MessageCompletedController : public ChallengeBanner {
private:
    void Awake() override;
};

class MessageFailedController : public ChallengeBanner {
public:
    /// The badge.
    Ref<SpriteRenderer> round;
    /// Under the text.
    Ref<GameObject> line;

    void Declare(Settings& settings) override;

private:
    void Awake() override;
};

}  // namespace varnock
