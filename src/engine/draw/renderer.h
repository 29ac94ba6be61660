#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/texture_cache.h"

namespace varnock {

/// Draws the scene with one of SDL's renderers, which must outlive it.
class Renderer final : private Painter {
public:
    explicit Renderer(SDL_Renderer& target);
    ~Renderer() override;

    void DrawScene();
    /// Draws into a picture instead of onto the target.
    Bitmap Capture(float scale);

private:
    void Draw(const DrawList& list);
    void DrawCamera(const Camera& camera, const DrawList& list);
    void DrawInterface(const Camera* camera, const DrawList& list);
    /// `onScreen` is the graphic's pose in pixels.
    void DrawGraphic(const DrawItem& item, const Pose& onScreen, const Rect& clip);
    void Paint(const Quad& quad) override;
    /// `box` is in the graphic's own picture.
    void Copy(SDL_Texture& texture, const SDL_Rect& part, const Rect& box, const Quad& quad);
    void SetClip(const Rect& pixels);
    void Fill(const Rect& pixels, Color color);

    SDL_Renderer& target_;
    TextureCache textures_;
    /// What this frame has found missing so far.
    std::vector<TextureCache::Wanted> unread_;
    bool wholePixelsOnly_ = false;

    // What the quads being painted belong to.
    Pose pose_;
    Rect clip_;
    float alpha_ = 1;
    Blend blend_ = Blend::normal;
};

}  // namespace varnock
