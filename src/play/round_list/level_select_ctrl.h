#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/ui/scrollable_cell.h"

namespace varnock {

/// One round in the list: its number and stars, or a lock. Its object is named after it, from "round_1".
class LevelSelectCtrl : public ScrollableCell {
public:
    Ref<SpriteRenderer> star1, star2, star3;
    Sprite offStar, onStar, lockStar;
    /// The cell's own picture: without stars, with some, and locked.
    Sprite openCell, doneCell, lockCell;
    Ref<Text> txtRound;
    Ref<GameObject> padlock;

    void Declare(Settings& settings) override;
    void Validate() const override;

    void Init(ScrollableAreaController& owner, const std::any& data, int index) override;
    void OnClickThis();

private:
    Ref<Button> btnSelect_;
};

}  // namespace varnock
