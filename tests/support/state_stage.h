#pragma once

#include "framework/states/zo_state_manager.h"
#include "screens/shell/whole_game_ctrl.h"
#include "tests/support/stage.h"

namespace varnock {

/// A stage with the root object and a started state manager whose stack is empty.
class StateStage : public Stage {
protected:
    StateStage() {
        Template("prefabs/wholegamectrl").Instantiate();
        Template("prefabs/framework").Instantiate();
        RunFrames(1);
        States().PopState();
    }

    static ZoStateManager& States() { return *ZoStateManager::g_instance; }

    /// Pushes a plain screen with these lines as its template's children.
    Ref<ZoGameState> PushScreen(const std::string& children, const std::string& settings = "") {
        const std::string path = "screen_" + std::to_string(++screens_);
        AddContent("templates/" + path + ".yaml",
                   "Canvas:\nZoGameState: {" + settings + "}\nchildren:\n" + children);
        return States().PushState(path);
    }

    /// A component on the named object of the top screen.
    template <class T>
    static Ref<T> On(std::string_view name) {
        return States().GetTopState()->Object().Find(name)->GetComponent<T>();
    }

private:
    int screens_ = 0;
};

}  // namespace varnock
