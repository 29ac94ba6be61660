#pragma once

namespace varnock {

void RegisterServiceComponents();

}  // namespace varnock
