#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace varnock::Mavo {

/// Plays a sound when its object appears or disappears.
class AudioFxCtrl : public Component {
public:
    AudioClip audioClip;
    bool isPlayOnEnable = false;
    bool isPlayOnDisable = false;

    void Declare(Settings& settings) override;

    void PlayFxSound();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays a sound before its first frame.
class AudioUICtrl : public Component {
public:
    AudioClip audioClip;
    bool isPlayOnAwake = false;

    void Declare(Settings& settings) override;

private:
    void Start() override;
};

}  // namespace varnock::Mavo
