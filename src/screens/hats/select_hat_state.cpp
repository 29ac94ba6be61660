/*
 * Fills the carousel with one icon for each hat and adds the texts that go with a locked one.
 * Icons are added in the order of the hats, so a strip index is also the hat's number, and
 * CurrentIcon can go straight to the progress record, HatPicture and the description popup.
 */
#include "screens/hats/select_hat_state.h"

#include "engine/templates/settings.h"
#include "framework/states/zo_state_manager.h"
#include "progress/hats/hats.h"
#include "progress/record/game_data.h"
#include "screens/hats/hat_popups.h"
#include "screens/states.h"

namespace varnock {
namespace {

constexpr Color LOCKED_TINT{0.35f, 0.35f, 0.35f, 1};
constexpr Vec3 HEAD_PLACE{0, -23, 0.01f};
// Relative to the icon: on one enlarged to 3 the head shows at 3 * 1/3 = 1, and its offset of -23
// becomes -69.
constexpr float HEAD_SCALE = 1.0f / 3;

}  // namespace

SelectHatState::SelectHatState()
    : CarouselState({.iconsDistanceX = 250,
                     .minBallScale = 1.1f,
                     .maxBallScale = 3,
                     .growth = 12,
                     .introOffset = 1500}) {}

void SelectHatState::Declare(Settings& settings) {
    CarouselState::Declare(settings);
    settings.Require("progress", progress);
    settings.Require("challengeDescription", challengeDescription);
    settings.Require("challengeProgress", challengeProgress);
}

void SelectHatState::Init() {
    const int count = static_cast<int>(Hats::instance->hats.size());
    // The bare head counts on neither side.
    progress->text = fmt::format("{} / {}", GameData::Instance().GetHatsUnlocked() - 1, count - 1);
    for (int number = 0; number < count; ++number) AddHat(number);
    // Has to follow the loop, as ShowStrip limits the current hat to the icons present and fades
    // in only their pictures.
    ShowHats();
    // ShowStrip wires the play and back buttons but not this one.
    buttonLock->SetHandler([this] { DescribeHat(); });
}

void SelectHatState::AddHat(int number) {
    const bool unlocked = GameData::Instance().IsHatUnlocked(number);
    const auto draw = [unlocked](GameObject& object, const Sprite& sprite) {
        auto& picture = object.AddComponent<SpriteRenderer>();
        picture.sprite = sprite;
        picture.color = unlocked ? WHITE : LOCKED_TINT;
    };
    GameObject& icon = AddIcon(unlocked);
    // Number 0 is the bare head, so its icon gets no picture of its own, only the child below.
    if (number != 0) draw(icon, HatPicture(number));

    GameObject& head = GameObject::Create("head", icon);
    head.SetLocalPosition(HEAD_PLACE);
    head.SetLocalScale(HEAD_SCALE);
    draw(head, Hats::instance->dummy);
}

void SelectHatState::ShowHats() {
    // A current hat in the first half makes the strip come in from the left, one in the second
    // half from the right.
    ShowStrip(GameData::Instance().GetCurrentHatID(), GameData::Instance().IsCurrentHatInFirstHalf());
}

void SelectHatState::ShowLock(bool locked) {
    CarouselState::ShowLock(locked);
    challengeDescription->Object().SetActive(locked);
    challengeProgress->Object().SetActive(locked);
    // The texts are hidden for an unlocked hat, so they are left as they were.
    if (!locked) return;
    // CurrentIcon is already the new one, since the carousel stores it before it calls ShowLock.
    challengeDescription->text = GameData::Instance().GetHatChallengeDesctiption(CurrentIcon());
    challengeProgress->text = GameData::Instance().GetHatChallengeProgress(CurrentIcon());
}

void SelectHatState::DescribeHat() {
    const auto popup = ZoStateManager::g_instance->PushState(States::CHARACTER_DESCRIPTION_STATE)
                           .As<CharacterDescriptionState>();
    if (!popup) return;
    // Goes before SetNumber, which measures this sprite to scale it.
    popup->shape->sprite = HatPicture(CurrentIcon());
    popup->SetNumber(CurrentIcon());
}

void SelectHatState::Wear(int icon) {
    GameData::Instance().SetCurrentHat(icon);
}

}  // namespace varnock
