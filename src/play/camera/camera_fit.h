#pragma once

#include "engine/draw/camera.h"

namespace varnock {

/// Keeps the whole of a 1920 by 1080 field in its camera's view, whatever the window's shape, and the view
/// above the banner while one shows.
class CameraSize2D : public Component {
public:
    static constexpr float devHeight = 1080;
    static constexpr float devWidth = 1920;
    static constexpr char PrefKeyBannerArea[] = "BANNER_AREA_HIGH";

    /// The banner's height in pixels, kept in the preferences. Only a positive height is stored.
    static float BannerAreaHigh();
    static void SetBannerAreaHigh(float pixels);

    void Validate() const override;

    /// Fits the view at the end of the frame.
    void SetBannerArea();
    /// Fits it now.
    void BannerAreaSet();

private:
    void Awake() override;
    void Start() override;
    // Banners come and go, and the state manager sizes cameras too.
    void LateUpdate() override { Fit(); }
    void OnDisplayResized() override { Fit(); }
    void Fit();
    Routine FitAtEndOfFrame();

    float designSize_ = 0;
};

/// Keeps its camera's view at least `devWidth` across.
class CameraSize : public Component {
public:
    static constexpr float devWidth = 10.8f;

    void Validate() const override;

private:
    void Start() override;
};

/// Widens a perspective camera's view on a screen that is taller than the one it was set up for.
class CameraAdjust : public Component {
public:
    int ManualWidth = 1080;
    int ManualHeight = 1920;

    void Declare(Settings& settings) override;
    void Validate() const override;

private:
    void OnEnable() override;
};

/// Passes its camera's picture through a material.
class CamRendImage : public Component {
public:
    Material m_mat;

    void Declare(Settings& settings) override;
    void Validate() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace varnock
