#pragma once

#include "engine/draw/draw_calls.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/texture_cache.h"

namespace varnock {

/// Draws the scene with one of SDL's renderers, which must outlive it.
class Renderer final : private Painter {
public:
    explicit Renderer(SDL_Renderer& target);
    ~Renderer() override;

    void DrawScene();
    /// Begins reading the pictures that the scene shows now, for a renderer that is yet to be made.
    static void ReadAhead();
    /// Draws into a picture instead of onto the target.
    Bitmap Capture(float scale);

private:
    void Draw(const DrawList& list);
    void DrawCamera(const Camera& camera, const DrawList& list);
    void DrawInterface(const Camera* camera, const DrawList& list);
    /// `onScreen` is the graphic's pose in pixels.
    void DrawGraphic(const DrawItem& item, const Pose& onScreen, const Rect& clip);
    void Paint(const Quad& quad) override;
    /// Places the call's part on `box`, of the graphic's own picture. `opaque` are the rows that cover
    /// what is behind them.
    void Copy(DrawCall call, const Rect& box, const Quad& quad, TextureCache::Rows opaque, int rows);
    /// What of the call is sure to be opaque, with room for filtering and rounding.
    SDL_Rect Covered(const DrawCall& call, TextureCache::Rows opaque, int rows) const;
    void SetClip(const Rect& pixels);
    void Fill(const Rect& pixels, Color color);

    SDL_Renderer& target_;
    TextureCache textures_;
    Entity subscriptions_;
    DrawCalls calls_;
    /// What this frame has found missing so far.
    std::vector<TextureCache::Wanted> unread_;
    bool wholePixelsOnly_ = false;

    // What the quads being painted belong to.
    Pose pose_;
    Rect clip_;
    SDL_Rect clipPixels_{};
    /// The target's pixels to one of the scene's; a capture may draw smaller.
    float renderScale_ = 1;
    float alpha_ = 1;
    Blend blend_ = Blend::normal;
};

}  // namespace varnock
