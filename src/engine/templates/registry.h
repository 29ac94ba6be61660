#pragma once

#include <string>

#include "engine/core/names.h"
#include "engine/scene/component.h"

/// The components that templates may name.
namespace varnock::Registry {

void Add(std::string name, Component::Factory factory);
/// Null for an unknown name.
Component::Factory Find(const std::string& name);

/// Registers each class under its own name.
template <class... Components>
void Add() {
    (Add(TypeName(typeid(Components)), MakeComponent<Components>), ...);
}

}  // namespace varnock::Registry
