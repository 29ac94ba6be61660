/*
 * Instance keeps one dialog in a static reference, and Alert resets and shows it before the
 * setters fill it in. A click starts the closing tween, whose completion destroys the object and
 * then runs the chosen action. Closing is final for an object, because closing_ is never set back.
 */
#include "framework/ui/dialog.h"

#include "engine/motion/tween.h"
#include "framework/extensions/transform.h"
#include "framework/project_setting.h"
#include "framework/ui/popup_effects.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock {
namespace {

// Gives null for a missing key and also for a value of the other type, so Alert skips a mistyped
// entry silently. The pointer leads into the table and is valid only as long as the entry is.
template <class T>
const T* Entry(const Dialog::Table& table, const char* key) {
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

Dialog& Dialog::Instance() {
    if (!instance_) {
        GameObject& object = TemplatesAsset::Get().DialogTemplate.Instantiate();
        object.SetActive(true);
        instance_ = object.GetComponent<Dialog>();
    }
    return *instance_;
}

void Dialog::Declare(Settings& settings) {
    settings.Require("txtTitle", txtTitle);
    settings.Require("txtContent", txtContent);
    settings.Require("btnSubmit", btnSubmit);
    settings.Require("txtSubmit", txtSubmit);
    settings.Require("btnCancel", btnCancel);
    settings.Require("txtCancel", txtCancel);
    settings.Require("panelTrans", panelTrans);
    settings.Operation("OnButtonClick", this, &Dialog::OnButtonClick);
}

void Dialog::OnEnable() {
    PopIn(*panelTrans);
}

Dialog& Dialog::Alert() {
    btnCancel->Object().SetActive(false);
    btnSubmit->Object().SetActive(true);
    btnSubmit->Object().SetLocalX(0);
    // Actions from an earlier use must not fire for the new message. The texts are not reset, so a
    // title or a button label stays until it is set again.
    onSubmit_ = onCancel_ = nullptr;
    Extensions_Transform::ResetLocal(Object(), WholeGameCtrl::Instance().GetUIRoot());
    Object().SetActive(true);
    return *this;
}

Dialog& Dialog::Alert(const Table& params) {
    // This has to come first, since it drops both actions and hides the cancel button that
    // SetCancel may show below.
    Alert();
    if (const auto* title = Entry<std::string>(params, DIALOG_KEY_TITLE)) SetTitle(*title);
    if (const auto* content = Entry<std::string>(params, DIALOG_KEY_CONTENT)) SetContent(*content);
    if (const auto* submit = Entry<DialogParams>(params, DIALOG_KEY_SUBMIT))
        SetSubmit(submit->btnText, submit->callBack);
    if (const auto* cancel = Entry<DialogParams>(params, DIALOG_KEY_CANCEL))
        SetCancel(cancel->btnText, cancel->callBack);
    return *this;
}

Dialog& Dialog::SetTitle(std::string text) {
    txtTitle->text = std::move(text);
    return *this;
}

Dialog& Dialog::SetContent(std::string text) {
    txtContent->text = std::move(text);
    return *this;
}

Dialog& Dialog::SetSubmit(const std::string& text, std::function<void()> action) {
    onSubmit_ = std::move(action);
    if (!text.empty()) txtSubmit->text = text;
    return *this;
}

Dialog& Dialog::SetCancel(const std::string& text, std::function<void()> action) {
    onCancel_ = std::move(action);
    btnCancel->Object().SetActive(true);
    // The submit button takes the mirrored place of the cancel button: with cancel at x = -120 it
    // goes to x = 120 at the same height.
    btnSubmit->Object().SetLocalPosition(btnCancel->Object().LocalPosition() * Vec3(-1, 1, 1));
    if (!text.empty()) txtCancel->text = text;
    return *this;
}

void Dialog::OnButtonClick(bool isSubmit) {
    // The buttons can still be clicked while the panel shrinks; a second click must not run
    // another action.
    if (std::exchange(closing_, true)) return;
    // The action is copied into the handler at the click, so it does not depend on the dialog's
    // members once the object is destroyed. Ignoring the time scale lets the dialog close while
    // the game is paused.
    Tween::Scale(*panelTrans, POP_SCALE, POP_SECONDS)
        .IgnoreTimeScale()
        .OnComplete(*this, [this, action = isSubmit ? onSubmit_ : onCancel_] {
            Object().Destroy();
            if (action) action();
        });
}

}  // namespace varnock
