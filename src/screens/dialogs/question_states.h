#pragma once

#include "framework/buttons/zo_gui_object.h"
#include "framework/states/zo_game_state.h"

namespace varnock {

/// A question to answer with yes or no. No and the back key only close it.
class QuestionState : public ZoGameState {
public:
    Ref<ZoGuiObject> buttonYes;
    Ref<ZoGuiObject> buttonNo;

    void Declare(Settings& settings) override;
    void Init() override;
    void OnAndroidBackTouch() override { Close(); }

protected:
    virtual void OnYesTouch() = 0;
    void Close();
};

class QuitState : public QuestionState {
private:
    void OnYesTouch() override;
};

/// Asks for a rating in the store. It is due again some games later, unless the answer was yes.
class RateState : public QuestionState {
public:
    void Init() override;

private:
    void OnYesTouch() override;
};

}  // namespace varnock
