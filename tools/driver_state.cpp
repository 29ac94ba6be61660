/*
 * Reports what a player could see and press at this moment, by reading the scene's draw list and
 * the state manager without running a frame. Buttons() joins two kinds of pressables, widgets and
 * the sprite buttons of the top state, and keeps an object only if a hit test at its own centre
 * comes back to it. State() puts Buttons(), States() and Texts() together with the play scene's
 * counters, and WaitForLevel() uses that line as its error message.
 */
#include <nlohmann/json.hpp>

#include "engine/core/display.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "framework/buttons/zo_button_base.h"
#include "framework/states/zo_state_manager.h"
#include "play/state/play_state.h"
#include "screens/shop/shop_state.h"
#include "tools/driver.h"

namespace varnock {
namespace {

constexpr float LEAST_VISIBLE_ALPHA = 0.05f;

/// The sprite button of the top state that a press there would reach, if any.
Ref<ZoButtonBase> SpriteButtonAt(const ZoGameState& state, Vec2 point) {
    // The logical screen is centred on the origin. A point outside it reaches nothing, and a
    // widget at the point hides any sprite button beneath.
    if (!Rect::Around({}, Display::LOGICAL_SIZE).Contains(point) || Widget::At(point)) return {};
    for (const Ref<ZoGuiObject>& object : state.GuiObjects()) {
        const Ref<ZoButtonBase> button = object.As<ZoButtonBase>();
        if (button && button->HitTestSmart(point.x, point.y)) return button;
    }
    return {};
}

void AddSpriteButtons(const ZoGameState& state, std::vector<Driver::Pressable>& buttons) {
    if (state.IsAllButtonsDisabled()) return;
    for (const Ref<ZoGuiObject>& object : state.GuiObjects()) {
        if (!object) continue;
        const Vec2 centre = object->Object().Position();
        // SpriteButtonAt() returns the first button hit, so this drops objects that aren't buttons
        // as well as buttons whose centre belongs to another one earlier in the list.
        if (SpriteButtonAt(state, centre).Get() == object.Get())
            buttons.push_back({object->Object().name, centre});
    }
}

void AddSpriteButtons(std::vector<Driver::Pressable>& buttons) {
    if (!ZoStateManager::g_instance || !ZoStateManager::g_instance->GetTopState()) return;
    const std::vector<Ref<ZoGameState>>& states = ZoStateManager::g_instance->States();
    AddSpriteButtons(*states.back(), buttons);
    // A tab of the shop hands presses down to it.
    if (const Ref<ShopState> shop = ShopState::instance;
        shop && states[states.size() - 2].Get() == shop.Get())
        AddSpriteButtons(*shop, buttons);
}

}  // namespace

std::vector<Driver::Pressable> Driver::Buttons() const {
    std::vector<Pressable> buttons;
    for (const DrawItem& item : DrawList::OfScene().widgets) {
        auto* widget = static_cast<Widget*>(item.component);
        const auto* button = dynamic_cast<const Button*>(widget);
        // A button counts while it is interactable, a text field in any case, and other widgets
        // are passed over.
        if (button ? !button->interactable : !dynamic_cast<const TextField*>(widget)) continue;
        const Vec2 centre = widget->Bounds().Centre();
        if (Widget::At(centre).Get() == widget) buttons.push_back({widget->Object().name, centre});
    }
    AddSpriteButtons(buttons);
    return buttons;
}

std::vector<std::string> Driver::States() const {
    std::vector<std::string> names;
    if (!ZoStateManager::g_instance) return names;
    for (const Ref<ZoGameState>& state : ZoStateManager::g_instance->States()) {
        if (state) names.push_back(state->GetRoot()->name);
    }
    return names;
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const DrawItem& item : DrawList::OfScene().graphics) {
        const auto* text = dynamic_cast<const Text*>(item.component);
        // The two alphas multiply: an item at 0.2 with a text colour at 0.2 gives 0.04, which
        // counts as hidden.
        if (!text || text->text.empty() || item.alpha * text->color.a < LEAST_VISIBLE_ALPHA) continue;
        const Rect bounds = text->Bounds();
        const bool inView =
            item.clip.Overlaps({Display::ToPixels(bounds.min), Display::ToPixels(bounds.max)});
        // Only interface text has to overlap its clip, which is in pixels; text placed in the
        // world is listed without that test.
        if (bounds.Size().x > 0 && (inView || !item.pose.IsInterface())) texts.push_back(text->text);
    }
    return texts;
}

std::string Driver::State() const {
    nlohmann::ordered_json state;
    state["scene"] = Scene::Name();
    state["states"] = States();
    state["buttons"] = nlohmann::json::array();
    for (const Pressable& button : Buttons()) state["buttons"].push_back(button.name);
    state["texts"] = Texts();
    const Ref<PlayState> play = PlayState::GetInstance();
    // Without a play scene the counters read 0, so "bottles" at 0 doesn't by itself mean a cleared
    // level.
    state["arrows"] = play ? play->curArrowsCount : 0;
    state["score"] = play ? play->score : 0;
    state["bottles"] = play ? play->bottlesToBroken : 0;
    // An indent of -1 keeps everything on one line. Bytes that aren't valid UTF-8 are replaced,
    // where the default handler would throw.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace varnock
