/*
 * Runs one doll from hanging to its end. UpdateLogic drains health through Damage, which arrows
 * use too, and at 0 Die releases a soul; being freed stops the drain instead. The state lives in a
 * few flags: alive_, immortal_, hidden_ and the rope owner's free. Update keeps the bar and bubble
 * beside the head and removes a saved doll once it is out of view.
 */
#include "play/hangman/hangman_controller.h"

#include <array>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/templates/settings.h"
#include "framework/constants.h"
#include "framework/sound/zo_sound_manager.h"
#include "framework/sounds.h"
#include "framework/utils.h"
#include "play/props/destructors.h"
#include "play/state/play_state.h"
#include "progress/hats/hats.h"
#include "progress/record/game_data.h"

namespace varnock {
namespace {

constexpr Vec3 HEALTH_BAR_OFFSET{50, 40, 0};
constexpr Vec3 BUBBLE_OFFSET{-210, 90, -0.3f};
constexpr float DIE_SPEED_SPREAD = 0.03f;
constexpr float FAST_DIE_HEALTH = 0.7f;
constexpr float BEGINNER_DAMAGE = 0.15f;
constexpr float ARROW_DAMAGE = 0.4f;
constexpr float PAIN_TIME = 0.5f;
constexpr float MIN_SWING = 80, MAX_SWING = 120;
constexpr float SIDEWAYS_VIEW = 600;
constexpr float VIEW_MARGIN = 100;

constexpr float HAT_Z = -0.01f;
constexpr float HAT_SPEED_SHARE = 0.8f;
constexpr float HAT_RISE = 100;
constexpr float HAT_SPIN = 600;

constexpr std::array CRIES{Sounds::CRY_1, Sounds::CRY_2, Sounds::CRY_3, Sounds::CRY_4,
                           Sounds::CRY_5, Sounds::CRY_6, Sounds::CRY_7};

// Body and collider are switched together: a worn hat has both off and just follows the head, and
// a dropped one needs both to fall and collide.
void SetPhysical(GameObject& hat, bool physical) {
    hat.GetComponent<Rigidbody2D>()->SetEnabled(physical);
    hat.GetComponent<Collider2D>()->SetEnabled(physical);
}

}  // namespace

void HangmanController::Declare(Settings& settings) {
    DeclareRope(settings);
    settings.Require("headBody", headBody);
    settings.Add("anchor", anchor);
    settings.Require("allBodyPaths", allBodyPaths);
    settings.Add("healthBar", healthBar);
    settings.Add("bubbleHint", bubbleHint);
    settings.Add("face", face);
    settings.Add("faceNormal", faceNormal);
    settings.Add("faceDamaged", faceDamaged);
    settings.Add("faceDead", faceDead);
    settings.Add("faceHappy", faceHappy);
    settings.Require("torso", torso);
    settings.Require("leftUpperHand", leftUpperHand);
    settings.Require("rightUpperHand", rightUpperHand);
}

void HangmanController::Awake() {
    // Each doll drains at 97 to 103 percent of the common speed, so dolls hung together do not all
    // run out at the same moment.
    dieSpeed_ = Constants::DIE_VELOCITY * Random::Range(1 - DIE_SPEED_SPREAD, 1 + DIE_SPEED_SPREAD);
}

void HangmanController::UpdateLogic(float dt) {
    ZoGameObject::UpdateLogic(dt);
    UpdateFace(dt);
    Damage(dieSpeed_ * dt);
}

void HangmanController::UpdateFace(float dt) {
    if (hidden_ || !face) return;
    painTime_ -= dt;
    // The order is the priority: pain covers the other faces while its time lasts, then death goes
    // before rescue, so a dead doll cut down later does not smile.
    face->sprite = painTime_ >= 0 ? faceDamaged : !alive_ ? faceDead : IsSaved() ? faceHappy : faceNormal;
}

void HangmanController::Update() {
    // Hide destroys the body parts, so nothing below may reach for the head after it.
    if (hidden_) return;
    const Vec3 head = headBody->Object().LocalPosition();
    if (healthBar) healthBar->Object().SetLocalPosition(head + HEALTH_BAR_OFFSET);
    if (bubbleHint) bubbleHint->Object().SetLocalPosition(head + BUBBLE_OFFSET);

    if (!IsSaved() || !cullingCamera_) return;
    const Vec3 away = glm::abs(headBody->Object().Position() - cullingCamera_->Object().LocalPosition());
    if (away.x > SIDEWAYS_VIEW || away.y > VIEW_MARGIN + Constants::SCREEN_HEIGHT / 2) Hide();
}

void HangmanController::Damage(float amount) {
    if (immortal_ || IsSaved() || !alive_) return;
    // Clamping at 0 makes the exact comparison below reliable: 0.3 less 0.4 gives 0, not -0.1. Die
    // clears alive_, so the guard above lets it run once.
    health = std::max(health - amount, 0.0f);
    if (health == 0) Die();
    // After Die the reference is already empty, and the bar is left to its own hiding animation.
    if (healthBar) healthBar->SetProgress(health);
}

void HangmanController::Die() {
    // Ends any pain still showing, so that the dead face appears at the next UpdateFace.
    painTime_ = -1;
    alive_ = false;
    DropHealthBar();
    ZoSoundManager::GetInstance().PlaySoundOnce(Sounds::DIE, 1);
    PlayState::GetInstance()->SpawnSoul(headBody->Object().LocalPosition() + Object().LocalPosition());
}

void HangmanController::DropHealthBar() {
    // Emptying the reference first makes a second call do nothing, as when a doll that has died is
    // then freed.
    if (const auto bar = std::exchange(healthBar, nullptr)) bar->Hide();
}

void HangmanController::OnFreed() {
    DropHealthBar();
    if (const auto bubble = std::exchange(bubbleHint, nullptr)) bubble->Hide();
}

void HangmanController::OnArrowDamage(bool poisoned, Ref<Rigidbody2D> body, Vec2 arrowVelocity) {
    PlayState& play = *PlayState::GetInstance();
    const bool beginner = play.NeedToShowButtleHint();
    // From full health, and leaving the drain aside, a beginner's doll dies at the seventh hit and
    // another at the third if the armor coefficient is 1. Poison takes all the health at once, but
    // not while the beginner's hint is due.
    Damage(beginner   ? BEGINNER_DAMAGE
           : poisoned ? 1
                      : ARROW_DAMAGE * GameData::GetInstance().GetArmorCoeff());

    // Tested after the damage, so a fatal hit brings no cry on top of the death sound. A saved
    // doll still cries, but its injury is not reported.
    if (alive_) {
        painTime_ = PAIN_TIME;
        ZoSoundManager::GetInstance().PlaySound(Utils::AnyOf(CRIES), 1);
        if (!IsSaved()) play.ReportChallengeAction(ChallengeAction::injureHangman, 0);
        if (beginner && bubbleHint) {
            bubbleHint->Object().SetActive(true);
            bubbleHint->Show();
        }
    }
    if (body == headBody) DropHat(arrowVelocity);
}

void HangmanController::Rock() {
    const float speed = Random::Range(MIN_SWING, MAX_SWING);
    const Vec2 velocity(Random::Value() >= 0.5f ? speed : -speed, 0);
    // All parts get the same velocity, so the doll swings as a whole and its joints are not pulled
    // apart at the start.
    for (const Ref<GameObject>& part : allBodyPaths) part->GetComponent<Rigidbody2D>()->SetVelocity(velocity);
}

void HangmanController::ApplySkin() {
    const auto piece = [id = GameData::GetInstance().GetCurrentSkinID()](const char* name) {
        // For skin 3, "body" gives skins/skin_3/body_skin_3.
        return Sprite::Load(fmt::format("skins/skin_{0}/{1}_skin_{0}", id, name));
    };
    torso->sprite = piece("body");
    leftUpperHand->sprite = piece("hand_left_up");
    rightUpperHand->sprite = piece("hand_right_up");
}

void HangmanController::ApplyHat() {
    const int id = GameData::GetInstance().GetCurrentHatID();
    // Id 0 means that no hat is worn.
    if (id == 0) return;
    hat_ = Hats::instance->hats.at(id).Instantiate(headBody->Object());
    hat_->SetLocalPosition(Vec3(0, 0, HAT_Z));
    SetPhysical(*hat_, false);
}

void HangmanController::DropHat(Vec2 arrowVelocity) {
    const Ref<GameObject> hat = std::exchange(hat_, nullptr);
    if (!hat) return;
    // Moved out from under the head before physics takes over, so the hat no longer follows the
    // doll and is not destroyed with its parts.
    hat->SetParent(Object().Parent());
    SetPhysical(*hat, true);
    const auto body = hat->GetComponent<Rigidbody2D>();
    body->SetVelocity({HAT_SPEED_SHARE * arrowVelocity.x, HAT_RISE});
    body->SetAngularVelocity(Random::Range(-HAT_SPIN, HAT_SPIN));
    hat->AddComponent<OutOfBoundsDestructor>();
    PlayState::GetInstance()->AddObjectOnSceneArray(hat);
    hat->GetComponent<HatController>()->Run();
}

void HangmanController::Immortal() {
    immortal_ = true;
    if (healthBar) healthBar->Object().SetActive(false);
}

void HangmanController::FastDie() {
    // Written directly and not through Damage, so the bar shows the new value only at the next
    // loss of health.
    health = FAST_DIE_HEALTH;
}

void HangmanController::HideHealthBar() {
    if (healthBar) healthBar->HideTemporary();
}

void HangmanController::ShowHealthBar() {
    if (healthBar) healthBar->Show();
}

void HangmanController::Hide() {
    hidden_ = true;
    DestroyAll(allBodyPaths);
    DestroyAll(std::exchange(ropeBottom, {}));
}

}  // namespace varnock
