#pragma once

#include "engine/templates/template.h"
#include "progress/challenges/challenge_host.h"

namespace varnock {

enum class LevelType { Normal, RewardBalloon };

/// On the root of a level template; content/levels/README.md tells how to write one.
class Level : public Component, public LevelContent {
public:
    /// The arrows that it takes to win.
    int dificulty = 1;
    /// Shown in the caption when this is the test level.
    int levelID = 1;
    bool isEasyLevel = false;
    bool isRewardLevel = false;
    /// False for a level in the sky.
    bool ground = true;
    /// Marks where the ground goes.
    Ref<GameObject> GroundParent;

    /// The settings of a level template. Throws a ContentError for any other template.
    static const Level& Of(const Template& level);

    void Declare(Settings& settings) override;
    void Validate() const override;
};

/// Keeps an object of a level in one piece: level building does not look at its children.
class LevelObjectSettings : public Component {
public:
    bool forbidParsingChildren = true;

    void Declare(Settings& settings) override;
};

/// A mark for level authors; it does nothing in play.
class PlatLengthEditorSet : public Component {};

}  // namespace varnock
