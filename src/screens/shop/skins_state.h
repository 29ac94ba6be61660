#pragma once

#include "engine/draw/sprite_renderer.h"
#include "screens/common/carousel_state.h"

namespace varnock {

/// The shop's picture of a shirt.
Sprite SkinPicture(int id);

/// The shop's strip of shirts. Buying unlocks one at random, whichever is in the middle.
class SkinsState : public CarouselState {
public:
    Ref<ZoGuiObject> buttonUnlock;

    SkinsState();

    void Declare(Settings& settings) override;
    void Init() override;
    bool OnMouseDown(float x, float y) override;
    bool OnMouseUp(float x, float y) override;
    void UpdateLogic(float dt) override;
    void GoMainMenu() override;

    void OnUnlockTouch();
    /// Leaves for a fresh main menu, through a white fade.
    void OnUnclockFacebookBall();

private:
    void AddSkin(int id);
    void ShowSkins();
    void Wear(int icon) override;
    static void OnUnlockNewSkinTransitionComplete();
    static void UpdateState();

    std::vector<Ref<SpriteRenderer>> outlines_;
};

}  // namespace varnock
