#pragma once

#include "engine/draw/text.h"
#include "framework/buttons/zo_press_button.h"

namespace varnock {

/// Carries any content.
class ZoButtonUpDownContainer : public ZoUpDownButton {
public:
    Ref<GameObject> icon;

    void Declare(Settings& settings) override;
    void Init() override;
};

/// Carries an optional icon, which sinks while it is pressed.
class ZoButtonUpDownIcon : public ZoUpDownButton {
public:
    Ref<SpriteRenderer> icon;

    void Declare(Settings& settings) override;
    void Init() override;
    void Select(bool pressed) override;

private:
    Fade WhatFades() const override { return {{stateUp, stateDown, icon}, true}; }

    Vec3 iconUpOffset_{};
};

/// Carries a label.
class ZoButtonUpDownText : public ZoUpDownButton {
public:
    /// The object with the label's `Text`.
    Ref<GameObject> icon;

    void Declare(Settings& settings) override;
    void Validate() const override;

    Ref<Text> Label() const { return icon->GetComponent<Text>(); }

private:
    Fade WhatFades() const override { return {{stateUp, stateDown, Label()}}; }
};

/// A numbered cell of the challenge grid. A sideways swipe across it is no press.
class ZoButtonChallenge : public ZoButtonUpDownContainer {
public:
    Ref<GameObject> lockIcon;
    Ref<SpriteRenderer> checkMark;
    Ref<Text> text;

    void Declare(Settings& settings) override;
    bool OnMouseDown(float x, float y) override;
    bool OnMouseMove(float x, float y) override;
    /// Takes back the lock, the check mark and the grey.
    void OnDespawned() override;

    void SetCompleted();
    /// Only its look: it still fires.
    void SetLocked();

private:
    float mouseDownX_ = 0;
};

}  // namespace varnock
