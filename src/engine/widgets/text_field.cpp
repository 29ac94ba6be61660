/*
 * Edits a string from the keyboard while editing_ is set, which a release on the field does.
 * Update takes the frame's keys first and then writes the text, with a blinking caret, to the
 * label. EndEdit reports the end through onEndEdit, whereas disabling the field ends editing
 * without the event.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>

#include "engine/core/display.h"
#include "engine/core/time.h"
#include "engine/draw/fonts.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace varnock {
namespace {

constexpr double CARET_BLINK_SECONDS = 0.5;

// Drops one whole UTF-8 code point: for "é", bytes C3 A9, the loop removes the continuation byte
// A9 and the last step removes C3. Empty text stays empty.
void RemoveLastLetter(std::string& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::Declare(Settings& settings) {
    Widget::Declare(settings);
    settings.Add("text", text);
    settings.Require("label", label);
    settings.Add("maxLength", maxLength);
    settings.Add("onEndEdit", onEndEdit);
    settings.Operation("BeginEdit", this, &TextField::BeginEdit);
}

bool TextField::IsTyping() {
    return std::ranges::any_of(Scene::Top().GetComponentsInChildren<TextField>(),
                               [](const Ref<TextField>& field) { return field->editing_; });
}

void TextField::OnRelease(Vec2 point) {
    if (Contains(point)) BeginEdit();
}

void TextField::EndEdit() {
    // Clears the flag first, so a second call raises no second event and a handler may begin
    // editing again.
    if (std::exchange(editing_, false)) onEndEdit.Invoke();
}

void TextField::Update() {
    if (editing_) TakeKeys();
    // A steady caret would pass for a letter.
    const bool caretShows = editing_ && static_cast<int>(Time::RealNow() / CARET_BLINK_SECONDS) % 2 == 0;
    // Rewritten in each update, so a text set directly on the label does not last. The caret never
    // enters text itself.
    label->text = caretShows ? text + "|" : text;
}

void TextField::TakeKeys() {
    if (Input::WentDown(Key::Backspace)) RemoveLastLetter(text);
    // Typed text goes in whole, then letters are dropped from the end until maxLength holds.
    text += Input::Typed();
    while (!text.empty() && std::ssize(Fonts::DecodeUtf8(text)) > maxLength) RemoveLastLetter(text);

    // A press on the field itself keeps the editing going.
    const bool pressedElsewhere = Input::PointerWentDown() && !Contains(Display::ToLogical(Input::Pointer()));
    if (pressedElsewhere || Input::WentDown(Key::Enter) || Input::WentDown(Key::Back)) EndEdit();
}

}  // namespace varnock
