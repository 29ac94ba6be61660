// The main menu's camera: a flash, then a print of the screen that shrinks into the album.
#include "engine/core/display.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "framework/asset_names.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"
#include "screens/main_menu/main_menu_state.h"
#include "services/sharing/native_share.h"

namespace varnock {
namespace {

constexpr float FLASH_TIME = 0.15f;
constexpr float FLASH_Z = -0.1f;

// In logical units.
constexpr float PHOTO_WIDTH = 250;
constexpr float PHOTO_BORDER = 5;
constexpr Vec2 SHOWN_PLACE{150, 200};
constexpr Vec2 FILED_PLACE{0, 30};

constexpr Color FRAME_COLOR{0.2f, 0.2f, 0.2f, 1};
constexpr float SHOWN_TILT = -15;
constexpr float SHOWN_TIME = 2.5f;
constexpr float FILING_TIME = 0.3f;
constexpr float FILED_SCALE = 0.3f;

// Gives back the new renderer by reference, so that a caller can go on to set its colour in the
// same statement.
SpriteRenderer& AddSheet(GameObject& photo, const char* name, Sprite sprite, Vec2 size) {
    auto& sheet = GameObject::Create(name, photo).AddComponent<SpriteRenderer>();
    sheet.sprite = std::move(sprite);
    sheet.size = size;
    return sheet;
}

}  // namespace

// The screenshot is asked for before the flash sprite is made, and its texture is fetched only at
// full white, in `RunPhotoAnim`.
void MainMenuState::Blink() {
    ZoSoundManager::GetInstance().PlaySound(Sounds::PHOTO, 1);
    // The window may have changed its shape.
    NativeShare::Instance().Init();
    NativeShare::Instance().DoScreenshot();

    const Ref<SpriteRenderer> blinkPic = CreateSprite(AssetNames::WHITE);
    blinkPic->Object().SetLocalZ(FLASH_Z);
    blinkPic->color.a = 0;
    // The menu may be gone by full white, so it is held as a `Ref` and tested first. Without it
    // there is no print, but the flash still fades out and destroys its object.
    Tween::Fade(*blinkPic, 1, FLASH_TIME).OnComplete(*blinkPic, [menu = Ref(*this), blinkPic] {
        if (menu) menu->RunPhotoAnim();
        Tween::Fade(*blinkPic, 0, FLASH_TIME).OnComplete(*blinkPic, [blinkPic] {
            blinkPic->Object().Destroy();
        });
    });
}

void MainMenuState::RunPhotoAnim() {
    NativeShare::Instance().PrepareScreenshotTexture();
    const Sprite picture = Sprite::FromBitmap(NativeShare::Instance().GetScreenshotTexture());
    // Turns logical units into picture units. If one picture unit is 2 logical ones, `unit` is 0.5
    // and the print is 125 picture units wide; a picture of 1000 by 2000 then becomes 125 by 250,
    // its proportions kept.
    const float unit = 1 / Display::LogicalPerPictureUnit().x;
    const Vec2 size = picture.Size() * (PHOTO_WIDTH * unit / picture.Size().x);

    GameObject& photo = GameObject::Create("print", album);
    photo.SetSpace(Space::picture);
    // The border is added on both sides, hence twice: in logical units the frame is 260 wide
    // behind a picture of 250.
    AddSheet(photo, "frame", Sprite::Load("basic/white"), size + 2 * PHOTO_BORDER * unit).color = FRAME_COLOR;
    AddSheet(photo, "picture", picture, size);

    photo.SetLocalPosition(SHOWN_PLACE);
    photo.SetLocalRotation(SHOWN_TILT);
    // The three tweens share one delay and one length, so the print hangs tilted for 2.5 seconds,
    // then straightens, moves and shrinks together in 0.3. It stays a child of the album
    // afterwards.
    Tween::LocalRotate(photo, 0, FILING_TIME).SetDelay(SHOWN_TIME);
    Tween::LocalMove(photo, FILED_PLACE, FILING_TIME).SetDelay(SHOWN_TIME);
    Tween::Scale(photo, FILED_SCALE, FILING_TIME).SetDelay(SHOWN_TIME);
}

}  // namespace varnock
