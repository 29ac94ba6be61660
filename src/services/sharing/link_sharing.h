#pragma once

#include <functional>
#include <string>

#include "engine/core/singleton.h"
#include "engine/scene/component.h"

// The ways of sharing the store link. Each shares at the end of the frame, and needs no place in a scene.
namespace varnock::Mavo {

class ShareUrlManager : public Component {
public:
    enum class ShareState { None, WaitToLostFocus, WaitToFocusAgain };

    static ShareUrlManager& Instance();

    /// `onComplete` runs when the player has left the game's window and come back. It replaces one that is
    /// still waiting, and outlives scenes: capture `Ref`s.
    static void SharingText(std::function<void()> onComplete = {});
    /// The clipboard makes no difference between a link and a text.
    static void SharingLink(std::function<void()> onComplete = {}) { SharingText(std::move(onComplete)); }
    static std::string ConstructShareLinkMessage();

private:
    void OnAppFocus(bool focused) override;

    ShareState curShareState_ = ShareState::None;
    std::function<void()> actOnShareComplete_;
};

class ScreenshotSharer : public Singleton<ScreenshotSharer> {
public:
    void OneStepSharingLink();
};

class GameShare : public Singleton<GameShare> {
public:
    /// With the link as a hash tag.
    std::string ConstructShareLinkMessage() const;
};

}  // namespace varnock::Mavo
