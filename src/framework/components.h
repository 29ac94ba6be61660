#pragma once

namespace varnock {

void RegisterFrameworkComponents();

}  // namespace varnock
