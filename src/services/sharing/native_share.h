#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "engine/draw/bitmap.h"

namespace varnock {

class Camera;

/// Takes a small screenshot and shares it with a text.
class NativeShare : public Singleton<NativeShare> {
public:
    /// Black until `PrepareScreenshotTexture` has copied a screenshot into it.
    Bitmap screenshotTexture;

    /// Makes the picture anew at the screen's proportions.
    void Init();
    /// Takes a screenshot at the window's shape of this moment, without the cameras given.
    void DoScreenshot(const std::vector<Ref<Camera>>& excluded = {});
    void PrepareScreenshotTexture();
    const Bitmap& GetScreenshotTexture() const { return screenshotTexture; }

    /// Shares the last screenshot, taking one first if there is none. A failure is only logged.
    void ShareScreenshotWithText(const std::string& text);

private:
    /// Empty until a screenshot has been taken.
    Bitmap renderTexture_;
};

}  // namespace varnock
