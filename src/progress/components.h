#pragma once

namespace varnock {

void RegisterProgressComponents();

}  // namespace varnock
