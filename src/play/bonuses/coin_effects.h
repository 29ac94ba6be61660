#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"

namespace varnock {

/// A coin that the gift screen drops on the field. It chimes when it first lands.
class BonusCoinController : public Component {
private:
    void OnCollisionEnter(const Contact&) override;

    bool wasSound_ = false;
};

/// The reward that pops up when a challenge is completed, and then removes itself.
class CoinsEffect : public Component {
public:
    Ref<Text> label;
    Ref<SpriteRenderer> coinIcon;

    void Declare(Settings& settings) override;
    void SetText(int count);

private:
    void Start() override;
};

}  // namespace varnock
