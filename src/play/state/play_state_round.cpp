#include "framework/constants.h"
#include "platform/phone/analytics.h"
#include "play/aim/aim.h"
#include "play/archer/bow_controller.h"
#include "play/archer/character_ctrl.h"
#include "play/levels/levels_data.h"
#include "play/loc_round_data_manager.h"
#include "play/state/play_state.h"
#include "play/themes/clouds.h"
#include "play/themes/theme_style_manager.h"
#include "screens/shell/whole_game_ctrl.h"

namespace varnock {
namespace {

/// On top of what the levels take; those that are left over are the round's stars.
constexpr int SPARE_ARROWS = 3;
constexpr int REWARD_LEVEL_ARROWS = 999;
constexpr float SCORE_FADE_OUT = 0.4f;

const LevelsData& AllLevels() {
    return *WholeGameCtrl::Instance().levelsData;
}

}  // namespace

void PlayState::LoadNextRoundFirstLevel(bool toNext) {
    if (toNext) {
        // A reward level only comes before its round.
        if (curLevelType_ == LevelType::Normal) WholeGameCtrl::curRound = ++curRound;
        ClearOldObjects();
        SetInputState(InputState::WAIT_INPUT);
        gameplayState = GamePlayState::NORMAL;
    }
    SetCurRoundCfg();
    if (challengeInitType_) {
        const Template level = GetNextLevel();
        // Left on the ground line, a level in the sky would have the next one built on top of it.
        if (level && !Level::Of(level).ground) cameraOffset.y = Constants::VERT_SCROLL_TRANSITION_VALUE;
        ParseLevel(level);
    } else {
        ResetAndScrollToFirstLevel(false);
        RunGame(Constants::OUT_OF_BOUNDS_POS);
    }
    CreateClouds();
}

void PlayState::SetCurRoundCfg() {
    // The levels of challenge runs are set in the forest.
    const ChapterInfo& chapter =
        AllLevels().GetChapterInfo(challenge_ ? GameMode::FOREST : WholeGameCtrl::curGameMode);
    ThemeStyleManager& themes = ThemeStyleManager::Instance();
    themes.CheckCurTheme(chapter.GetThemeType(curRound));
    bottleType_ = chapter.BottleType;

    ChooseRoundLevels();
    curRoundMaxLevelIdx_ = static_cast<int>(curRoundLevels_.size());

    themes.SetCurThemeBg(*backgroundParent);
    themes.SetCurGround(*groundParent);
    platform::GameEvents::StartLevel(LevelId());
}

void PlayState::ChooseRoundLevels() {
    const LevelsData& all = AllLevels();
    const GameMode mode = WholeGameCtrl::curGameMode;
    if (challenge_) {
        // A run draws its levels one at a time, and has its arrows from its rule.
        ShowRoundCaption();
    } else if (all.testLevel) {
        const Level& level = Level::Of(all.testLevel);
        testLevel->text = fmt::format("Level test {}", level.levelID);
        curRoundLevels_ = {all.testLevel, all.testLevel};
        maxArrowLimit = level.dificulty + SPARE_ARROWS;
        SetCurLevelType(level.isRewardLevel ? LevelType::RewardBalloon : LevelType::Normal);
    } else if (LocRoundDataManager::Instance().GetRewardLevelState(mode, curRound)) {
        testLevel->text = "Level Reward";
        curRoundLevels_ = {all.giftLevel};
        maxArrowLimit = REWARD_LEVEL_ARROWS;
        RewardLevelCoinGet = 0;
        textRewardLevelGot->text.clear();
        SetCurLevelType(LevelType::RewardBalloon);
    } else {
        ShowRoundCaption();
        int arrowsNeeded = 0;
        const std::vector<Template>* levels = all.GetLevels(mode, curRound, arrowsNeeded, isLastRound);
        curRoundLevels_ = levels ? *levels : std::vector<Template>();
        maxArrowLimit = arrowsNeeded + SPARE_ARROWS;
        SetCurLevelType(LevelType::Normal);
    }
}

void PlayState::LeaveTakenGiftLevel() {
    if (curLevelType_ != LevelType::RewardBalloon || AllLevels().testLevel) return;
    if (!LocRoundDataManager::Instance().GetRewardLevelState(WholeGameCtrl::curGameMode, curRound))
        SetCurRoundCfg();
}

Template PlayState::GetNextLevel() const {
    if (AllLevels().testLevel) return AllLevels().testLevel;
    return WholeGameCtrl::curGameMode == GameMode::CHALLENGE ? DrawChallengeLevel() : GetNextLevelInRound();
}

Template PlayState::GetNextLevelInRound() const {
    if (curLevelIdxInRound_ < std::ssize(curRoundLevels_)) return curRoundLevels_[curLevelIdxInRound_];
    Log::Error("get next level in this round error !!");
    return {};
}

void PlayState::ResetGameParam(bool isResetInPlaying) {
    curLevelIdxInRound_ = 0;
    if (!isResetInPlaying) cameraOffset = {};
    if (std::exchange(roundWon_, false)) btnSkip->Object().SetActive(true);
    if (challenge_) {
        // The count starts again too, or a restart would be a free refill of arrows or time.
        StartRule(challenge_->GetNumber());
    } else {
        LimitArrows(maxArrowLimit);
    }
}

void PlayState::ResetAndScrollToFirstLevel(bool isRestartInPlaying) {
    LeaveTakenGiftLevel();
    ResetGameParam(isRestartInPlaying);
    // A bottle of the abandoned try that is still falling must not win the new one.
    bottles.clear();
    Tween::KillAll(*scoreText);
    Tween::Fade(*scoreText, 0, SCORE_FADE_OUT);
    ScrollToNextLevel(GetNextLevel(), true, !isRestartInPlaying, {}, DEFAULT_DELAY);
    if (characterController_) characterController_->SetMood(Mood::Normal);
}

void PlayState::Restart() {
    // A completed run is already recorded and is on its way out; a restart would only take away its ending.
    if (challenge_ && challenge_->IsCompleted()) return;
    ResetLoseTimer();
    ResetAndScrollToFirstLevel(true);
    ResetScore();
    CountGameForAds();
}

void PlayState::RunGame(Vec2 mousePos) {
    CreateAimingArrow();
    // Under the main menu the first level has been built already, and must stay where it is.
    ResetGameParam(true);
    ResetLoseTimer();
    gameplayState = GamePlayState::NORMAL;
    gameplayMode = true;
    resForStarsCount = 0;
    ResetScore();

    const float fromArcher = glm::distance(mousePos, Vec2(bowRoot_->LocalPosition()));
    if (mousePos != Constants::OUT_OF_BOUNDS_POS && fromArcher > Constants::WRONG_DISTANCE_OFFSET)
        OnMouseDown(mousePos.x, mousePos.y);

    bow_->Show();
    AddSomeRandomToStartLevel();
    if (WholeGameCtrl::curGameMode == GameMode::CHALLENGE) ResetChallengesData();
}

void PlayState::AddSomeRandomToStartLevel() {
    Tween::FinishAll(*bowRoot_, Tween::Callbacks::None);
    const Vec3 atBow(Vec2(bow_->Object().LocalPosition()), Constants::AIMING_ARROW_Z);
    aimArrow_->SetPosition(atBow);
    trajectory_->SetPosition(atBow);
}

void PlayState::CreateClouds() {
    const ThemeType theme = ThemeStyleManager::Instance().curThemeType();
    if (std::exchange(lastThemeType_, theme) == theme) return;
    if (lastClouds_) lastClouds_->ClearClouds();
    lastClouds_ = AddGameObject(std::make_unique<Clouds>(bgCamera_, layerClouds_));
    lastClouds_->SpawnStartClouds();
}

std::string PlayState::LevelId() const {
    return fmt::format("{}{}", EnumName(WholeGameCtrl::curGameMode), curRound);
}

}  // namespace varnock
