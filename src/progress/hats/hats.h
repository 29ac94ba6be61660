#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/templates/template.h"

namespace varnock {

/// The play scene's hats.
class Hats : public Component {
public:
    /// Empty outside the play scene.
    static inline Ref<Hats> instance;

    /// By hat number. Each template's SpriteRenderer shows the hat.
    std::vector<Template> hats;
    /// Stands for a locked hat.
    Sprite dummy;

    void Declare(Settings& settings) override;

protected:
    void Awake() override { instance = this; }
};

}  // namespace varnock
