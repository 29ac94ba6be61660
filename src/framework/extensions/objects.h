#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"

namespace varnock {

/// Keeps its object, which must be at the top of the scene, across scene loads.
class DontDestoryOnLoad : public Component {
private:
    void Awake() override { Object().KeepAcrossScenes(); }
};

namespace EXDebug {

inline void LogError(std::string_view msg) {
    Log::Write(Log::Severity::Error, msg);
}

}  // namespace EXDebug

namespace Extensions_Graphic {

inline void SetAlpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

/// Does nothing to a graphic that shows no sprite, such as a text.
inline void SetTexture(Graphic& graphic, Bitmap texture) {
    if (auto* image = dynamic_cast<SpriteRenderer*>(&graphic))
        image->sprite = Sprite::FromBitmap(std::move(texture));
}

}  // namespace Extensions_Graphic
}  // namespace varnock
