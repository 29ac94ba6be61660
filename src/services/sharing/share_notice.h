#pragma once

#include "engine/draw/text.h"
#include "engine/widgets/canvas.h"
#include "platform/phone/sharing.h"

namespace varnock::Mavo {

/// Says for a moment where a share has gone. It takes no input.
class ShareNotice : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Text> headline;
    Ref<Text> detail;

    /// Replaces a notice that is still up.
    static void Show(const platform::ShareSheet::Content& content, bool copied);

    void Declare(Settings& settings) override;

private:
    void Start() override;
};

}  // namespace varnock::Mavo
