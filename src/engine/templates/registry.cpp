/*
 * Keeps a map from component names to factories, filled by Add and read by Find; adding a name
 * again replaces its factory.
 */
#include "engine/templates/registry.h"

#include <unordered_map>

namespace varnock::Registry {
namespace {

std::unordered_map<std::string, Component::Factory> factories;

}  // namespace

void Add(std::string name, Component::Factory factory) {
    factories[std::move(name)] = factory;
}

Component::Factory Find(const std::string& name) {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second;
}

}  // namespace varnock::Registry
