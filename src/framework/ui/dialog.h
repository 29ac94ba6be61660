#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/draw/text.h"
#include "engine/widgets/button.h"

namespace varnock {

struct DialogParams {
    std::string btnText;
    std::function<void()> callBack;
};

/// A modal message with one or two buttons: `Dialog::Instance().Alert("Really?").SetCancel("No", {})`. It is
/// destroyed when it closes, and the chosen action runs after that.
class Dialog : public Component {
public:
    static constexpr char DIALOG_KEY_TITLE[] = "title";
    static constexpr char DIALOG_KEY_CONTENT[] = "content";
    static constexpr char DIALOG_KEY_SUBMIT[] = "submit";
    static constexpr char DIALOG_KEY_CANCEL[] = "cancel";

    /// Texts for the title and the content, `DialogParams` for the buttons.
    using Table = std::map<std::string, std::variant<std::string, DialogParams>>;

    Ref<Text> txtTitle, txtContent, txtSubmit, txtCancel;
    Ref<Button> btnSubmit, btnCancel;
    Ref<GameObject> panelTrans;

    /// Makes one when there is none.
    static Dialog& Instance();
    static bool CheckActivity() { return instance_ && instance_->Object().IsActiveSelf(); }

    void Declare(Settings& settings) override;

    /// Shows it with the submit button alone, and no actions.
    Dialog& Alert();
    Dialog& Alert(std::string text) { return Alert().SetContent(std::move(text)); }
    Dialog& Alert(const Table& params);

    Dialog& SetTitle(std::string text);
    Dialog& SetContent(std::string text);
    // An empty text keeps the button's label.
    Dialog& SetSubmit(const std::string& text, std::function<void()> action);
    Dialog& SetCancel(const std::string& text, std::function<void()> action);

    void OnButtonClick(bool isSubmit);

private:
    void OnEnable() override;

    static inline Ref<Dialog> instance_;
    std::function<void()> onSubmit_, onCancel_;
    bool closing_ = false;
};

}  // namespace varnock
