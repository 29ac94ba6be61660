#pragma once

#include <cstdint>
#include <string_view>

namespace varnock {

/// A set of layers. In a template: a list of layer names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
};

/// The layers of content/config/layers.yaml. They decide which camera sees an object and what it can touch.
namespace Layers {

/// -1 when there is no such layer.
int Find(std::string_view name);
bool Collide(int first, int second);

}  // namespace Layers
}  // namespace varnock
