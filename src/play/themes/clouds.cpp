/*
 * Fills the sky with one cloud per row from the top down, moves the layer at a share of the
 * camera's pace, and sends clouds left far behind ahead again.
 */
#include "play/themes/clouds.h"

#include "framework/constants.h"
#include "framework/utils.h"
#include "play/destroy_all.h"
#include "play/themes/theme_style_manager.h"

namespace varnock {
namespace {

// Heights are shares of half the screen's.
constexpr float HIGHEST = 1.1f;
constexpr float LOWEST = 0.6f;
constexpr float ROW_HEIGHT = 60;
constexpr int MAX_CLOUDS = 50;
constexpr float REACH = 1800;
constexpr float START_SPREAD = 1.2f;
constexpr float MIN_GAP = 300;
constexpr float LAP = 3000;

float NextX(float previous) {
    // Ends because x spans 4320 units and at most 600 of them lie too near the previous cloud.
    while (true) {
        const float x = Random::Range(-REACH, REACH) * START_SPREAD;
        if (std::abs(x - previous) >= MIN_GAP) return x;
    }
}

}  // namespace

void Clouds::SpawnStartClouds() {
    const float half = Constants::SCREEN_HEIGHT / 2;
    Vec3 place(0, HIGHEST * half, Constants::CLOUD_Z);
    for (int count = 0; count < MAX_CLOUDS && place.y >= LOWEST * half; ++count) {
        CreateCloud(place);
        place = {NextX(place.x), place.y - ROW_HEIGHT, place.z};
    }
}

void Clouds::CreateCloud(Vec3 pos) {
    const Template look = Utils::AnyOf(ThemeStyleManager::Instance().GetCurThemeCloudPrafabs());
    if (!look) return;
    clouds_.emplace_back(look.Instantiate(layer_))->SetLocalPosition(pos);
}

void Clouds::ClearClouds() {
    KillObject();
    DestroyAll(std::exchange(clouds_, {}));
}

void Clouds::ForceUpdate(float) {
    const Vec2 eye = camera_->Object().LocalPosition();
    // With the camera at 1000 the layer stands at 600, so clouds slip back 400 on screen.
    layer_->SetLocalPosition(eye * parallaxValue);
    for (const Ref<GameObject>& cloud : clouds_) {
        // A cloud at -1801 from the camera reappears at 1199.
        if (cloud && cloud->LocalPosition().x + layer_->LocalPosition().x - eye.x < -REACH)
            cloud->Translate({LAP, 0});
    }
}

}  // namespace varnock
