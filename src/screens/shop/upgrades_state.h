#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "framework/buttons/zo_gui_object.h"
#include "framework/states/zo_game_state.h"

namespace varnock {

/// An upgrade's level, as a mark for each.
class UpgradesBar : public Component {
public:
    std::vector<Ref<SpriteRenderer>> bars;

    void Declare(Settings& settings) override;
    void SetValue(int value);
};

/// The shop's tab with the four upgrades.
class UpgradesState : public ZoGameState {
public:
    /// What the template shows of one upgrade.
    struct Row {
        Ref<UpgradesBar> bar;
        Ref<ZoGuiObject> buttonBuy;
        Ref<Text> price;

        void Declare(Settings& settings);
    };

    Ref<GameObject> allContainer;
    Ref<ZoGuiObject> buttonBack;
    Row armor, aim, health, rainbow;

    void Declare(Settings& settings) override;
    void Init() override;
    bool OnMouseDown(float x, float y) override;
    bool OnMouseUp(float x, float y) override;
    void OnAndroidBackTouch() override { GoMainMenu(); }
    void GoMainMenu();

private:
    /// A row, and its upgrade in the progress record.
    struct Offer;

    void UpdateButton(const Offer& offer);
    void OnBuyTouch(const Offer& offer);
};

}  // namespace varnock
