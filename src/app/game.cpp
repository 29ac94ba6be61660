#include "app/game.h"

#include "engine/scene/scene.h"
#include "framework/components.h"
#include "platform/device.h"
#include "play/components.h"
#include "progress/components.h"
#include "screens/components.h"
#include "services/components.h"
#include "services/net/file_tool.h"

namespace varnock {

void RegisterGameComponents() {
    RegisterFrameworkComponents();
    RegisterServiceComponents();
    RegisterProgressComponents();
    RegisterPlayComponents();
    RegisterScreenComponents();
}

Game::Game(const std::filesystem::path& dataFolder) : engine_(std::in_place) {
    RegisterGameComponents();
    platform::Device::Open(dataFolder);
    Scene::unloading.Connect(subscriptions_, platform::Device::Flush);
    platform::Device::diskFull.Connect(subscriptions_, Mavo::FileTool::GiveUpFetchedFiles);
    Scene::Load("MainScene");
}

Game::~Game() {
    // The scene goes first: its goodbyes may still change what is saved.
    engine_.reset();
    platform::Device::Close();
}

void Game::RunFrame(float seconds, const std::function<void()>& draw) {
    engine_->RunFrame(seconds, draw);
    // Real time, which goes on while the engine is paused: what changed just before the window was
    // minimised reaches the disk all the same.
    platform::Device::Update(seconds);
}

}  // namespace varnock
