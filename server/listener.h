#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <string>

namespace varnock::server {

class Routes;

/// The listening socket and the threads that serve its connections.
class Listener {
public:
    /// Listens already, so that a port in use is known before anything is made; throws with the reason.
    Listener(const std::string& host, int port);

    /// Where clients reach it, such as http://[::1]:8080.
    std::string Url() const;
    /// Serves until SIGTERM or SIGINT, or SIGHUP unless that was ignored when the server started. It then
    /// takes no more connections, answers the requests that have arrived, and returns.
    void Serve(const Routes& routes);

private:
    std::string host_;
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
};

}  // namespace varnock::server
