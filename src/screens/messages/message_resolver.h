#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/draw/sprite_renderer.h"
#include "framework/states/updatable.h"

namespace varnock {

class MessageBase;
class MessageResolver;

/// A message's band across a result screen.
class LineMessageBase : public ZoGameObject {
public:
    Ref<SpriteRenderer> background;
    Ref<MessageBase> message;
    Ref<MessageResolver> resolver;

    void Declare(Settings& settings) override;
};

/// Something that a result screen may have to say.
class MessageBase : public Entity {
public:
    /// Its line's template, below "prefabs/".
    const std::string assetName;
    Ref<MessageResolver> resolver;
    Ref<LineMessageBase> line;

    explicit MessageBase(std::string lineName) : assetName(std::move(lineName)) {}

    virtual bool NeedShow() const { return true; }
    void OnGamePlayFinished();
};

/// The offer to skip a round.
class MessageAds : public MessageBase {
public:
    MessageAds();
    bool NeedShow() const override;
};

/// Lays a line over a result screen for each message that wants one, three at most.
class MessageResolver : public EmptyUpdatable {
public:
    static constexpr int maxLines = 3;

    /// The lines go under it. It is in the logical space, and belongs to a screen.
    Ref<GameObject> parentTransform;

    MessageResolver();

    void ResolveMessages();
    /// Empty when the message has a line already, or there is no room for one.
    Ref<LineMessageBase> ShowNewLine(MessageBase& message);

private:
    /// Seconds until the next line may come in.
    float BookShowTime();

    std::vector<std::unique_ptr<MessageBase>> messages_;
    std::array<Ref<MessageBase>, maxLines> showedMessages_;
    float lastShowLineTime_ = 0.7f;
};

}  // namespace varnock
