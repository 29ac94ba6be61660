/*
 * Sets up a stage with the main control prefab for tests that involve servers, popups and stored
 * files. A test points the device at a server, acts through taps by object name, lets frames run
 * until a condition holds, and then reads what was drawn, logged, journalled or written to the
 * data folder. The settings and the log belong to state that the running game shares, so the order
 * of these steps matters.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/draw/draw_list.h"
#include "engine/draw/text.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget.h"
#include "platform/device.h"
#include "tests/support/servers.h"
#include "tests/support/stage.h"

namespace varnock::Mavo {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class OnlineStage : public Stage {
protected:
    explicit OnlineStage(const std::map<std::string, std::string>& settings = {}) {
        // Settings go in before the prefab is added, so that its objects find them when they
        // start.
        for (const auto& [key, value] : settings) platform::Device::Config().Set(key, value);
        Add("prefabs/wholegamectrl");
    }

    static void UseServer(const std::string& url) { platform::Device::Config().Set("server", url); }
    static GameObject& Add(const std::string& path) { return Template(path).Instantiate(); }

    /// Runs frames while real servers and threads do their work. Throws if that never ends.
    void Until(const std::function<bool()>& condition) {
        // The limit is in real time, since servers and threads don't follow the game's clock. The
        // condition is tested before the first frame, so one that already holds costs none.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("waited in vain");
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    /// Taps the object of that name, once its popup has settled.
    void TapOn(const std::string& name) {
        Run(0.2f);
        // The bounds are read after the wait, when the popup no longer moves. The name must belong
        // to an object with a Widget.
        Tap(Scene::Find(name)->GetComponent<Widget>()->Bounds().Centre());
    }

    // Collected from the draw list, so it tells what is drawn now and not which text objects
    // exist.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const DrawItem& item : DrawList::OfScene().graphics) {
            if (const auto* text = dynamic_cast<const Text*>(item.component)) texts.push_back(text->text);
        }
        return texts;
    }
    // Compares whole texts. To look for a part, match Texts() with HasSubstr.
    static bool Shows(const std::string& text) { return std::ranges::count(Texts(), text) > 0; }

    static std::filesystem::path DataPath(const std::string& name) {
        return platform::Device::DataFolder() / name;
    }
    static std::string ReadData(const std::string& name) {
        // A file that can't be read gives "", the same as an empty one; where that matters, check
        // exists(DataPath(name)).
        return platform::ReadFile(DataPath(name)).value_or("");
    }
    static void WriteData(const std::string& name, std::string_view bytes) {
        // ReplaceFile returns something that counts as true when it fails, hence EXPECT_FALSE.
        EXPECT_FALSE(platform::ReplaceFile(DataPath(name), bytes, platform::Durability::Cached));
    }
    static const std::string& Analytics() {
        return platform::Device::JournalOf(platform::JournalKind::analytics).Text();
    }
    static const std::string& Links() {
        return platform::Device::JournalOf(platform::JournalKind::links).Text();
    }
    // Hands the errors over and leaves the log empty, so a later call returns just what was logged
    // in between.
    std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }
};

}  // namespace varnock::Mavo
