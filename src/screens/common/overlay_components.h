#pragma once

namespace varnock {

/// The screens over the play field.
void RegisterOverlayComponents();

}  // namespace varnock
