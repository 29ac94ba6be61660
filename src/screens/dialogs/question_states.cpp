/*
 * Handles yes and no for the popups: no goes straight to Close, and each subclass decides what yes
 * does.
 */
#include "screens/dialogs/question_states.h"

#include "engine/engine.h"
#include "engine/templates/settings.h"
#include "framework/utils.h"
#include "progress/record/game_data.h"
#include "screens/common/leaving.h"

namespace varnock {
namespace {

constexpr float QUESTION_CLOSE_TIME = 0.5f;

}  // namespace

void QuestionState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("buttonYes", buttonYes);
    settings.Require("buttonNo", buttonNo);
}

void QuestionState::Init() {
    buttonYes->SetHandler([this] { OnYesTouch(); });
    buttonNo->SetHandler([this] { Close(); });
}

void QuestionState::Close() {
    Leaving::Hide(*this, QUESTION_CLOSE_TIME);
}

void QuitState::OnYesTouch() {
    // Saving has to come before the request to quit.
    GameData::Instance().Save();
    Engine::Quit();
}

void RateState::Init() {
    // The base wires the two buttons, so without this call neither would answer.
    QuestionState::Init();
    // Noted on opening, whatever the answer will be.
    GameData::Instance().OnShowRate();
}

void RateState::OnYesTouch() {
    GameData::Instance().OnRateClick();
    Utils::Rate();
    Close();
}

}  // namespace varnock
