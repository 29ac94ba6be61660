#pragma once

#include <string>

#include "engine/draw/text.h"
#include "engine/templates/event.h"
#include "engine/widgets/widget.h"

namespace varnock {

/// One line of text that the player edits after pressing it.
class TextField : public Widget {
public:
    std::string text;
    Ref<Text> label;
    /// In letters.
    int maxLength = 16;
    /// Editing ended: by Enter, the back key or a press elsewhere.
    Event onEndEdit;

    void Declare(Settings& settings) override;

    void BeginEdit() { editing_ = true; }
    void EndEdit();
    /// Whether any field has the keyboard, so that letter keys are not shortcuts.
    static bool IsTyping();

private:
    void OnDisable() override { editing_ = false; }
    void OnRelease(Vec2 point) override;
    void Update() override;
    void TakeKeys();

    bool editing_ = false;
};

}  // namespace varnock
