/*
 * Fills and closes the popups about a single hat, and opens the one for news. The progress
 * record's signal reaches HatAnnouncer, which pushes a HatUnlockedState and gives it the hat's
 * number; closing that popup asks the record for the next hat, which can start the round again.
 * Both popups need SetNumber after the push, since Init only wires the buttons and starts the
 * effects.
 */
#include "screens/hats/hat_popups.h"

#include "engine/templates/settings.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"
#include "framework/states/zo_state_manager.h"
#include "progress/hats/hats.h"
#include "progress/record/game_data.h"
#include "screens/common/leaving.h"
#include "screens/states.h"

namespace varnock {
namespace {

constexpr float NEWS_LOCK_TIME = 0.75f;
constexpr float NEWS_CLOSE_TIME = 0.3f;
constexpr float NEWS_VOLUME = 0.6f;
constexpr float DESCRIPTION_CLOSE_TIME = 0.2f;
constexpr float SHAPE_BOX = 180;

}  // namespace

Sprite HatPicture(int number) {
    const std::vector<Template>& hats = Hats::instance->hats;
    if (number < 0 || number >= std::ssize(hats)) return {};
    // Reads the sprite off the hat's template, so no hat has to be created for its picture.
    const Ref<SpriteRenderer> picture = hats[number].Prototype().GetComponent<SpriteRenderer>();
    return picture ? picture->sprite : Sprite();
}

void HatPopup::Declare(Settings& settings) {
    ZoGameState::Declare(settings);
    settings.Require("buttonPlay", buttonPlay);
    settings.Require("buttonClose", buttonClose);
    settings.Require("descriptionText", descriptionText);
}

void HatPopup::Init() {
    buttonPlay->SetHandler([this] { OnPlayTouch(); });
    buttonClose->SetHandler([this] { OnCloseTouch(); });
}

void HatUnlockedState::Declare(Settings& settings) {
    HatPopup::Declare(settings);
    settings.Require("hat", hat);
}

void HatUnlockedState::Init() {
    HatPopup::Init();
    // Until this timer fires, OnCloseTouch returns early for both buttons and the back key.
    AddTimer([this] { showed_ = true; }, NEWS_LOCK_TIME);
    ZoSoundManager::GetInstance().PlaySound(Sounds::UNLOCK, NEWS_VOLUME);
}

void HatUnlockedState::SetNumber(int number) {
    number_ = number;
    hat->sprite = HatPicture(number);
    descriptionText->text = GameData::Instance().GetHatChallengeDesctiption(number);
}

void HatUnlockedState::OnPlayTouch() {
    GameData::Instance().SetCurrentHat(number_);
    OnCloseTouch();
}

void HatUnlockedState::OnCloseTouch() {
    if (!showed_) return;
    // The pop comes first: the check can push a popup for another hat, and a later pop would
    // remove that one instead.
    Leaving::Hide(*this, NEWS_CLOSE_TIME, [] {
        Leaving::PopTopState();
        GameData::Instance().CheckNewHatUnlocked(false, 0);
    });
}

void CharacterDescriptionState::Declare(Settings& settings) {
    HatPopup::Declare(settings);
    settings.Require("progress", progress);
    settings.Require("shape", shape);
}

// The sprite must be set before this call, because its size decides the scale. One of 360 by 240
// gets 180 / 360 = 0.5 and shows as 180 by 120; without any size the scale stays as it was.
void CharacterDescriptionState::SetNumber(int number) {
    // Its own bounds, as the panel around it is still growing.
    const Vec2 size = shape->LocalBounds().Size();
    if (const float longest = std::max(size.x, size.y); longest > 0)
        shape->Object().SetLocalScale(SHAPE_BOX / longest);
    descriptionText->text = GameData::Instance().GetHatChallengeDesctiption(number);
    progress->text = GameData::Instance().GetHatChallengeProgress(number);
}

void CharacterDescriptionState::OnCloseTouch() {
    Leaving::Hide(*this, DESCRIPTION_CLOSE_TIME);
}

void HatAnnouncer::Awake() {
    GameData::hatScreenRequested.Connect(*this, Announce);
}

void HatAnnouncer::Announce(int hat, std::optional<float> delay) {
    ZoStateManager& manager = *ZoStateManager::g_instance;
    // A given delay, even 0, puts a timer on the screen now on top, which calls back without one
    // and so reaches the push.
    if (delay) {
        manager.GetTopState()->AddTimer([hat] { Announce(hat, {}); }, *delay);
    } else if (const auto popup = manager.PushState(States::UNLOCK_NEW_HAT_STATE).As<HatUnlockedState>()) {
        popup->SetNumber(hat);
    }
}

}  // namespace varnock
