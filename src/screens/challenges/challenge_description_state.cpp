/*
 * Shows one challenge in a popup and starts its run on request. `Show` pushes the screen and then
 * hands it the number through `SetData`, which fills in the texts; `RunChallenge` later passes the
 * same number on to the transition.
 */
#include "screens/challenges/challenge_description_state.h"

#include "engine/templates/settings.h"
#include "framework/states/zo_state_manager.h"
#include "framework/text/strings.h"
#include "framework/text/zo_string_manager.h"
#include "progress/challenges/challenges.h"
#include "screens/challenges/challenge_transitions.h"
#include "screens/common/leaving.h"
#include "screens/states.h"

namespace varnock {
namespace {

constexpr float MAX_HEADER_WIDTH = 500;
constexpr float DESCRIPTION_CLOSE_TIME = 0.7f;

}  // namespace

void ChallengeDescriptionState::Show(int number) {
    const Ref<ZoGameState> state = ZoStateManager::g_instance->PushState(States::CHALLENGE_DESCRIPTION_STATE);
    // The cast gives nothing if the pushed state is of another type, and the number is then
    // dropped.
    if (const auto popup = state.As<ChallengeDescriptionState>()) popup->SetData(number);
}

void ChallengeDescriptionState::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("buttonPlay", buttonPlay);
    settings.Require("buttonClose", buttonClose);
    settings.Require("buttonTry", buttonTry);
    settings.Require("header", header);
    settings.Require("descriptionText", descriptionText);
}

void ChallengeDescriptionState::Init() {
    buttonPlay->SetHandler([this] { RunChallenge(); });
    buttonClose->SetHandler([this] { OnCloseTouch(); });
}

void ChallengeDescriptionState::SetData(int number) {
    number_ = number;
    // Numbers count from 0 inside and from 1 on screen, so number 4 is titled 5. The text must be
    // set before its width is measured below.
    header->text = fmt::format("{} {}", ZoStringManager::GetString(Strings::CHALLENGE), number + 1);
    // A long title is shrunk to fit; a short one keeps the template's scale.
    if (const float width = header->MeasuredWidth(); width > MAX_HEADER_WIDTH)
        header->Object().SetLocalScale(MAX_HEADER_WIDTH / width);
    // `at` throws for a number outside the list.
    descriptionText->text = Challenges().all.at(number)->GetDescription();
    buttonTry->Object().SetActive(false);
}

void ChallengeDescriptionState::RunChallenge() {
    // The popup does not close itself here. It stays beneath the fade until the transition changes
    // to the play state.
    ZoStateManager::g_instance->PushState<ChallengeToPlayStateTransitionState>()->SetData(number_, false);
}

void ChallengeDescriptionState::OnCloseTouch() {
    Leaving::Hide(*this, DESCRIPTION_CLOSE_TIME);
}

}  // namespace varnock
