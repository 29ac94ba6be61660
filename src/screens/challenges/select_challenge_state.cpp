/*
 * Lays out all challenges in pages of 16 on one wide layer and moves that layer to turn pages. A
 * press records where the layer is, moves drag it and keep the nearest page current, and the
 * release slides it to a page. `currentScreen_` is static, so the grid reopens on the page last
 * shown. `hidding_` is set once on leaving and stops all further input.
 */
#include "screens/challenges/select_challenge_state.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "framework/pools.h"
#include "progress/challenges/challenges.h"
#include "progress/record/game_data.h"
#include "screens/challenges/challenge_description_state.h"
#include "screens/common/leaving.h"
#include "screens/main_menu/main_menu_state.h"

namespace varnock {
namespace {

constexpr int COLUMNS = 4;
constexpr int ROWS = 4;
constexpr int CELLS_PER_PAGE = COLUMNS * ROWS;
// Whole pages only: the count of challenges has to be a multiple of 16 for each cell to lie on a
// page that can be reached.
constexpr int PAGE_COUNT = Challenges::COUNT / CELLS_PER_PAGE;
constexpr float PAGE_WIDTH = 1000;
constexpr float CELL_PITCH = 170;
constexpr float GRID_CENTRE_Y = 130;

constexpr float SLIDE_TIME = 0.8f;
/// How much of a drag past the first or last page the layer follows.
constexpr float OVERDRAG_SHARE = 0.5f;
constexpr float LEAST_FLICK_LENGTH = 20;
constexpr float LEAST_FLICK_SPEED = 1200;

float LayerXOf(int page) {
    // The layer moves left to show later pages: page 2 puts it at -2000.
    return -PAGE_WIDTH * static_cast<float>(page);
}

// Number 21 is on page 1, column 1, row 1. Half a pitch left of and above the centre of its page,
// it lands at x = 1000 - 85 = 915 and y = 130 + 85 = 215.
Vec2 PlaceOfCell(int number) {
    const Vec2 cell(number % COLUMNS, number % CELLS_PER_PAGE / COLUMNS);
    const Vec2 fromCentre = (cell - Vec2(COLUMNS - 1, ROWS - 1) / 2.0f) * CELL_PITCH;
    return {fromCentre.x - LayerXOf(number / CELLS_PER_PAGE), GRID_CENTRE_Y - fromCentre.y};
}

int FirstUnfinishedPage() {
    const int open = GameData::Instance().GetNextUncompletedChallengeNumber(0);
    // A negative number means that nothing is left to complete, and the last page is shown.
    return open < 0 ? PAGE_COUNT - 1 : open / CELLS_PER_PAGE;
}

}  // namespace

void SelectChallengeState::Declare(Settings& settings) {
    ZoSwipableGameState::Declare(settings);
    settings.Require("allContainer", allContainer);
    settings.Require("progress", progress);
    settings.Require("buttonBack", buttonBack);
    settings.Require("statusPoints", statusPoints);
    settings.Require("buttonsLayer", buttonsLayer);
}

void SelectChallengeState::Init() {
    g_instance = this;
    for (int number = 0; number < Challenges::COUNT; ++number) AddButton(number);
    progress->text = fmt::format("{} / {}", GameData::Instance().GetChallengesCompleted(), Challenges::COUNT);
    buttonBack->SetHandler([this] { OnBackTouch(); });

    statusPoints->Init(PAGE_COUNT);
    SetCurrentScreen(currentScreen_ < 0 ? FirstUnfinishedPage() : currentScreen_);
    buttonsLayer->SetLocalPosition(Vec3(LayerXOf(currentScreen_), 0, 0));
    HideLeftButtons();
    // The pages on the left return once the opening slide is over, so that they can be swiped to.
    AddTimer([this] { ShowLeftButtons(); }, SLIDE_TIME);
}

void SelectChallengeState::AddButton(int number) {
    GameObject& cell = *ZoPool::Spawn("challenge_button");
    cell.name = fmt::format("challenge_{}", number + 1);
    cell.SetParent(buttonsLayer, GameObject::Keep::Local);
    cell.SetLocalPosition(Vec3(PlaceOfCell(number), 0));

    // Cells are added in order, so the index in `buttons_` is the challenge's number.
    // `HideLeftButtons` depends on it.
    ZoButtonChallenge& button = *buttons_.emplace_back(cell.GetComponent<ZoButtonChallenge>());
    button.text->text = std::to_string(number + 1);
    if (GameData::Instance().IsChallengeCompleted(number)) button.SetCompleted();
    button.SetHandler([this, number] { OnChallengeTouch(number); });
    AddGuiObject(button);
    AddGameObject(button);
}

void SelectChallengeState::Cleanup() {
    ZoPool::DespawnAll();
}

void SelectChallengeState::CompleteShowTweens() {
    Tween::FinishAll(*allContainer);
    // Does not wait for the timer from `Init`; when that fires later, it only shows the same cells
    // again.
    ShowLeftButtons();
}

void SelectChallengeState::OnChallengeTouch(int challengeNumber) {
    ChallengeDescriptionState::Show(challengeNumber);
}

void SelectChallengeState::GoMainMenu() {
    // The flag is set before anything else, so a second press does nothing and a pending timer can
    // no longer bring the left pages back.
    if (std::exchange(hidding_, true)) return;
    MainMenuState::ScrollBack();
    Leaving::SlideOut(*this, *allContainer, Leaving::Side::Right);
    Tween::KillAll(*buttonsLayer);
    HideLeftButtons();
}

bool SelectChallengeState::OnMouseDown(float x, float y) {
    ZoSwipableGameState::OnMouseDown(x, y);
    // The back button is asked first; a press that it takes starts no drag.
    if (hidding_ || buttonBack->OnMouseDown(x, y)) return false;
    mouseDownScreen_ = currentScreen_;
    // Stops a slide in progress before the position is read, so the player can catch the layer
    // halfway and drag it from there.
    Tween::KillAll(*buttonsLayer);
    scrolling_ = true;
    touchPoint_ = x;
    oldLayerX_ = buttonsLayer->LocalPosition().x;
    return false;
}

void SelectChallengeState::OnMouseMove(float x, float y) {
    ZoSwipableGameState::OnMouseMove(x, y);
    if (hidding_) return;
    if (scrolling_) {
        const float dragged = oldLayerX_ + x - touchPoint_;
        const float within = std::clamp(dragged, LayerXOf(PAGE_COUNT - 1), LayerXOf(0));
        // Inside the range the layer follows the finger exactly. Dragged 100 past the first page,
        // `within` is 0 and the layer goes to 50.
        buttonsLayer->SetLocalX(within + (dragged - within) * OVERDRAG_SHARE);
    }
    // The nearest page becomes current during the drag: -1400 gives page 1 and -1600 gives page 2.
    SetCurrentScreen(static_cast<int>(std::lrint(-buttonsLayer->LocalPosition().x / PAGE_WIDTH)));
}

bool SelectChallengeState::OnMouseUp(float x, float y) {
    ZoSwipableGameState::OnMouseUp(x, y);
    if (hidding_) return false;
    int page = currentScreen_;
    // A press that the back button took started no drag, so a flick that began on it turns no page.
    const bool wasDragged = std::exchange(scrolling_, false);
    // A flick counts only if the drag has not already changed the page; otherwise one swipe could
    // turn two.
    if (wasDragged && page == mouseDownScreen_ && std::abs(touchPoint_ - x) > LEAST_FLICK_LENGTH) {
        const float speed = CalcSpeed().x;
        // Moving left, with a negative speed, leads to the next page. A step past either end is
        // clamped in `SetCurrentScreen`.
        if (std::abs(speed) > LEAST_FLICK_SPEED) page += speed < 0 ? 1 : -1;
    }
    // Runs without a turn as well, to bring a layer that was dragged a little back into line.
    SetCurrentScreenWithAnim(page);
    return false;
}

void SelectChallengeState::SetCurrentScreen(int screen) {
    currentScreen_ = std::clamp(screen, 0, PAGE_COUNT - 1);
    statusPoints->SetCurrentPoint(currentScreen_);
}

void SelectChallengeState::SetCurrentScreenWithAnim(int screen) {
    // The page and its point change at once; the layer follows, its old slide killed so that two
    // do not pull at it.
    SetCurrentScreen(screen);
    Tween::KillAll(*buttonsLayer);
    Tween::LocalMoveX(*buttonsLayer, LayerXOf(currentScreen_), SLIDE_TIME).SetEase(Ease::OutQuint);
}

void SelectChallengeState::HideLeftButtons() {
    // On page 2 this hides the cells 0 to 31; on page 0 it hides none.
    for (int number = 0; number < currentScreen_ * CELLS_PER_PAGE; ++number)
        buttons_[number]->Object().SetActive(false);
}

void SelectChallengeState::ShowLeftButtons() {
    // While the grid slides out to the right, the page left of the current one would come into view.
    if (hidding_) return;
    for (const Ref<ZoButtonChallenge>& button : buttons_) button->Object().SetActive(true);
}

}  // namespace varnock
