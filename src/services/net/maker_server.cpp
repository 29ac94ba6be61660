/*
 * Joins paths to the configured server address, whose trailing slashes are dropped.
 */
#include "services/net/maker_server.h"

#include "platform/device.h"

namespace varnock::Mavo::MakerServer {

bool IsSet() {
    return !Url("").empty();
}

std::string Url(std::string_view path) {
    std::string base = platform::Device::Config().GetString("server");
    // A base of slashes alone becomes empty, since npos + 1 is 0.
    base.erase(base.find_last_not_of('/') + 1);
    return base.append(path);
}

}  // namespace varnock::Mavo::MakerServer
