#pragma once

#include "engine/scene/component.h"

namespace varnock {

enum class ButtonSoundType { Click, Close };

/// Gives the `Button` on its object a sound.
class ButtonSounds : public Component {
public:
    ButtonSoundType buttonSoundType = ButtonSoundType::Click;

    void Declare(Settings& settings) override;
    void Validate() const override;

    void PlaySound() const;

private:
    void Awake() override;
};

}  // namespace varnock
