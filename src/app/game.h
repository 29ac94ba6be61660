#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/ref.h"
#include "engine/engine.h"

namespace varnock {

/// Makes every layer's components known to templates.
void RegisterGameComponents();

/// The assembled game, with or without a window. Its end closes it cleanly and saves everything.
class Game {
public:
    /// Opens the data folder and asks for the first scene. Throws when the content is missing.
    explicit Game(const std::filesystem::path& dataFolder);

    /// Real seconds since the last frame.
    void RunFrame(float seconds, const std::function<void()>& draw = {});
    Engine& TheEngine() { return *engine_; }

    ~Game();

private:
    std::optional<Engine> engine_;
    Entity subscriptions_;
};

}  // namespace varnock
