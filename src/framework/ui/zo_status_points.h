#pragma once

#include <vector>

#include "engine/draw/sprite_renderer.h"

namespace varnock {

/// A row of page dots, centred on its object.
class ZoStatusPoints : public Component {
public:
    Sprite sprite;

    void Declare(Settings& settings) override;

    void Init(int count);
    /// Highlights that dot, and none when there is no such dot.
    void SetCurrentPoint(int current);

private:
    std::vector<Ref<SpriteRenderer>> points_;
};

}  // namespace varnock
