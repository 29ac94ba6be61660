#include "engine/draw/renderer.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/core/display.h"
#include "engine/draw/capture.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"

namespace varnock {
namespace {

/// Three octaves, in half octaves.
constexpr float MAX_SHRINKING = 6;
/// Turned pieces can't be aligned to pixels, so they overlap by this much instead.
constexpr float PIECE_OVERLAP = 1;
constexpr float EDGE_NUDGE = 0.0371f;
/// Where a cover's edge may err, in the target's pixels, when clipping boxes are scaled and then rounded.
constexpr float ROUNDING_MARGIN = 2;
constexpr std::array BLEND_MODES = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MUL};

/// SDL counts rows from the top.
SDL_FRect ToSdl(const Rect& box, float height) {
    return {box.min.x, height - box.max.y, box.Size().x, box.Size().y};
}

Rect Rounded(const Rect& box) {
    return {glm::floor(box.min + 0.5f), glm::floor(box.max + 0.5f)};
}

SDL_Rect ToSdlPixels(const Rect& box, float height) {
    const SDL_FRect rounded = ToSdl(Rounded(box), height);
    return {static_cast<int>(rounded.x), static_cast<int>(rounded.y), static_cast<int>(rounded.w),
            static_cast<int>(rounded.h)};
}

Pixel ToPixel(Color color) {
    return Pixel(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// Plain filtering shimmers below half size, so smaller pictures come from a smaller texture, in steps of
/// half an octave: a texture has at most twice the pixels that it shows, which keeps memory low where there
/// is no graphics card. That counts the picture's own pixels: one baked at a higher density is shrunk sooner.
int Shrinking(const Quad& quad, Vec2 pixels) {
    const Vec2 zoom = pixels / (quad.part.Size() * Vec2(quad.sprite.PixelSize()));
    const float steps = -2 * std::log2(std::max(zoom.x, zoom.y));
    return quad.isPiece ? 0 : static_cast<int>(glm::clamp(steps, 0.0f, MAX_SHRINKING));
}

[[noreturn]] void FailOffScreen() {
    throw std::runtime_error(fmt::format("cannot draw off screen: {}", SDL_GetError()));
}

/// The oldest that lives: the window's, if there is one, which has the scene's textures at hand.
Renderer* firstRenderer = nullptr;

}  // namespace

Renderer::Renderer(SDL_Renderer& target) : target_(target), textures_(target) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&target, &info);
    wholePixelsOnly_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!firstRenderer) firstRenderer = this;
    Scene::unloading.Connect(subscriptions_, [this] { textures_.ForgetTheLastScene(); });
}

Renderer::~Renderer() {
    if (firstRenderer == this) firstRenderer = nullptr;
}

void Renderer::DrawScene() {
    textures_.BeginFrame();
    const DrawList list = DrawList::OfScene();
    Draw(list);
    // Pictures that are shown for the first time are read together, and then the frame is drawn again.
    if (!unread_.empty()) {
        textures_.Read(std::exchange(unread_, {}));
        Draw(list);
    }
    textures_.EndFrame();
}

void Renderer::ReadAhead() {
    const sdl::Owned<SDL_Surface> nowhere(
        SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    const sdl::Owned<SDL_Renderer> software(SDL_CreateSoftwareRenderer(nowhere.get()));
    if (!software) return;
    // Drawing while no picture is read only finds out which are missing.
    Renderer finder(*software);
    finder.Draw(DrawList::OfScene());
    TextureCache::ReadAhead(std::move(finder.unread_));
}

void Renderer::Draw(const DrawList& list) {
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(&target_, &scaleX, &scaleY);
    renderScale_ = std::min(scaleX, scaleY);
    calls_.Clear();
    clip_ = {};
    Fill({{}, Display::Size()}, Color(0, 0, 0, 1));

    for (const Camera* camera : list.cameras) DrawCamera(*camera, list);
    DrawInterface(nullptr, list);
    // A frame that misses pictures is drawn again once they are read.
    if (unread_.empty())
        calls_.Submit(target_, {static_cast<int>(Display::Size().x), static_cast<int>(Display::Size().y)});
}

void Renderer::DrawCamera(const Camera& camera, const DrawList& list) {
    const Rect viewport = camera.ViewportPixels();
    if (camera.background) Fill(viewport, *camera.background);
    DrawInterface(&camera, list);

    for (const DrawItem& item : list.graphics) {
        if (item.pose.IsInterface() || !camera.layers.Contains(item.component->Object().layer)) continue;
        const Pose onScreen{Vec3(camera.WorldToScreen(item.pose.position), 0),
                            item.pose.rotation - camera.Object().Rotation(),
                            item.pose.scale * camera.PixelsPerUnit()};
        DrawGraphic(item, onScreen, viewport);
    }

    if (!camera.screenPass) return;
    SetClip(viewport);
    pose_ = {};
    alpha_ = 1;
    blend_ = camera.screenPass->blend;
    Paint({.sprite = camera.screenPass->sprite, .box = viewport, .color = camera.screenPass->color});
}

void Renderer::DrawInterface(const Camera* camera, const DrawList& list) {
    for (const DrawItem& item : list.graphics) {
        if (!item.pose.IsInterface() || (item.canvas ? item.canvas->camera.Get() : nullptr) != camera)
            continue;
        const Pose onScreen{Vec3(Display::ToPixels(item.pose.position), 0), item.pose.rotation,
                            item.pose.scale * Display::PixelsPerPictureUnit()};
        DrawGraphic(item, onScreen, item.clip);
    }
}

void Renderer::DrawGraphic(const DrawItem& item, const Pose& onScreen, const Rect& clip) {
    const auto& graphic = static_cast<const Graphic&>(*item.component);
    if (item.alpha * graphic.color.a <= 0 || clip.Size().x < 1 || clip.Size().y < 1) return;
    SetClip(clip);
    pose_ = onScreen;
    alpha_ = item.alpha;
    blend_ = graphic.blend;
    Log::Guard([&] { graphic.Draw(*this); });
}

void Renderer::Paint(const Quad& quad) {
    const Vec2 size = quad.box.Size() * glm::abs(pose_.scale);
    const Vec2 reach = pose_.rotation == 0 && quad.rotation == 0 ? size : Vec2(glm::length(size));
    if (!(size.x > 0 && size.y > 0) ||
        !Rect::Around(pose_.PictureToWorld(quad.box.Centre()), reach).Overlaps(clip_))
        return;

    const int level = Shrinking(quad, size);
    const TextureCache::Wanted wanted{quad.sprite, level};
    if (textures_.IsUnread(quad.sprite, level) && std::ranges::find(unread_, wanted) == unread_.end())
        unread_.push_back(wanted);
    // Once one picture is missing, the frame is drawn again anyway.
    if (!unread_.empty()) return;
    const TextureCache::Entry& entry = textures_.Get(quad.sprite, level);
    const Rect asked = Rounded({quad.part.min * entry.size, quad.part.max * entry.size});
    const Rect shown = asked.Intersection(entry.kept);
    if (!entry.texture || shown.Size().x <= 0 || shown.Size().y <= 0) return;

    const Pixel tint = ToPixel(quad.color * Color(1, 1, 1, alpha_));
    const bool canCover = tint.a == SDL_ALPHA_OPAQUE && blend_ == Blend::normal && reach == size;
    const DrawCall call{
        .texture = entry.texture.get(),
        .part = ToSdlPixels({shown.min - entry.kept.min, shown.max - entry.kept.min}, entry.kept.Size().y),
        .blend = canCover && entry.isOpaque ? SDL_BLENDMODE_NONE : BLEND_MODES[static_cast<int>(blend_)],
        .tint = tint};

    // The box shrinks to the part that the texture has.
    const Vec2 unitsPerPixel = quad.box.Size() / asked.Size();
    const Vec2 shift = (shown.Centre() - asked.Centre()) * unitsPerPixel * Vec2(quad.flipX ? -1 : 1, 1);
    const Rect box =
        Rect::Around(quad.box.Centre() + Rotated(shift, quad.rotation), shown.Size() * unitsPerPixel);
    Copy(call, box, quad, canCover ? entry.opaqueRows : TextureCache::Rows{},
         static_cast<int>(entry.kept.Size().y));
}

void Renderer::Copy(DrawCall call, const Rect& box, const Quad& quad, TextureCache::Rows opaque, int rows) {
    const float angle =
        std::fmod(pose_.rotation + (pose_.IsMirrored() ? -quad.rotation : quad.rotation), 360.0f);
    const float overlap = quad.isPiece && angle != 0 ? PIECE_OVERLAP : 0;
    Rect pixels =
        Rect::Around(pose_.PictureToWorld(box.Centre()), box.Size() * glm::abs(pose_.scale) + overlap);
    // The nudge makes two pieces agree on an edge that lies halfway between pixels.
    if (wholePixelsOnly_ || (quad.isPiece && angle == 0))
        pixels = Rounded({pixels.min + EDGE_NUDGE, pixels.max + EDGE_NUDGE});

    call.place = ToSdl(pixels, Display::Size().y);
    call.flip = static_cast<SDL_RendererFlip>(((pose_.scale.x < 0) != quad.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                              (pose_.scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
    if (call.place.w <= 0 || call.place.h <= 0) return;
    call.angle = -angle;
    call.clip = clipPixels_;
    if (angle == 0) call.covers = Covered(call, opaque, rows);
    calls_.Add(call);
}

SDL_Rect Renderer::Covered(const DrawCall& call, TextureCache::Rows opaque, int rows) const {
    const int first = std::max(opaque.first, call.part.y);
    const int end = std::min(opaque.end, call.part.y + call.part.h);
    if (end <= first) return {};
    const SDL_FRect& place = call.place;
    const float perRow = place.h / static_cast<float>(call.part.h);
    // Filtering mixes in the next row, except at the texture's own edge, which it repeats.
    float top = static_cast<float>(first - call.part.y) * perRow + (first > 0 ? perRow : 0);
    float bottom = static_cast<float>(end - call.part.y) * perRow - (end < rows ? perRow : 0);
    if ((call.flip & SDL_FLIP_VERTICAL) != 0)
        std::tie(top, bottom) = std::pair(place.h - bottom, place.h - top);

    // At full size, clipping is exact to the pixel. Beyond the target's edges there is nothing that rounding
    // could uncover.
    const float margin = renderScale_ == 1 ? 0 : ROUNDING_MARGIN / renderScale_;
    const Vec2 size = Display::Size();
    const float left = place.x <= 0 ? 0 : std::ceil(place.x + margin);
    const float right = place.x + place.w >= size.x ? size.x : std::floor(place.x + place.w - margin);
    const float upper = place.y + top <= 0 ? 0 : std::ceil(place.y + top + margin);
    const float lower = place.y + bottom >= size.y ? size.y : std::floor(place.y + bottom - margin);
    if (right <= left || lower <= upper) return {};
    return {static_cast<int>(left), static_cast<int>(upper), static_cast<int>(right - left),
            static_cast<int>(lower - upper)};
}

void Renderer::SetClip(const Rect& pixels) {
    if (pixels == std::exchange(clip_, pixels)) return;
    clipPixels_ = ToSdlPixels(pixels, Display::Size().y);
}

void Renderer::Fill(const Rect& pixels, Color color) {
    SetClip(pixels);
    calls_.Add({.tint = ToPixel(color), .clip = clipPixels_, .covers = clipPixels_});
}

Bitmap Renderer::Capture(float scale) {
    const glm::ivec2 size(glm::max(Display::Size() * scale, 1.0f));
    const sdl::Owned<SDL_Texture> sheet(
        SDL_CreateTexture(&target_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!sheet || SDL_SetRenderTarget(&target_, sheet.get()) != 0) FailOffScreen();
    // Half a pixel over, or rounding could clip away the last row and column.
    const Vec2 zoom = (Vec2(size) + 0.5f) / Display::Size();
    SDL_RenderSetScale(&target_, zoom.x, zoom.y);
    DrawScene();

    Bitmap picture(size.x, size.y);
    const int result = SDL_RenderReadPixels(&target_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                                            size.x * static_cast<int>(sizeof(Pixel)));
    SDL_SetRenderTarget(&target_, nullptr);
    if (result != 0) FailOffScreen();
    return picture;
}

Bitmap CaptureScreen(float scale) {
    if (firstRenderer) return firstRenderer->Capture(scale);
    const sdl::Owned<SDL_Surface> unused(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888));
    const sdl::Owned<SDL_Renderer> software(SDL_CreateSoftwareRenderer(unused.get()));
    if (!software) FailOffScreen();
    return Renderer(*software).Capture(scale);
}

}  // namespace varnock
