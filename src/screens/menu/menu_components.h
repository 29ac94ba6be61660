#pragma once

namespace varnock {

/// Those of the menu scene and its panels.
void RegisterMenuComponents();

}  // namespace varnock
