/*
 * Puts coloured bands over a result screen, one for each message that asks for it while a slot is
 * free. ResolveMessages hands itself to the messages and then asks them in turn; one that needs
 * showing calls back into ShowNewLine, which builds its line and slides it in. BookShowTime spaces
 * the entrances through lastShowLineTime_. The owner must set parentTransform before
 * ResolveMessages runs.
 */
#include "screens/messages/message_resolver.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/templates/settings.h"
#include "framework/asset_names.h"
#include "framework/states/zo_state_manager.h"
#include "framework/utils.h"
#include "services/ads/ads_manger.h"

namespace varnock {
namespace {

struct LineSlot {
    float y;
    std::uint32_t color;
};

/// The middle one is taken first, then the one above it.
constexpr std::array<LineSlot, MessageResolver::maxLines> LINE_SLOTS{
    {{70, 0xF7B14D}, {245, 0x38D8FF}, {-105, 0x0CE975}}};

constexpr Vec2 LINE_SIZE{1000, 140};
constexpr float LINE_Z = -0.1f;
constexpr float LINE_SLIDE_TIME = 0.25f;
/// A line follows the one before it closely, unless that has been there for a while.
constexpr float FOLLOWING_GAP = 0.2f;
constexpr float A_WHILE = 1;
constexpr float LONE_DELAY = 0.5f;

}  // namespace

void LineMessageBase::Declare(Settings& settings) {
    settings.Require("background", background);
}

void MessageBase::OnGamePlayFinished() {
    if (NeedShow()) resolver->ShowNewLine(*this);
}

MessageAds::MessageAds() : MessageBase(AssetNames::LINE_REWARDED_VIDEO) {}

bool MessageAds::NeedShow() const {
    return AdsManger::Instance().CanShowRewardedVideoAds();
}

MessageResolver::MessageResolver() {
    messages_.push_back(std::make_unique<MessageAds>());
}

void MessageResolver::ResolveMessages() {
    // A separate pass, because OnGamePlayFinished goes through the message's resolver.
    for (const auto& message : messages_) message->resolver = this;
    for (const auto& message : messages_) message->OnGamePlayFinished();
}

float MessageResolver::BookShowTime() {
    const float since = liveTime - lastShowLineTime_;
    // lastShowLineTime_ may lie ahead, which makes `since` negative. At liveTime 0 the initial 0.7
    // gives a delay of 0.2 + 0.7 = 0.9; a second line booked at the same moment gets 1.1.
    const float delay = since > A_WHILE ? LONE_DELAY : FOLLOWING_GAP - since;
    lastShowLineTime_ = liveTime + delay;
    return delay;
}

Ref<LineMessageBase> MessageResolver::ShowNewLine(MessageBase& message) {
    const auto vacant = std::ranges::find_if(showedMessages_, [](const auto& shown) { return !shown; });
    if (vacant == showedMessages_.end() || std::ranges::count(showedMessages_, Ref(message)) > 0) return {};
    const Ref<GameObject> object = Utils::CreateResource(message.assetName);
    // A missing template or component ends the call before a slot or a show time is taken.
    const Ref<LineMessageBase> line = object ? object->GetComponent<LineMessageBase>() : nullptr;
    if (!line) return {};

    *vacant = message;
    message.line = line;
    line->message = message;
    line->resolver = this;
    object->SetParent(parentTransform);

    // The slot's index picks both height and colour, so the first message gets y 70.
    const LineSlot& slot = LINE_SLOTS[vacant - showedMessages_.begin()];
    line->background->color = Utils::ToRgbColor(slot.color);
    line->background->Object().SetLocalScale(LINE_SIZE / line->background->UnscaledSize());

    const float delay = BookShowTime();
    object->SetLocalPosition(Vec3(-LINE_SIZE.x, slot.y, LINE_Z));
    // Starts flat and one line's width to the left; the two tweens share a delay so that it opens
    // while it slides.
    object->SetLocalScale({1, 0});
    Tween::LocalMoveX(*object, 0, LINE_SLIDE_TIME).SetDelay(delay);
    Tween::ScaleY(*object, 1, LINE_SLIDE_TIME).SetDelay(delay);

    ZoStateManager::RunAllShowTweens(*object);
    ZoStateManager::CollectAllGuiObjects(*object, *parentTransform->GetComponentInParent<ZoGameState>());
    // Last, so that Init finds the message, the resolver and the background in place.
    line->Init();
    return line;
}

}  // namespace varnock
