// The state manager's start and its work in each frame.

#include "engine/core/display.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text_field.h"
#include "framework/constants.h"
#include "framework/pools.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/states/zo_state_manager.h"
#include "framework/utils.h"
#include "progress/record/game_data.h"
#include "screens/transitions/preloader_state.h"
#include "services/ads/ads_manger.h"
#include "services/sharing/native_share.h"

namespace varnock {
namespace {

constexpr float VISIBLE_FIELD_WIDTH = 1920;
/// The height of the upright layout from which `H_DIFF` counts.
constexpr float UPRIGHT_HEIGHT = 1920;
constexpr float LONG_ASPECT_RATIO = 1.5f;
constexpr float VERT_SCROLL_SCREENS = 1.5f;
constexpr float REWARD_CACHE_DELAY = 10;
constexpr float SLOW_MOTION = 0.2f;

}  // namespace

void ZoStateManager::Start() {
    // Set before the first push, because `IsTopState` goes through this pointer and would be false
    // for the preloader during its `Init`.
    g_instance = this;
    // Has to exist before any push, as `Stack` hangs each state's root below it.
    statesGameObject_ = GameObject::Create("all_states");
    InitCameras();
    InitAPIs();
    GameData::GetInstance().Load();
    // Set only after the load, so that losing focus earlier doesn't save progress that hasn't been
    // read yet.
    isLoaded_ = true;
    GameData::GetInstance().OnVisitGame();
    GameData::GetInstance().ReportRunningTotals();
    ZoSoundManager::GetInstance().Init();
    PushState<PreloaderState>();
}

// Runs at the start and again after each resize, so whatever depends on the display's shape is
// worked out here from scratch.
void ZoStateManager::InitCameras() {
    using namespace Constants;
    // Height over width: a display of 1080 by 1920 gives about 1.78, which is above 1.5 and so
    // makes it a long device.
    ASPECT_RATIO = Display::Size().y / Display::Size().x;
    SCREEN_HEIGHT = Display::LOGICAL_SIZE.y;
    VERT_SCROLL_TRANSITION_VALUE = SCREEN_HEIGHT * VERT_SCROLL_SCREENS;
    // Half of the height beyond 1920: a logical height of 2340 would give 210, and one below 1920
    // a negative value.
    H_DIFF = (SCREEN_HEIGHT - UPRIGHT_HEIGHT) / 2;
    LONG_DEVICE = ASPECT_RATIO >= LONG_ASPECT_RATIO;
    SHARE_IMAGE_HEIGHT = static_cast<int>(ASPECT_RATIO * SHARE_IMAGE_WIDTH);

    camera2D = Camera::Main();
    const Ref<GameObject> background = Scene::FindWithTag("background_camera");
    for (const Ref<Camera>& camera : {camera2D, background ? background->GetComponent<Camera>() : nullptr}) {
        // Half of the height that goes with a field 1920 wide: at a ratio of 1.5 the height is
        // 2880 and the size 1440. Either camera may be absent.
        if (camera) camera->orthographicSize = ASPECT_RATIO * VISIBLE_FIELD_WIDTH / 2;
    }
}

void ZoStateManager::InitAPIs() {
    ZoPool::Init();
    AudioPool::Init();
    NativeShare::Instance().Init();
}

// Input comes before the ticks, so a state that a press has just pushed is already ticked in this
// frame.
void ZoStateManager::Update() {
    CacheRewardWhenDue();
    Log::Guard([this] { RelayPointer(); });
    Log::Guard([this] { RelayKeys(); });

    // Read after the keys, so a change of the time scale counts in the same frame.
    const float dt = Time::Delta() * timeScale_;
    // The local ref keeps naming the state that was on top at this point, even if its update
    // pushes or pops.
    if (const Ref<ZoGameState> top = GetTopState()) Log::Guard([&] { top->UpdateLogic(dt); });
    // By index with the size read anew each time, because an update may change the stack and would
    // invalidate iterators. A state pushed by the top's update gets its first forced update in
    // this same loop.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]) Log::Guard([&] { states_[i]->ForceUpdateLogic(dt); });
    }
}

void ZoStateManager::LateUpdate() {
    if (const Ref<ZoGameState> top = GetTopState()) top->LateUpdateLogic(Time::Delta() * timeScale_);
}

void ZoStateManager::CacheRewardWhenDue() {
    if (!needRewardCache_) return;
    // Takes the unscaled delta, so slow motion doesn't put the request off.
    cacheRewardTime_ += Time::Delta();
    if (cacheRewardTime_ <= REWARD_CACHE_DELAY) return;
    // Cleared before the call, so the request is made once per manager, whatever comes of it.
    needRewardCache_ = false;
    AdsManger::Instance().CacheRewardedVideo();
}

void ZoStateManager::RelayPointer() {
    // Even when a new press goes to a widget, the screen hears that its own gesture is off.
    if (Input::PointerCancelled()) OnMouseCancel();
    if (Input::PointerTaken()) return;
    const Vec2 point = Display::ToLogical(Input::Pointer());
    if (Input::PointerWentDown()) OnMouseDown(point.x, point.y);
    // The tests don't exclude each other: a press and a release reported in one frame both arrive,
    // press first. Each relay asks for the top state again, so if the press pushed a screen, the
    // release goes to the new one.
    if (Input::PointerWentUp()) OnMouseUp(point.x, point.y);
    if (Input::PointerHeld() && Input::PointerMoved()) OnMouseMove(point.x, point.y);
}

void ZoStateManager::RelayKeys() {
    const Ref<ZoGameState> top = GetTopState();
    if (Input::WentDown(Key::Back) && top && !top->IsAllButtonsDisabled()) top->OnAndroidBackTouch();
    // Typing blocks only the slowdown. The key's release below isn't tied to it, so the scale
    // returns to 1 even if a text field took over in between.
    if (Input::WentDown(Key::A) && !TextField::IsTyping()) timeScale_ = SLOW_MOTION;
    if (Input::WentUp(Key::A)) timeScale_ = 1;
}

void ZoStateManager::OnMouseDown(float x, float y) {
    if (const Ref<ZoGameState> top = GetTopState()) top->OnMouseDown(x, y);
}

void ZoStateManager::OnMouseUp(float x, float y) {
    if (const Ref<ZoGameState> top = GetTopState()) top->OnMouseUp(x, y);
}

void ZoStateManager::OnMouseMove(float x, float y) {
    if (const Ref<ZoGameState> top = GetTopState()) top->OnMouseMove(x, y);
}

void ZoStateManager::OnMouseCancel() {
    if (const Ref<ZoGameState> top = GetTopState()) top->OnMouseCancel();
}

void ZoStateManager::OnPause() {
    if (const Ref<ZoGameState> top = GetTopState()) top->OnPause();
}

void ZoStateManager::OnResume() {
    if (const Ref<ZoGameState> top = GetTopState()) top->OnResume();
}

void ZoStateManager::OnFocus() {
    if (const Ref<ZoGameState> top = GetTopState()) top->OnFocus();
}

void ZoStateManager::OnLostFocus() {
    // Doesn't depend on a state being on top, and is done before the state hears of the loss.
    if (isLoaded_) GameData::GetInstance().Save();
    if (const Ref<ZoGameState> top = GetTopState()) top->OnLostFocus();
}

void ZoStateManager::LoadTextMesh() {
    constexpr float OUT_OF_SIGHT = 2000;
    constexpr float LIFETIME = 0.5f;
    const Ref<GameObject> sample = Utils::CreateResource("test_text");
    if (!sample) return;
    sample->SetLocalPosition(Vec3(OUT_OF_SIGHT, 0, 0));
    // Every call makes a new sample, so each has to remove itself or they would pile up out of
    // sight.
    Tween::Delay(*sample, LIFETIME, [sample] { sample->Destroy(); });
}

}  // namespace varnock
