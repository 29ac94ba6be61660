#pragma once

#include <functional>
#include <string>

#include "engine/draw/text.h"
#include "services/popups/popup.h"

namespace varnock::Mavo {

/// One message and an OK button.
class DialogTips : public Popup {
public:
    Ref<Text> txtContent;

    /// Made, and shown, when the scene has none.
    static DialogTips& Instance();

    void Declare(Settings& settings) override;

    /// Keeps the callback of an earlier tip.
    void ShowTips(std::string text);
    void ShowTips(std::string text, std::function<void()> onClickOk);
    void ClickOk();

private:
    std::function<void()> onClickOk_;
};

}  // namespace varnock::Mavo
