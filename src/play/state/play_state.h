#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/draw/camera.h"
#include "engine/draw/text.h"
#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "framework/game_types.h"
#include "framework/states/zo_game_state.h"
#include "play/levels/level.h"
#include "play/themes/theme_types.h"
#include "progress/challenges/challenge_base.h"

namespace varnock {

class ArrowController;
class BottleCtrl;
class BowController;
class CharacterCtrl;
class Clouds;
class HangmanController;
class IAim;
class Rigidbody2D;
class RopeCreator;
class SkipTips;
namespace Mavo {
class AudioCase;
}

/// The screen on which the game is played. It owns the field, the archer, the round's arrows and score, and
/// takes the round from level to level. The other screens are pushed over it and drive it; what is on the
/// field reports to it.
///
/// All levels lie on one field, each at its own place, and the objects camera travels between them.
class PlayState : public ZoGameState, public ChallengeHost {
public:
    enum class InputState { WAIT_INPUT, TAKE_AIM, CANT_INPUT };
    enum class GamePlayState { NORMAL, WAIT_LOSE_OR_WIN, WAIT_FOR_TRANSITION, TRANSITION };

    /// Between the places of two levels side by side.
    static constexpr float distance = 2500;
    /// A scroll's delay that stands for the usual one.
    static constexpr float DEFAULT_DELAY = -1;

    /// An arrow's speed for each unit of shooting power.
    static constexpr float SPEED_PER_POWER = 30;

    /// Empty outside the play scene.
    static inline Ref<PlayState> g_instance;
    /// The finger has moved far enough to turn the bow.
    static inline Signal<> ActOnMouseMove;

    // The display, from the template.
    Template displayArrowPrefab;
    Ref<GameObject> normalLevelRoot;
    Ref<GameObject> rewardLevelRoot;
    Ref<GameObject> displayArrowParent;
    /// Holds the skip popup.
    Ref<GameObject> container;
    Ref<GameObject> backgroundParent;
    Ref<GameObject> groundParent;
    Ref<Button> btnBackMain;
    Ref<Button> btnRestart;
    Ref<Button> btnSkip;
    Ref<Text> timeLimitText;
    Ref<Text> scoreText;
    /// The caption.
    Ref<Text> testLevel;
    /// Flying coins land on its first child.
    Ref<Text> textRewardLevelGot;
    float musicVol = 0.5f;

    // The round. Rounds count from 0; in a challenge run each level is one.
    int curRound = 0;
    bool isLastRound = false;
    int score = 0;
    int maxArrowLimit = 0;
    int curArrowsCount = 0;
    bool hasArrowsLimit = false;
    bool poisonedArrows = false;
    /// Seconds left, in a challenge run against the clock.
    float timeLimit = 0;
    /// How many of the run's failures the player could have paid to continue from.
    int resForStarsCount = 0;
    /// Coins from the reward level, paid as they land. The win screen shows and clears them.
    int RewardLevelCoinGet = 0;
    InputState inputState = InputState::WAIT_INPUT;
    GamePlayState gameplayState = GamePlayState::NORMAL;
    /// False while the field is parked behind a menu.
    bool gameplayMode = false;

    // The level.
    /// The parent of everything on the field.
    Ref<GameObject> layerHangmans;
    Ref<Camera> objectsCamera;
    /// Where the level's centre lies on the field.
    Vec3 cameraOffset{};
    bool mirroredLevel = false;
    bool isGroundLevel = true;
    std::vector<Ref<BottleCtrl>> bottles;
    int bottlesToBroken = 0;
    int bottlesToFree = 0;
    std::vector<Ref<ArrowController>> arrows;

    static Ref<PlayState> GetInstance() { return g_instance; }
    /// False outside the play scene.
    static bool IsLevelMirrored() { return g_instance && g_instance->mirroredLevel; }
    /// Whether the next `LoadNextRoundFirstLevel` starts a normal round or a challenge run.
    static void SetEndlessInitType() { challengeInitType_ = false; }
    static void SetChallengeInitType() { challengeInitType_ = true; }

    void Declare(Settings& settings) override;
    void Init() override;
    void UpdateLogic(float dt) override;
    bool OnMouseDown(float x, float y) override;
    void OnMouseMove(float x, float y) override;
    bool OnMouseUp(float x, float y) override;
    /// Drops an aim in progress without a shot.
    void OnMouseCancel() override;
    /// Drops an aim in progress, as its release will go to the screen above.
    void OnPushStateOver() override;
    void OnAndroidBackTouch() override { OnPauseTouch(); }
    /// The pause dialog, with its own texts even during a challenge run.
    void OnLostFocus() override;

    // The round: play_state_round.cpp.
    /// Sets up `curRound`, or with `toNext` the one that follows, and starts it.
    void LoadNextRoundFirstLevel(bool toNext);
    /// Opens play. `mousePos` is the press that asked for it, or `Constants::OUT_OF_BOUNDS_POS`.
    void RunGame(Vec2 mousePos);
    void ResetAndScrollToFirstLevel(bool isRestartInPlaying);
    void Restart();
    LevelType CurLevelType() const { return curLevelType_; }
    bool isCurLastLevelInRound() const { return curRoundMaxLevelIdx_ == curLevelIdxInRound_; }

    // Other screens: play_state_screens.cpp.
    void BackMain();
    void OnPauseTouch();
    void ShowSkip();
    /// The round counts as won, without stars.
    void SKip();
    /// From the win until the round is left, during which no skip is on offer.
    bool IsRoundWon() const { return roundWon_; }
    /// Keeps a closing screen's object until it has slid away.
    void AddMainMenuAnim(GameObject& trans);

    // Aiming and shooting: play_state_aiming.cpp.
    static float PowerOfDrag(float length);
    bool isCurPointDown() const { return inputState != InputState::WAIT_INPUT; }
    /// A level is in place and waits for shots.
    bool IsLevelOpen() const;
    void SetInputState(InputState state);
    /// An arrow of the player's bow, at a place on the field. It costs nothing.
    ArrowController& CreateArrow(Vec2 pos, Vec2 velocity);
    void DestroyArrow(ArrowController& arrow);
    /// Sends the archer to a place on the field.
    void MoveBow(Vec2 locPos);

    // Cuts, score and the round's end: play_state_outcome.cpp. What the level does not know is ignored.
    Ref<BottleCtrl> FindRopeOwner(GameObject& ropeSegment) const;
    /// Cuts a bottle loose, for `brokenCount` points. Gives the bottle.
    Ref<BottleCtrl> KillRope(GameObject& ropeSegment, int brokenCount);
    Ref<RopeCreator> KillObjRope(GameObject& ropeSegment);
    void OnBottleBroken(BottleCtrl& bottle);
    void AddCoins(int coins);
    /// Shows the gain above a point of the world.
    void ShowFlyingStarPoints(Vec3 pos, int starCount);
    void Win();

    // Challenge runs: play_state_challenge.cpp.
    /// Makes a new play state a run, and `CHALLENGE` the current mode for as long as it lives.
    /// `LoadNextRoundFirstLevel` and `RunChallengeGame` follow.
    void RunChallenge(int number, bool challengeForAds);
    void RunChallengeGame();
    /// Ends the run if that decides it. Nothing outside a run.
    void ReportChallengeAction(ChallengeAction action, int data = 0);
    void NeedSpecialLevels(int frequency, LevelCondition condition) override;
    void PoisonedArrows() override { poisonedArrows = true; }
    void LimitArrows(int count) override;
    void LimitTime(int seconds) override;
    void FastDie() override;
    void ImmortalHangmans() override;
    bool IsAllStarsCollected() const override;

    // Travel between levels: play_state_scrolling.cpp. An `offset` of zero stands for the next free place.
    void ScrollToNextLevel(const Template& level, bool gameplay, bool firstLevel, Vec3 offset, float delay);
    void ScrollToEmptyLevel(Vec3 offset);
    void ScrollToGiftLevel();
    /// These two stop the camera where it is.
    void KillTweens() { CancelScrollingToNextLevel(); }
    void CancelScrollingToNextLevel();
    void CompleteLevelScrollTween();
    /// The archer will be at the next level's mark at once.
    void CompleteBowMovingTween() { needCompleteBowTween_ = true; }
    bool IsWaterLevel() const { return isGroundLevel; }
    Ref<Camera> GetObjectsCamera() const { return objectsCamera; }

    // Level building: play_state_building.cpp.
    /// The template of the level that was built last.
    const Template& CurrentLevel() const { return currentLevel_; }
    /// The object will go with the current level.
    void AddObjectOnSceneArray(Ref<GameObject> obj);
    const std::vector<Ref<GameObject>>& ObjectsOfLevel() const { return objectsOnCurrentScene_; }

    // Short-lived things: play_state_spawning.cpp. Places are on the field.
    void CreateBottlePieces(Vec2 pos);
    /// Nothing for an object without a body.
    void CreateWaterSplash(const GameObject& go);
    void SpawnGiftCoin();
    /// Sends a popped balloon's coins flying to the counter. Each of them pays `coinCount`.
    void SetRewardLevelCoinFx(int coinCount, const GameObject& pointStart);
    /// Wins the reward level, if that is being played.
    void OnLastBalloonGone();
    /// A doll has run out of health, which fails the round.
    void SpawnSoul(Vec2 pos);
    /// Whether the player is a beginner.
    bool NeedToShowButtleHint() const;

private:
    enum class ScoreAnimationPhase { NO_ANIM, PHASE_1, PHASE_2 };

    // play_state.cpp
    void Start() override;
    void OnDestroy() override;
    void CreateArcher();

    // play_state_round.cpp
    void SetCurRoundCfg();
    void ChooseRoundLevels();
    /// The gift level is taken at its first coin, and from then on a restart plays its round instead.
    void LeaveTakenGiftLevel();
    Template GetNextLevel() const;
    Template GetNextLevelInRound() const;
    void ResetGameParam(bool isResetInPlaying);
    void AddSomeRandomToStartLevel();
    void CreateClouds();
    /// For the analytics service.
    std::string LevelId() const;

    // play_state_display.cpp
    void SetCurLevelType(LevelType type);
    void ShowRoundCaption();
    void SetArrowDisplay();
    void RefreshArrowCountDisplay();
    void ResetScore();
    void AddScore(int delta);
    /// `pos` is measured from the level's centre.
    void ShowFlyingScore(Vec3 pos, int savedCount);
    Text& CreateFlyingText(Vec3 pos, std::string text);

    // play_state_screens.cpp
    void GoWinState();
    void GoLoseState();
    void EndRound(void (*showResult)(int stars, int round, int points), int stars);
    /// Until the round is left: a skip bought now would throw the win away.
    void WithdrawSkip();
    static void CountGameForAds();

    // play_state_aiming.cpp
    void CreateAimingArrow();
    void HindAllAim(bool exceptTouchBar = false);
    void BeginAim(Vec2 point);
    void DropAim();
    void TurnBow(Vec2 direction);
    void StretchBow(Vec2 direction, float dragLength);
    void Shoot(Vec2 direction);
    /// 1 is to the right, -1 to the left.
    void FaceArcher(int facing);

    // play_state_outcome.cpp
    void CheckWin();
    void CheckOutOfArrows();
    void Fail();
    void OnWinTimerTick() { GoWinState(); }
    void OnLoseTimerTick();
    void ResetLoseTimer();

    // play_state_challenge.cpp
    /// Takes that rule afresh, from the run's first level.
    void StartRule(int number);
    void LeaveChallengeMode();
    void ResetChallengesData();
    void UpdateTimeLimit(float dt);
    static std::string GetTimeString(int seconds);
    Template DrawChallengeLevel() const;
    void ReportWin();

    // play_state_challenge_end.cpp
    void CompleteChallenge();
    void ShowChallengeCompletedEffect();
    void FailChallenge(ChallengeAction cause);
    Ref<GameObject> ShowOverField(const std::string& name, float y);
    void EndRunAfterWait(std::function<void()> end);
    void OnChallengeFailedTimerTick(ChallengeAction cause, bool canPay);
    /// Refills what `cause` says has run out.
    void ContinueRun(ChallengeAction cause);
    void GoChallengesState(bool complete);

    // play_state_scrolling.cpp
    Vec3 GetNextCameraOffset(bool nextGround, bool firstLevel) const;
    void LoadNextLevel(const Template& level, float transitionTime, Vec3 offset);
    void OnCamerascrollingToNextLevelEnded();
    void PrepareOldObjectsForDestruction();
    void ClearOldObjects();
    void ClearOldArrows();

    // play_state_building.cpp
    void ParseLevel(const Template& level);
    void ParseObject(GameObject& child);
    void MoveIntoField(GameObject& object);
    void CreateDefaultObject(GameObject& object);
    void HangDoll(HangmanController& doll);
    void CreateBottle(const GameObject& marker);
    void InitBow(const GameObject& marker);
    void CreateCoin(const GameObject& marker);
    void CreateBonusBow(GameObject& object);
    /// Reflects it about the level's centre line, if the level is mirrored.
    void TryFlipTransformX(GameObject& obj, bool invertScale) const;
    static float GetZByTag(std::string_view tag);
    static std::vector<Ref<GameObject>> SetRopeSegment(Rigidbody2D& rigidbody, Vec2 headPos, int ropeSegments,
                                                       bool isForObj, Ref<Rigidbody2D> moveConnectRigibody);

    // play_state_spawning.cpp
    GameObject& Spawn(const std::string& name, Vec3 position);

    static inline bool challengeInitType_ = false;

    std::shared_ptr<Mavo::AudioCase> musicCase_;

    // The round.
    std::vector<Template> curRoundLevels_;
    int curRoundMaxLevelIdx_ = 0;
    int curLevelIdxInRound_ = 0;
    LevelType curLevelType_ = LevelType::Normal;
    BottleType bottleType_ = BottleType::bottle_1;
    Ref<ZoTimer> loseOrWinTimer_;
    /// The round's stars, taken when it is won: the wait before the win screen still lets the player shoot.
    int arrowsLeftAtWin_ = 0;
    bool roundWon_ = false;

    // The scenery.
    Ref<Camera> bgCamera_;
    Ref<GameObject> layerClouds_;
    ThemeType lastThemeType_ = ThemeType::Max;
    Ref<Clouds> lastClouds_;

    // The level, and the one that the camera is leaving.
    Template currentLevel_;
    std::vector<Ref<RopeCreator>> ropeCreatorsObjs_;
    std::vector<Ref<HangmanController>> dolls_;
    std::vector<Ref<GameObject>> objectsOnCurrentScene_;
    std::vector<Ref<GameObject>> objectsOnOldScene_;
    std::vector<Ref<ZoGameObject>> gameObjectsOnCurrentScene_;
    std::vector<Ref<ZoGameObject>> gameObjectsOnOldScene_;
    int starsCollectedOnThisLevel_ = 0;
    float lastWaterSplashTime_ = -100;
    Ref<Tween> cameraMove_;
    Ref<ZoTimer> clearArrowsTimer_;

    // The archer and the aim.
    Ref<GameObject> bowRoot_;
    Ref<GameObject> bowRotateRoot_;
    Ref<CharacterCtrl> characterController_;
    Ref<BowController> bow_;
    Ref<IAim> touchBar_;
    Ref<IAim> aimArrow_;
    Ref<IAim> trajectory_;
    Vec2 startDragPoint_{};
    float shootingPower_ = 0;
    float timeBeforeCanShoot_ = -1;
    int curRootScaleX_ = 1;
    float defaultposX_ = 0;
    bool isMouseMoveVibStart_ = true;
    bool needCompleteBowTween_ = false;

    // The display.
    Ref<SkipTips> skipTrans_;
    std::vector<Ref<SpriteRenderer>> allArrowDisplay_;
    ScoreAnimationPhase scoreAnimationPhase_ = ScoreAnimationPhase::NO_ANIM;
    bool needNewScoreAnim_ = false;
    /// When the archer last praised a combo, on the real clock.
    double lastSoundTime_ = 0;

    // The challenge run, if this is one.
    std::unique_ptr<ChallengeBase> challenge_;
    bool challengeForAds_ = false;
    std::optional<GameMode> worldBeforeRun_;
    bool hasTimeLimit_ = false;
    int fullTimeLimit_ = 0;
    LevelCondition levelCondition_;
    int levelConditionFrequency_ = 1;
    bool immortalHangmans_ = false;
    bool fastDie_ = false;
};

}  // namespace varnock
