#pragma once

namespace varnock::Mavo {

/// Registers the components of ads, promotion, the leaderboard and the popups, and lets the device's share
/// sheet and online-games service show theirs.
void RegisterOnlineComponents();

}  // namespace varnock::Mavo
