/*
 * Fills the carousel with one shirt per skin and lights an outline behind the one in the middle.
 * Icon, outline and skin share the same index. Pointer events go to the strip and then to the shop
 * beneath, whose buttons stay usable. Unlocking slides tab and shop away together, and only when
 * the slide is over are both popped and a random skin handed to UnlockNewSkinState, which charges
 * for it.
 */
#include "screens/shop/skins_state.h"

#include "engine/motion/tween.h"
#include "framework/constants.h"
#include "framework/states/zo_state_manager.h"
#include "play/state/play_state.h"
#include "progress/record/game_data.h"
#include "screens/common/leaving.h"
#include "screens/shop/shop_state.h"
#include "screens/shop/unlock_new_skin_state.h"
#include "screens/transitions/shade_states.h"

namespace varnock {
namespace {

// These limits serve both the carousel's scaling and the outline's alpha in UpdateLogic, so the
// two stay in step.
constexpr float SMALL_SHIRT = 0.5f;
constexpr float LARGE_SHIRT = 1;
/// The size of a shirt at scale 1, against that of its sprite.
constexpr float SHIRT_ZOOM = 1.6f;
constexpr float OUTLINE_Z = 0.01f;
constexpr float UNLOCK_FADE_TIME = 0.3f;
constexpr float REBUILD_DELAY = 0.01f;
constexpr float QUICK_UNCOVER_TIME = 0.35f;

SpriteRenderer& AddShirtPicture(GameObject& object, const Sprite& sprite) {
    auto& picture = object.AddComponent<SpriteRenderer>();
    picture.sprite = sprite;
    picture.size = sprite.Size() * SHIRT_ZOOM;
    return picture;
}

}  // namespace

// Both placeholders take the same id: 3 gives "skins/skin_3/t-shirt_3".
Sprite SkinPicture(int id) {
    return Sprite::Load(fmt::format("skins/skin_{0}/t-shirt_{0}", id));
}

SkinsState::SkinsState()
    : CarouselState({.iconsDistanceX = 200,
                     .minBallScale = SMALL_SHIRT,
                     .maxBallScale = LARGE_SHIRT,
                     .growth = 6,
                     .introOffset = 1200}) {}

void SkinsState::Declare(Settings& settings) {
    CarouselState::Declare(settings);
    settings.Require("buttonUnlock", buttonUnlock);
    settings.Operation("OnUnclockFacebookBall", this, &SkinsState::OnUnclockFacebookBall);
}

void SkinsState::Init() {
    // Adding in id order is what lets Wear pass an icon's index on as a skin id.
    for (int id = 0; id < GameData::Instance().TotalSkinsCount(); ++id) AddSkin(id);
    ShowSkins();
    buttonUnlock->SetHandler([this] { OnUnlockTouch(); });
}

void SkinsState::AddSkin(int id) {
    const bool unlocked = GameData::Instance().IsSkinUnlocked(id);
    GameObject& icon = AddIcon(unlocked);
    AddShirtPicture(icon, unlocked ? SkinPicture(id) : Sprite::Load("skins/t-shirt_lock"));

    // The outline belongs to the layer and not to the icon, so it keeps its size while the shirt
    // before it shrinks.
    GameObject& behind = GameObject::Create("outline", layer);
    behind.SetLocalPosition(Vec3(icon.LocalPosition().x, 0, OUTLINE_Z));
    // It starts transparent, and its index in outlines_ matches that of the icon just added.
    outlines_.emplace_back(AddShirtPicture(behind, Sprite::Load("skins/t-shirt_outline")))->color.a = 0;
}

void SkinsState::ShowSkins() {
    ShowStrip(GameData::Instance().GetCurrentSkinID(), GameData::Instance().IsCurrentSkinInFirstHalf());
    // UpdateLogic leaves the outlines alone until the strip is live, so the chosen one is faded in
    // here during the intro.
    Tween::Fade(*outlines_[CurrentIcon()], 1, INTRO_TIME);
}

bool SkinsState::OnMouseDown(float x, float y) {
    CarouselState::OnMouseDown(x, y);
    // The strip sees the press first, but the answer returned is the shop's.
    return ShopState::instance->OnMouseDown(x, y);
}

bool SkinsState::OnMouseUp(float x, float y) {
    CarouselState::OnMouseUp(x, y);
    return ShopState::instance->OnMouseUp(x, y);
}

void SkinsState::UpdateLogic(float dt) {
    CarouselState::UpdateLogic(dt);
    // While the strip isn't live, setting the alpha here would override the intro's fade.
    if (!IsStripLive()) return;
    // Scale 0.5 gives alpha 0, 0.75 gives (0.75 - 0.5) / 0.5 = 0.5, and full scale gives 1.
    for (std::size_t id = 0; id < outlines_.size(); ++id)
        outlines_[id]->color.a =
            (Icons()[id].object->LocalScale().x - SMALL_SHIRT) / (LARGE_SHIRT - SMALL_SHIRT);
}

void SkinsState::Wear(int icon) {
    GameData::Instance().SetCurrentSkin(icon);
}

void SkinsState::GoMainMenu() {
    CarouselState::GoMainMenu();
    ShopState::instance->GoMainMenu();
}

void SkinsState::OnUnlockTouch() {
    const GameData& record = GameData::Instance();
    // With no skin left to unlock or too few coins, the panel shakes and nothing else changes.
    if (!record.HasLockedSkins() || record.GetCoins() < Constants::SKIN_PRICE)
        return ShopState::instance->coinsPanel->Shake();

    HideStrip(UNLOCK_FADE_TIME);
    ShopState::instance->ScrollAllContainerLeft();
    // The callback takes over the popping, since the shop has to go along with the tab. It is
    // static and so doesn't depend on the tab that it removes.
    Leaving::SlideOut(*this, *allContainer, Leaving::Side::Left, OnUnlockNewSkinTransitionComplete);
    PlayState::g_instance->ScrollToEmptyLevel(Constants::OFFSET_RIGHT);
}

void SkinsState::OnUnlockNewSkinTransitionComplete() {
    // This tab, then the shop.
    Leaving::PopTopState();
    Leaving::PopTopState();
    // OnUnlockTouch has made sure that a locked skin remains before this draws one.
    UnlockNewSkinState::Show(GameData::Instance().GetRandomSkinID());
}

void SkinsState::OnUnclockFacebookBall() {
    // Buttons go dead first, so that no other touch starts a transition during the short delay.
    DisableAllButtons();
    AddTimer(UpdateState, REBUILD_DELAY);
}

void SkinsState::UpdateState() {
    ZoStateManager::g_instance->PushState<PauseToMainMenuTransitionState>()->SetTransitionTime(
        QUICK_UNCOVER_TIME);
}

}  // namespace varnock
