#pragma once

namespace varnock {

void RegisterScreenComponents();

}  // namespace varnock
