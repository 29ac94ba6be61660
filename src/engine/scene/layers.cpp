/*
 * Reads the layer names and the pairs that pass through each other into one table, built on the
 * first call of Find or Collide. All layers touch at first, and the file then takes pairs away.
 * Later calls only read the table.
 */
#include "engine/scene/layers.h"

#include <array>
#include <map>

#include "engine/core/node.h"

namespace varnock::Layers {
namespace {

constexpr int LAYER_COUNT = 32;

struct Table {
    std::map<std::string, int, std::less<>> numbers;
    std::array<LayerMask, LAYER_COUNT> touches;

    Table() {
        const Node file = Node::LoadContent("config/layers.yaml");
        for (const Node& layer : file["layers"].AsMap()) {
            // The number becomes an index into touches and a shift of a 32-bit mask, so it has to
            // stay below 32.
            if (layer.AsInt() < 0 || layer.AsInt() >= LAYER_COUNT) layer.Fail("a layer goes from 0 to 31");
            numbers[layer.key] = layer.AsInt();
        }
        // Comes after the names, because Number looks them up.
        for (const Node& layer : file["passesThrough"].AsMap()) {
            for (const Node& other : layer.AsList()) {
                Separate(Number(layer.key, layer), Number(other.AsString(), other));
            }
        }
    }

    int Number(const std::string& name, const Node& place) const {
        if (!numbers.contains(name)) place.Fail("unknown layer '" + name + "'");
        return numbers.at(name);
    }

    // Clears both directions, so the order of arguments to Collide doesn't matter: Separate(3, 5)
    // takes bit 5 from layer 3 and bit 3 from layer 5.
    void Separate(int first, int second) {
        touches[first].bits &= ~(1u << second);
        touches[second].bits &= ~(1u << first);
    }
};

const Table& TheTable() {
    static const Table table;
    return table;
}

}  // namespace

int Find(std::string_view name) {
    const auto found = TheTable().numbers.find(name);
    return found == TheTable().numbers.end() ? -1 : found->second;
}

// Takes numbers from 0 to 31 and doesn't check them, so the -1 of Find must not be passed on.
bool Collide(int first, int second) {
    return TheTable().touches[first].Contains(second);
}

}  // namespace varnock::Layers
