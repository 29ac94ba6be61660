#pragma once

namespace varnock {

void RegisterPlayComponents();

}  // namespace varnock
