/*
 * The text from the table goes into the object's Text, is measured there, and the object's scale
 * is lowered if it is too wide. ZoTextFitter does only the measuring, so its Fit must be called
 * after the text has been set.
 */
#include "framework/text/zo_localizator.h"

#include "engine/templates/settings.h"
#include "framework/text/zo_string_manager.h"
#include "framework/tweens/own_graphic.h"

namespace varnock {
namespace {

constexpr char NO_TEXT[] = "object has no text component";

// A width of 500 with a maxWidth of 400 gives a scale of 0.8; a text that fits keeps the scale it
// has.
void FitToWidth(const Text& text, float maxWidth) {
    const float width = text.MeasuredWidth();
    if (width > maxWidth) text.Object().SetLocalScale(maxWidth / width);
}

}  // namespace

void ZoLocalizator::Declare(Settings& settings) {
    settings.Add("textID", textID);
    settings.Add("maxWidth", maxWidth);
}

void ZoLocalizator::Run() {
    const Ref<Text> text = OwnText(*this, NO_TEXT);
    if (!text) return;
    text->text = ZoStringManager::GetString(textID);
    FitToWidth(*text, maxWidth);
}

void ZoTextFitter::Declare(Settings& settings) {
    settings.Add("maxWidth", maxWidth);
    settings.Operation("Fit", this, &ZoTextFitter::Fit);
}

void ZoTextFitter::Fit() {
    if (const Ref<Text> text = OwnText(*this, NO_TEXT)) FitToWidth(*text, maxWidth);
}

}  // namespace varnock
