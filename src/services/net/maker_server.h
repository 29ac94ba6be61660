#pragma once

#include <string>
#include <string_view>

/// The maker's server, whose address is the setting `server`.
namespace varnock::Mavo::MakerServer {

inline constexpr char AD_CONFIG[] = "/API/adConfig";
inline constexpr char APP_LIST[] = "/API/adAppList";
inline constexpr char LEADERBOARD[] = "/API/app/leaderboard";

/// Without one, nobody may send a request.
bool IsSet();
std::string Url(std::string_view path);

}  // namespace varnock::Mavo::MakerServer
