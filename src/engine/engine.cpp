#include "engine/engine.h"

#include <malloc.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/draw/particle_system.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/motion/two_bone_solver.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scene.h"
#include "engine/templates/parsing_ahead.h"
#include "engine/templates/registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"

namespace varnock {
namespace {

void RegisterEngineComponents() {
    Registry::Add<Camera, SpriteRenderer, Text, ParticleSystem>();
    Registry::Add<Canvas, CanvasGroup, Widget, Button, Slider, ScrollView, Layout, TextField>();
    Registry::Add<Rigidbody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D, HingeJoint2D,
                  FixedJoint2D>();
    Registry::Add<Animator, TwoBoneSolver, AudioSource, ObjectPool>();
}

/// Pictures come and go; with a fixed threshold their memory returns to the system instead of riddling the
/// heap. Fixing it also fixes how much free memory the heap keeps, which must hold what drawing a frame frees
/// and takes again: giving that back to the system every frame costs as much as the drawing.
void TuneMemory() {
    constexpr int LARGE_BLOCK_BYTES = 128 << 10;
    constexpr int FRAME_BYTES = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, FRAME_BYTES);
}

}  // namespace

Engine::Engine() {
    TuneMemory();
    for (const char* file : {"sprites/index.txt", "fonts", "config/layers.yaml", "templates"}) {
        if (std::filesystem::exists(Content::Path(file))) continue;
        throw ContentError(fmt::format("the game's content is missing: no {}", Content::Path(file).string()));
    }
    quitAsked_ = false;
    RegisterEngineComponents();
}

Engine::~Engine() {
    Scene::DestroyEverything();
    Routines::FreeEnded();
    Tween::FreeEnded();
    Scene::FreeDestroyed();
    AudioDevice::Close();
    // Last, as goodbyes may still ask for a scene.
    ParsingAhead::Stop();
}

void Engine::RunFrame(float realSeconds, const std::function<void()>& draw) {
    Time::BeginFrame(paused_ ? 0 : realSeconds);
    Log::Guard(Scene::LoadIfAsked);
    Scene::StartNewComponents();

    Input::BeginFrame();
    Log::Guard(Widget::DispatchPointer);
    Log::Guard(Canvas::DispatchBackKey);

    while (Time::NextStep()) {
        Scene::FixedUpdate();
        PhysicsWorld::Get().Step();
        Routines::Resume(Routines::Phase::PhysicsStep);
    }

    Scene::Update();
    Routines::Resume(Routines::Phase::Frame);
    Tween::AdvanceAll();
    Animator::AdvanceAll();
    Scene::LateUpdate();
    Scene::StartNewComponents();

    if (draw) draw();
    Routines::Resume(Routines::Phase::EndOfFrame);

    Routines::FreeEnded();
    Tween::FreeEnded();
    Scene::FreeDestroyed();
}

void Engine::SetPaused(bool paused) {
    if (paused == std::exchange(paused_, paused)) return;
    // A window that goes away takes the pointer with it, and no release comes for a press held then.
    if (paused) Input::Post({Input::Report::Kind::Cancel});
    Scene::NotifyPause(paused);
}

void Engine::SetFocused(bool focused) {
    if (focused != std::exchange(focused_, focused)) Scene::NotifyFocus(focused);
}

}  // namespace varnock
