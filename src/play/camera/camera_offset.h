#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace varnock {

/// Tells an object of a level where on the field that level lies.
class CameraOffset : public Component {
public:
    Vec3 cameraOffset{};

    void SetCameraOffset(Vec3 offset) { cameraOffset = offset; }
};

}  // namespace varnock
