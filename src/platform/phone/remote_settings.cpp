/*
 * Holds one tree of values for the whole program, which Fetch replaces and the getters read
 * through Get.
 */
#include "platform/phone/remote_settings.h"

#include "engine/core/node.h"

namespace varnock::platform::RemoteSettings {
namespace {

Node values;

template <class T>
T Get(std::string_view key, T value, T (Node::*read)() const) {
    Log::Guard([&] {
        // The value starts out as the fallback and changes only if the read returns, so a missing
        // key or a throw leaves it alone.
        if (const Node* node = values.Find(key)) value = (node->*read)();
    });
    return value;
}

}  // namespace

void Fetch() {
    Log::Guard([] {
        values = Node::LoadContent("config/remote_settings.yaml");
        updated();
    });
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, &Node::AsInt);
}

bool GetBool(std::string_view key, bool fallback) {
    return Get(key, fallback, &Node::AsBool);
}

}  // namespace varnock::platform::RemoteSettings
