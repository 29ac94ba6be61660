/*
 * Holds small components for development, each working by itself except for one pair:
 * UIHintWindowManager logs what is sent through Test's static signal. Their output is an on-screen
 * frame rate or lines in the log.
 */
#include "screens/debug/debug_aids.h"

#include "engine/core/display.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/templates/settings.h"
#include "services/profile/user_data.h"

namespace varnock {
namespace {

constexpr int LABEL_SIZE = 64;
constexpr float LABEL_Z = -1000;
constexpr float SMOOTHING = 0.1f;

// Gets the unrounded rate, so 59.9 already has the second colour although the label reads 60 fps.
Color ColorOfRate(float framesPerSecond) {
    if (framesPerSecond >= 60) return {0, 1, 0, 1};
    if (framesPerSecond >= 50) return {0.949f, 1, 0, 1};
    if (framesPerSecond >= 30) return {1, 0.647f, 0, 1};
    return {1, 0, 0, 1};
}

}  // namespace

void FPSDisplay::Start() {
    Object().SetSpace(Space::logical);
    GameObject& corner = GameObject::Create("label", Object());
    // The label's y is half its height below the window's top edge.
    corner.SetPosition(Vec3(-Display::LOGICAL_SIZE.x / 2,
                            (Display::LOGICAL_SIZE.y - static_cast<float>(LABEL_SIZE)) / 2, LABEL_Z));
    label_ = corner.AddComponent<Text>();
    label_->size = LABEL_SIZE;
    label_->align = TextAlign::left;
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to the newest frame time. The average starts at 0, so steady frames
    // of 16 ms first show 1.6, then 3.04, and come within 10 % after 22 frames.
    deltaTime_ += (Time::RealDelta() - deltaTime_) * SMOOTHING;
    // Keeps 1 / 0 out of the label while no time has been measured.
    if (deltaTime_ <= 0) return;
    label_->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime_ * 1000, 1 / deltaTime_);
    label_->color = ColorOfRate(1 / deltaTime_);
}

void Test::Start() {
    for (const Ref<Collider2D>& collider : Scene::Top().GetComponentsInChildren<Collider2D>()) {
        Log::Info("{}: {} - {}", collider->Object().name, collider->Friction(), collider->Bounciness());
    }
}

void UIHintWindowManager::OnEnable() {
    Test::OnModelStateChange.Connect(*this, [this](ModelState state) { ShowModelStateUIHint(state); });
}

void UIHintWindowManager::ShowModelStateUIHint(ModelState state) {
    Log::Info("{}", state == ModelState::Assemble ? "组装完成" : "拆解完成");
}

void Test2::Declare(Settings& settings) {
    settings.Operation("ReloadScene", this, &Test2::ReloadScene);
}

void Test2::ReloadScene() {
    Scene::Load(Scene::Name());
}

void Test2::OnEnable() {
    // The lambda accepts whatever the signal sends and drops it.
    Mavo::UserData::actOnCoinChange.Connect(*this, [this](auto&&...) { OnGetSkintodo(); });
}

void Test2::OnDisable() {
    Mavo::UserData::actOnCoinChange.Disconnect(*this);
}

}  // namespace varnock
