#pragma once

#include "engine/draw/text.h"
#include "engine/widgets/button.h"

namespace varnock {

/// The settings panel. Each switch is a pair of buttons, of which the one for the present state is shown.
class CommonButtonsCtrl : public Component {
public:
    Ref<Button> btnSoundNor, btnSoundMute, btnMucNor, btnMucMute, btnShake, btnNoShake;
    Ref<Button> btnRate, btnRankingBoard;
    Ref<Text> txtVersion;

    void Declare(Settings& settings) override;

    // These two toggle the saved volume; `isMute` is only reported.
    void SetSoundVol(bool isMute);
    void SetMucVol(bool isMute);
    void SetRing(bool isShake);
    void RateApp();
    void ShareLink();
    // These two sign in to the online-games service first, if need be.
    void OpenRankingBoard();
    void OpenAchv();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateSoundBtnsState(bool isMute);
    void UpdateMucBtnsState(bool isMute);
    void UpdateShakeBtnsState(bool isShake);
};

}  // namespace varnock
