#pragma once

#include "engine/core/log.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"

namespace varnock {

/// The sprite on a tween's object. Logs an error when there is none.
inline Ref<SpriteRenderer> OwnSprite(const Component& tween) {
    const Ref<SpriteRenderer> sprite = tween.Object().GetComponent<SpriteRenderer>();
    if (!sprite) Log::Error("script attached to nonsprite object");
    return sprite;
}

/// The text on a tween's object. Logs the complaint as an error when there is none.
inline Ref<Text> OwnText(const Component& tween,
                         std::string_view complaint = "script attached to nontext object") {
    const Ref<Text> text = tween.Object().GetComponent<Text>();
    if (!text) Log::Error("{}", complaint);
    return text;
}

}  // namespace varnock
