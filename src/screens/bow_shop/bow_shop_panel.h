#pragma once

#include <vector>

#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/templates/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"

namespace varnock {

/// The menu's shop: a tab of bows and a tab of archers, paid for with the profile's coins.
class BowShopPanel : public Component {
public:
    enum class Tab { Bows, Characters };

    /// Empty until the shop is first opened.
    static inline Ref<BowShopPanel> Instance;

    Ref<Text> coinHad;
    Ref<CanvasGroup> ArrowCanvas, CharacterCanvas;
    Ref<GameObject> arrowParent, characterParent;
    Ref<Button> btnArrowTag, btnCharacterTag;
    Template itemForShopPrefab;
    /// Has the trigger "Out".
    Ref<Animator> NotCoinEnough;
    std::vector<Sprite> raritySprites;

    void Declare(Settings& settings) override;

    void SetContentState(Tab state);

private:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Not the tab that it opens on, so that the first switch takes effect.
    Tab curState_ = Tab::Characters;
};

}  // namespace varnock
