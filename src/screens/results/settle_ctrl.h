#pragma once

#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"

namespace varnock {

/// Fills in a round's stars one by one, then shows the coins that they paid.
class SettleCtrl : public Component {
public:
    std::vector<Ref<SpriteRenderer>> imgStars;
    Ref<GameObject> coinRoot;
    Ref<Text> txtCoin;

    void Declare(Settings& settings) override;

    /// Shows no more stars than it has images for, and no coins without a star.
    void Init(int starCount, int coins);

private:
    void FillStar(int index);
    void ShowCoins();

    int getStarCount_ = 0;
    int getCoinCount_ = 0;
};

}  // namespace varnock
