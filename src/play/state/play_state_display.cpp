/*
 * Keeps the on-screen readings of a round in step with its counters: the level caption, the row of
 * arrow icons, the score and the texts that fly up from a hit. The counters change at once, while
 * the icons and the score text follow through tweens. SetArrowDisplay has to create the icons
 * before RefreshArrowCountDisplay can fade them. Both kinds of flying text are built by
 * CreateFlyingText, which expects a place measured from cameraOffset.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/widgets/layout.h"
#include "framework/constants.h"
#include "framework/extensions/transform.h"
#include "framework/project_setting.h"
#include "play/archer/character_ctrl.h"
#include "play/state/play_state.h"

namespace varnock {
namespace {

constexpr float ICON_FADE_TIME = 0.3f;
constexpr float SCORE_FADE_IN_DELAY = 0.5f;
constexpr float SCORE_FADE_IN = 0.5f;
constexpr float SCORE_HALF_FLIP = 0.2f;

// A flying text appears above its cause and rises as far again.
constexpr float FLYING_RISE = 80;
constexpr float FLYING_TIME = 1.1f;
constexpr float FLYING_FADE = 0.3f;
constexpr float STAR_POINTS_SCALE = 0.8f;
// Alpha 0 keeps the label unseen when this colour replaces the one it was created with.
const Color STAR_POINTS_FIRST_COLOR{0, 0.73f, 1, 0};
const Color STAR_POINTS_LAST_COLOR{1, 0.16f, 0.16f, 1};

constexpr int LEAST_COMBO = 2;
constexpr double PRAISE_PAUSE = 2;
constexpr float MIN_PRAISE_PITCH = 0.95f;
constexpr float MAX_PRAISE_PITCH = 1.15f;

}  // namespace

void PlayState::SetCurLevelType(LevelType type) {
    curLevelType_ = type;
    normalLevelRoot->SetActive(type == LevelType::Normal);
    rewardLevelRoot->SetActive(type == LevelType::RewardBalloon);
}

void PlayState::ShowRoundCaption() {
    testLevel->text = fmt::format("Level {}", curRound + 1);
}

void PlayState::SetArrowDisplay() {
    displayArrowParent->SetActive(true);
    allArrowDisplay_ = Extensions_Transform::AddChild<SpriteRenderer>(
        *displayArrowParent, displayArrowPrefab.Prototype(), maxArrowLimit, true);
    displayArrowParent->GetComponent<Layout>()->Arrange();
}

void PlayState::RefreshArrowCountDisplay() {
    if (!hasArrowsLimit) return;
    for (int index = 0; index < std::ssize(allArrowDisplay_); ++index) {
        SpriteRenderer& icon = *allArrowDisplay_[index];
        // With 3 arrows left of 5, icons 0 to 2 are shown and icons 3 and 4 fade out.
        const float alpha = index < curArrowsCount ? 1 : 0;
        // A fade still running towards the other alpha would go on even where no new fade is
        // started below.
        Tween::KillAll(icon);
        if (icon.color.a != alpha) Tween::Fade(icon, alpha, ICON_FADE_TIME);
    }
}

void PlayState::ResetScore() {
    score = 0;
    scoreText->text = "0";
    // EndRound switches the text off, so a new round has to switch it on again.
    scoreText->SetEnabled(true);
    scoreText->color.a = 0;
    Tween::KillAll(*scoreText);
    Tween::Fade(*scoreText, 1, SCORE_FADE_IN).SetDelay(SCORE_FADE_IN_DELAY);
}

void PlayState::AddScore(int delta) {
    using enum ScoreAnimationPhase;
    if (gameplayState != GamePlayState::WAIT_LOSE_OR_WIN) score += delta;

    // The text turns edge-on, changes, and turns back. A change that comes too late gets a turn of its own.
    needNewScoreAnim_ = scoreAnimationPhase_ == PHASE_2;
    // A turn lasts 0.4 s and reads the score at 0.2 s. With 5 shown, adding 2 starts a turn;
    // adding 1 at 0.1 s just joins it and 8 appears, while adding 1 at 0.3 s needs a second turn.
    if (scoreAnimationPhase_ != NO_ANIM) return;
    scoreAnimationPhase_ = PHASE_1;
    Tween::ScaleX(scoreText->Object(), 0, SCORE_HALF_FLIP).OnComplete(*this, [this] {
        scoreAnimationPhase_ = PHASE_2;
        scoreText->text = std::to_string(score);
    });
    Tween::ScaleX(scoreText->Object(), 1, SCORE_HALF_FLIP)
        .SetDelay(SCORE_HALF_FLIP)
        .OnComplete(*this, [this] {
            scoreAnimationPhase_ = NO_ANIM;
            // The phase must be NO_ANIM by now, or this call would return early. The 0 leaves the
            // score alone.
            if (needNewScoreAnim_) AddScore(0);
        });
}

Text& PlayState::CreateFlyingText(Vec3 pos, std::string text) {
    GameObject& object = Template("prefabs/x1").Instantiate(layerHangmans);
    object.SetLocalPosition(Vec3(Vec2(cameraOffset + pos) + Vec2(0, FLYING_RISE), Constants::FRONTGROUND_Z));
    AddObjectOnSceneArray(object);

    Text& label = *object.GetComponent<Text>();
    label.text = std::move(text);
    label.color.a = 0;
    Tween::Fade(label, 1, FLYING_FADE);
    Tween::LocalMoveY(object, object.LocalPosition().y + FLYING_RISE, FLYING_TIME);
    Tween::Fade(label, 0, FLYING_FADE).SetDelay(FLYING_TIME - FLYING_FADE);
    return label;
}

void PlayState::ShowFlyingScore(Vec3 pos, int savedCount) {
    if (savedCount < LEAST_COMBO) return;
    CreateFlyingText(pos, fmt::format("COMBO{}", savedCount));

    // Only a count of exactly 2 can play a clip, and not within 2 seconds of the last one; higher
    // counts just show their text.
    if (savedCount > LEAST_COMBO || Time::RealNow() - lastSoundTime_ < PRAISE_PAUSE) return;
    lastSoundTime_ = Time::RealNow();
    const ProjectSetting& clips = ProjectSetting::Get();
    Mavo::AudioController::Play(characterController_->HasFemaleVoice() ? clips.good_femal : clips.good_man, 1,
                                Random::Range(MIN_PRAISE_PITCH, MAX_PRAISE_PITCH));
}

void PlayState::ShowFlyingStarPoints(Vec3 pos, int starCount) {
    // The place given here already includes cameraOffset, which CreateFlyingText adds again.
    Text& label = CreateFlyingText(pos - cameraOffset, fmt::format("+{}", starCount));
    label.Object().SetLocalScale(STAR_POINTS_SCALE);
    label.color = STAR_POINTS_FIRST_COLOR;
    Tween::Tint(label, STAR_POINTS_LAST_COLOR, FLYING_FADE).SetDelay(FLYING_FADE);
}

}  // namespace varnock
