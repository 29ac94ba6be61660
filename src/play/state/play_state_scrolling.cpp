#include "framework/constants.h"
#include "play/aim/aim.h"
#include "play/archer/arrow_controller.h"
#include "play/archer/bow_controller.h"
#include "play/destroy_all.h"
#include "play/levels/levels_data.h"
#include "play/state/play_state.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock {
namespace {

constexpr float PLAYED_MOVE_TIME = 2;
constexpr float PLAYED_MOVE_DELAY = 0.5f;
constexpr float PARKING_MOVE_TIME = 1;
constexpr float PARKING_MOVE_DELAY = 0.2f;
/// How long before a move starts the win is reported, and before it ends the arrows are cleared.
constexpr float HEAD_START = 0.1f;

template <class T>
void MoveAll(std::vector<T>& from, std::vector<T>& to) {
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
}

}  // namespace

void PlayState::ScrollToNextLevel(const Template& level, bool gameplay, bool firstLevel, Vec3 offset,
                                  float delay) {
    if (!level) return;
    // First, or the end of the old move would open the field again in the new move's delay.
    if (cameraMove_) cameraMove_->Finish(Tween::Callbacks::Completion);
    if (!firstLevel) SetInputState(InputState::CANT_INPUT);
    if (trajectory_) trajectory_->HideLast();
    gameplayMode = gameplay;
    if (firstLevel) score = 0;
    if (gameplay) {
        gameplayState = GamePlayState::WAIT_FOR_TRANSITION;
    } else {
        bow_->Hide();
        HindAllAim();
    }

    if (delay == DEFAULT_DELAY) delay = gameplay ? PLAYED_MOVE_DELAY : PARKING_MOVE_DELAY;
    // On the camera's clock, which runs on under the pause screen: a late report would judge the next level.
    Tween::Delay(*this, delay - HEAD_START, [this] { ReportWin(); });

    if (offset == Vec3(0)) offset = GetNextCameraOffset(Level::Of(level).ground, firstLevel);
    const float time = gameplay ? PLAYED_MOVE_TIME : PARKING_MOVE_TIME;
    cameraMove_ = Tween::LocalMove(objectsCamera->Object(), cameraOffset + offset, time)
                      .SetEase(Ease::OutQuart)
                      .SetDelay(delay)
                      .OnStart(*this, [this, level, time, offset] { LoadNextLevel(level, time, offset); })
                      .OnComplete(*this, [this] { OnCamerascrollingToNextLevelEnded(); });
}

void PlayState::ScrollToEmptyLevel(Vec3 offset) {
    ScrollToNextLevel(WholeGameCtrl::Instance().levelsData->emptyLevel, false, false, offset, DEFAULT_DELAY);
}

void PlayState::ScrollToGiftLevel() {
    ScrollToNextLevel(WholeGameCtrl::Instance().levelsData->giftLevel, false, false, Constants::OFFSET_RIGHT,
                      DEFAULT_DELAY);
}

void PlayState::CancelScrollingToNextLevel() {
    if (cameraMove_) cameraMove_->Kill();
}

void PlayState::CompleteLevelScrollTween() {
    if (cameraMove_) cameraMove_->Finish(Tween::Callbacks::All);
}

Vec3 PlayState::GetNextCameraOffset(bool nextGround, bool firstLevel) const {
    const Vec3 up(0, Constants::VERT_SCROLL_TRANSITION_VALUE, 0);
    const Vec3 down(0, -cameraOffset.y, 0);
    const Vec3 right(distance, 0, 0);
    if (firstLevel) {
        // The offset is from the field's origin here, and must lead away from where the camera stands.
        const float x = std::round(objectsCamera->Object().LocalPosition().x);
        if (nextGround) return x == -distance ? Vec3(0) : -right;
        return !isGroundLevel && x == 0 ? up - right : up;
    }
    if (nextGround != isGroundLevel) return nextGround ? down : up;
    return cameraOffset.x < distance ? right : -right;
}

void PlayState::LoadNextLevel(const Template& level, float transitionTime, Vec3 offset) {
    cameraOffset += offset;
    starsCollectedOnThisLevel_ = 0;
    if (challenge_) ShowRoundCaption();
    if (gameplayMode) {
        gameplayState = GamePlayState::TRANSITION;
        SetInputState(InputState::CANT_INPUT);
        clearArrowsTimer_ = AddTimer([this] { ClearOldArrows(); }, transitionTime - HEAD_START);
        bow_->OnStartTransaction();
    }
    PrepareOldObjectsForDestruction();
    ParseLevel(level);
}

void PlayState::OnCamerascrollingToNextLevelEnded() {
    // The camera travels on under another screen while timers wait, and a late one would take new arrows.
    if (clearArrowsTimer_) {
        clearArrowsTimer_->KillObject();
        ClearOldArrows();
    }
    ClearOldObjects();
    SetInputState(InputState::WAIT_INPUT);
    gameplayState = GamePlayState::NORMAL;
}

// The old lists still hold a level if the move away from it was cancelled.
void PlayState::PrepareOldObjectsForDestruction() {
    MoveAll(objectsOnCurrentScene_, objectsOnOldScene_);
    MoveAll(gameObjectsOnCurrentScene_, gameObjectsOnOldScene_);
}

void PlayState::ClearOldObjects() {
    for (const Ref<ZoGameObject>& object : std::exchange(gameObjectsOnOldScene_, {})) {
        if (object) object->KillObject();
    }
    DestroyAll(std::exchange(objectsOnOldScene_, {}));
}

void PlayState::ClearOldArrows() {
    for (const Ref<ArrowController>& arrow : std::exchange(arrows, {})) {
        if (arrow) arrow->Object().Destroy();
    }
}

}  // namespace varnock
