#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/states/zo_game_state.h"

namespace varnock {

/// Gives free coins: it rains some over the field, then shows how many there were.
class GiftState : public ZoGameState {
public:
    Ref<Button> buttonBack;
    Ref<SpriteRenderer> coinsSprite;
    Ref<Text> coinsText;

    void Declare(Settings& settings) override;
    void Init() override;
    /// Once, right after the push. The coins are credited at once.
    void SetCoinsValue(int value);
    void OnBackTouch();

private:
    void SpawnGiftBox();
    void ShowPrize();

    Ref<ZoTimer> timer_;
};

}  // namespace varnock
