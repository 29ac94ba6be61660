/*
 * Runs one screen: it ticks the objects added to it, offers pointer events to its GUI objects in
 * the order they were added, and tears its object tree down when it is popped. The two update
 * hooks advance a clock each and share one walk, which also drops entries that have died or whose
 * handle has gone empty. A step may destroy the state in mid-walk, so the loops over the ticked
 * objects ask `IsDestroyed` again before each entry.
 */
#include "framework/states/zo_game_state.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/templates/settings.h"
#include "engine/widgets/canvas.h"
#include "framework/buttons/zo_gui_object.h"
#include "framework/states/zo_state_manager.h"
#include "framework/tweens/gui_tween.h"
#include "framework/utils.h"

namespace varnock {

void ZoGameState::Declare(Settings& settings) {
    settings.Add("modal", modal);
}

void ZoGameState::Clear() {
    if (root_) root_->Destroy();
    // The state's object may have been moved out of its root, to outlive it.
    if (!IsDestroyed()) Remove();
}

bool ZoGameState::OnMouseDown(float x, float y) {
    if (allButtonsDisabled_) return false;
    if (Offer(&ZoGuiObject::OnMouseDown, x, y)) return true;
    // Reached only when no GUI object took the press, so a button that lies outside the modal
    // still works and doesn't count as a touch outside.
    if (modal && !modal->Bounds().Contains({x, y})) OnOutsideModalTouch();
    return false;
}

bool ZoGameState::OnMouseUp(float x, float y) {
    return !allButtonsDisabled_ && Offer(&ZoGuiObject::OnMouseUp, x, y);
}

void ZoGameState::OnMouseMove(float x, float y) {
    if (!allButtonsDisabled_) Offer(&ZoGuiObject::OnMouseMove, x, y);
}

bool ZoGameState::Offer(bool (ZoGuiObject::*event)(float, float), float x, float y) {
    // A copy, because a handler may add buttons.
    for (const Ref<ZoGuiObject>& object : std::vector(gui_)) {
        // The first object that returns true ends the round, and those added later never see the
        // event. A ref that has gone empty is skipped but keeps its place in `gui_`.
        if (object && (*object.*event)(x, y)) return true;
    }
    return false;
}

void ZoGameState::UpdateLogic(float dt) {
    liveTime += dt;
    Walk(&IUpdatable::UpdateLogic, dt);
}

void ZoGameState::ForceUpdateLogic(float dt) {
    forceLiveTime += dt;
    Walk(&IUpdatable::ForceUpdate, dt);
}

void ZoGameState::LateUpdateLogic(float dt) {
    // This pass removes nothing: an object killed here gets its `OnDead` in the next walk.
    for (std::size_t i = 0; i < gameObjects_.size() && !IsDestroyed(); ++i) {
        if (gameObjects_[i].handle) Log::Guard([&] { gameObjects_[i].object->LateUpdateLogic(dt); });
    }
}

// By index, because a step may add objects. It may also pop this state, which ends the walk.
void ZoGameState::Walk(void (IUpdatable::*step)(float), float dt) {
    // The index moves on only past an entry that stays. With A, B, C and a dead B at 1, the erase
    // shifts C to 1, and the next round ticks it there; a step forward would skip it for this
    // frame.
    for (std::size_t i = 0; i < gameObjects_.size() && !IsDestroyed();) {
        if (gameObjects_[i].handle) {
            // Bound to the object and not to its entry: a step that adds objects may make the
            // vector reallocate, which moves the entries but leaves the objects in place.
            IUpdatable& object = *gameObjects_[i].object;
            Log::Guard([&] { (object.*step)(dt); });
            if (!object.IsDead()) {
                ++i;
                continue;
            }
            // Comes before the erase, because erasing the entry frees an object that the state
            // owns. An entry with an empty handle is erased without this call, as its pointer is
            // no longer valid.
            Log::Guard([&] { object.OnDead(); });
        }
        gameObjects_.erase(gameObjects_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// `handle` and `object` are the same instance seen through its two bases: the first tells whether
// it still exists, the second is what gets ticked.
void ZoGameState::Add(Entity& handle, IUpdatable& object, std::unique_ptr<EmptyUpdatable> owned) {
    // Stored before `Init`, so objects that `Init` adds in turn line up behind this one.
    gameObjects_.push_back({handle, &object, std::move(owned)});
    object.Init();
}

Ref<ZoTimer> ZoGameState::AddTimer(std::function<void()> callback, float time, int count) {
    return AddGameObject(std::make_unique<ZoTimer>(std::move(callback), time, count));
}

void ZoGameState::AddGuiObject(ZoGuiObject& object) {
    gui_.emplace_back(object);
}

void ZoGameState::SetHandler(const std::string& objectName, std::function<void()> handler) {
    const Ref<GameObject> child = Object().Find(objectName);
    if (!child) return Log::Warning("Can't find gui object with name: +\"{}\"", objectName);
    const Ref<ZoGuiObject> object = child->GetComponent<ZoGuiObject>();
    if (!object) return Log::Warning("Gui object has no ZoGuiObject script component.");
    object->SetHandler(std::move(handler));
}

bool ZoGameState::IsTopState() const {
    const Ref<ZoStateManager> manager = ZoStateManager::g_instance;
    // Without a manager no state counts as the top one.
    return manager && manager->GetTopState().Get() == this;
}

void ZoGameState::RunHideGuiTweens() {
    // Holds for a state without a canvas too, and nothing here enables the buttons again.
    DisableAllButtons();
    if (Object().GetComponent<Canvas>()) RunHideGuiTweens(Object());
}

void ZoGameState::RunHideGuiTweens(GameObject& parent) {
    RunGuiTweensBelow<ZoHideGuiTweenBase>(parent);
}

void ZoGameState::CreateRoot() {
    // `typeid` on the dereferenced state gives its dynamic type, so the root is named after the
    // concrete screen and not after this base.
    root_ = GameObject::Create(TypeName(typeid(*this)));
}

Ref<GameObject> ZoGameState::CreateResource(const std::string& name, Ref<GameObject> parent) {
    const Ref<GameObject> object = Utils::CreateResource(name, *this);
    if (object && parent) object->SetParent(parent);
    return object;
}

Ref<SpriteRenderer> ZoGameState::CreateSprite(const std::string& name, Ref<GameObject> parent) {
    const Ref<SpriteRenderer> sprite = Utils::CreateSprite(name, *this);
    if (sprite && parent) sprite->Object().SetParent(parent);
    return sprite;
}

}  // namespace varnock
