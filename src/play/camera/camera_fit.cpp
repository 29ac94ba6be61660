/*
 * Fits cameras to the window's shape and passes a camera's picture through a material.
 * CameraSize2D remembers the designed size in Awake() and works from it at every later fit,
 * leaving room for a banner. CameraSize and CameraAdjust correct their camera only when they start
 * or are enabled. Each component needs a Camera on its own object, which Validate() checks through
 * CameraOf().
 */
#include "play/camera/camera_fit.h"

#include "engine/core/display.h"
#include "engine/templates/settings.h"
#include "platform/ads/ad_kit.h"
#include "platform/device.h"

namespace varnock {
namespace {

using platform::Device;

constexpr float DEFAULT_BANNER_HEIGHT = 108;
/// However small the window, the field keeps the rest.
constexpr float MAX_BANNER_SHARE = 0.5f;

Camera& CameraOf(const Component& component) {
    const Ref<Camera> camera = component.Object().GetComponent<Camera>();
    // The type name is that of the actual component, so the error tells which one lacks its
    // camera.
    if (!camera) throw ContentError(TypeName(typeid(component)) + " needs a Camera on its object");
    return *camera;
}

}  // namespace

float CameraSize2D::BannerAreaHigh() {
    return Device::Prefs().GetFloat(PrefKeyBannerArea);
}

void CameraSize2D::SetBannerAreaHigh(float pixels) {
    if (pixels > 0 && pixels != BannerAreaHigh()) Device::Prefs().SetFloat(PrefKeyBannerArea, pixels);
}

void CameraSize2D::Validate() const {
    CameraOf(*this);
}

void CameraSize2D::Awake() {
    // Must be read before the first Fit(), which overwrites the camera's size.
    designSize_ = CameraOf(*this).orthographicSize;
}

void CameraSize2D::Start() {
    SetBannerAreaHigh(DEFAULT_BANNER_HEIGHT);
    Fit();
    SetBannerArea();
}

void CameraSize2D::SetBannerArea() {
    StartRoutine(FitAtEndOfFrame());
}

Routine CameraSize2D::FitAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    BannerAreaSet();
}

void CameraSize2D::BannerAreaSet() {
    Log::Info("Banner pix height: {}", BannerAreaHigh());
    Fit();
}

void CameraSize2D::Fit() {
    Camera& camera = CameraOf(*this);
    const bool bannerShows = platform::AdKit::Instance().Banner().has_value();
    // A banner of 108 pixels in a window 1080 high takes 0.1, so the view covers the upper 0.9.
    const float strip = bannerShows ? std::min(BannerAreaHigh() / Display::Size().y, MAX_BANNER_SHARE) : 0;
    camera.viewport = {{0, strip}, {1, 1}};

    const Vec2 view = camera.ViewportPixels().Size();
    // Starts from the designed size, so fitting every frame does not add up. A 1440 by 1080 view
    // has a ratio of 0.75 against the designed 0.5625, so the size grows by a third. A wider view
    // gives a factor below 1, which is raised to 1, and keeps the designed size.
    camera.orthographicSize = designSize_ * std::max(1.0f, (view.y / view.x) / (devHeight / devWidth));
}

void CameraSize::Validate() const {
    CameraOf(*this);
}

void CameraSize::Start() {
    float& size = CameraOf(*this).orthographicSize;
    // The size is half the view's height, so the width is twice the size times the aspect. On a
    // 1080 by 1920 screen, 10.8 across needs a size of 9.6; a larger size is kept.
    size = std::max(size, devWidth / (2 * Display::Size().x / Display::Size().y));
}

void CameraAdjust::Declare(Settings& settings) {
    settings.Add("ManualWidth", ManualWidth);
    settings.Add("ManualHeight", ManualHeight);
}

void CameraAdjust::Validate() const {
    CameraOf(*this);
    if (ManualWidth <= 0 || ManualHeight <= 0) throw ContentError("CameraAdjust needs a positive size");
}

void CameraAdjust::OnEnable() {
    const Vec2 designed(ManualWidth, ManualHeight);
    // With the default 1080 by 1920, a 1080 by 2400 screen gives 2400 and a field of view 1.25
    // times as wide. A screen of a wider shape gives less than 1920, so the factor stays 1.
    const float manualHeight =
        std::max(designed.y, std::round(designed.x / Display::Size().x * Display::Size().y));
    CameraOf(*this).fieldOfView *= manualHeight / designed.y;
}

void CamRendImage::Declare(Settings& settings) {
    settings.Require("m_mat", m_mat);
}

void CamRendImage::Validate() const {
    CameraOf(*this);
}

void CamRendImage::OnEnable() {
    CameraOf(*this).screenPass = m_mat;
}

void CamRendImage::OnDisable() {
    // Looked up without CameraOf(), which would throw if the object no longer had a camera.
    if (const Ref<Camera> camera = Object().GetComponent<Camera>()) camera->screenPass.reset();
}

}  // namespace varnock
