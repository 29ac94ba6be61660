#pragma once

#include <functional>

namespace varnock {

/// The frame loop. One exists at a time; its end destroys every object.
class Engine {
public:
    /// Registers the engine's components. Throws a ContentError when the content folder is missing.
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// `draw` is called at the point of the frame where everything is in place. While paused, the game's
    /// clocks stand still whatever the real time.
    void RunFrame(float realSeconds, const std::function<void()>& draw = {});

    /// The window was minimised or restored. Minimising also calls off a press that is held.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// Asks whoever runs the frames to close the game.
    static void Quit() { quitAsked_ = true; }
    static bool IsQuitting() { return quitAsked_; }

private:
    static inline bool quitAsked_ = false;
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace varnock
