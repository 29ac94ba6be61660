/*
 * Serves connections with the caller's thread for network input and output and a pool of workers
 * for the routes. The constructor binds and listens; Serve then starts the Accept coroutine, which
 * registers each connection and starts it on its own executor. A stop signal closes the acceptor
 * and asks the registered connections to stop. Serve returns once the io_context has no work left
 * and the workers are joined.
 */
#include "server/listener.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/connection.h"

namespace varnock::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

/// Routes wait on the disk, and a submit on the leaderboard's lock, so there are threads to spare for the
/// other routes meanwhile. Reading and writing need only the one thread that serves.
constexpr unsigned MIN_WORKERS = 8;
/// Before the next try when no connection can be taken, for instance for want of file descriptors.
constexpr auto ACCEPT_RETRY = std::chrono::milliseconds(100);

/// The open connections, so that stopping reaches them all.
class Connections {
public:
    // Sweeping out the expired pointers here keeps the list from growing with each connection ever
    // taken. One that is added after StopAll has run is told to stop at once, as no later pass
    // would reach it.
    void Add(const std::shared_ptr<Connection>& connection) {
        const std::scoped_lock lock(mutex_);
        std::erase_if(open_, [](const std::weak_ptr<Connection>& open) { return open.expired(); });
        open_.push_back(connection);
        if (stopping_) StopLater(connection);
    }

    // The flag and the pass share one hold of the lock, so a connection is either in the list by
    // now or finds the flag set in Add.
    void StopAll() {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        for (const std::weak_ptr<Connection>& open : open_) {
            if (const auto connection = open.lock()) StopLater(connection);
        }
    }

private:
    // Posting runs Stop on the connection's own executor, and not while mutex_ is held. The weak
    // pointer lets a connection that ends first go without waiting for this.
    static void StopLater(const std::shared_ptr<Connection>& connection) {
        asio::post(connection->Executor(), [weak = std::weak_ptr(connection)] {
            if (const auto alive = weak.lock()) alive->Stop();
        });
    }

    std::mutex mutex_;
    bool stopping_ = false;
    std::vector<std::weak_ptr<Connection>> open_;
};

asio::awaitable<void> Accept(tcp::acceptor& acceptor, const Routes& routes, Connection::Workers workers,
                             Connections& connections) {
    asio::steady_timer pause(acceptor.get_executor());
    while (acceptor.is_open()) {
        auto [error, socket] = co_await acceptor.async_accept(asio::make_strand(acceptor.get_executor()),
                                                              asio::as_tuple(asio::use_awaitable));
        // Closing the acceptor ends a pending accept with operation_aborted. The second test
        // covers an accept that had already completed when the close ran; its socket closes as it
        // goes out of scope.
        if (error == asio::error::operation_aborted || !acceptor.is_open()) break;
        if (error) {
            std::cerr << "varnock-server: cannot take a connection: " << error.message() << '\n';
            // An accept that fails at once would otherwise make this loop spin. A stop does not
            // cut the pause short, but the loop's condition sees the closed acceptor at most about
            // 100 ms later.
            pause.expires_after(ACCEPT_RETRY);
            co_await pause.async_wait(asio::as_tuple(asio::use_awaitable));
            continue;
        }
        const auto connection = std::make_shared<Connection>(std::move(socket), routes, workers);
        connections.Add(connection);
        asio::co_spawn(connection->Executor(), Connection::Run(connection), asio::detached);
    }
}

/// Under nohup, a hangup is meant to pass the server by.
bool HangupIgnored() {
    struct sigaction current {};
    // With no new action given, sigaction only reads the present one. This must be asked before
    // SIGHUP joins a signal set, which installs a handler of its own.
    return sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

std::string Bracketed(const std::string& host) {
    return host.find(':') == std::string::npos ? host : "[" + host + "]";
}

}  // namespace

Listener::Listener(const std::string& host, int port) : host_(host), acceptor_(asio::make_strand(io_)) {
    const std::string where = Bracketed(host) + ":" + std::to_string(port);
    boost::system::error_code error;
    const auto found = tcp::resolver(io_).resolve(host, std::to_string(port), tcp::resolver::passive, error);
    if (error) throw std::runtime_error("cannot listen on " + where + ": " + error.message());
    const tcp::endpoint endpoint = *found.begin();
    // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
    if (acceptor_.open(endpoint.protocol(), error) ||
        acceptor_.set_option(tcp::acceptor::reuse_address(true), error) || acceptor_.bind(endpoint, error) ||
        acceptor_.listen(asio::socket_base::max_listen_connections, error)) {
        throw std::runtime_error("cannot listen on " + where + ": " + error.message());
    }
}

std::string Listener::Url() const {
    // The port is read back from the socket, so that port 0 shows the one that the system chose.
    return "http://" + Bracketed(host_) + ":" + std::to_string(acceptor_.local_endpoint().port());
}

void Listener::Serve(const Routes& routes) {
    Connections connections;
    asio::signal_set stops(io_, SIGTERM, SIGINT);
    if (!HangupIgnored()) stops.add(SIGHUP);
    stops.async_wait([&](const boost::system::error_code& error, int) {
        if (error) return;
        // The close goes through the acceptor's strand, so that it cannot run beside a step of
        // Accept.
        asio::post(acceptor_.get_executor(), [&] { acceptor_.close(); });
        connections.StopAll();
    });
    // hardware_concurrency may return 0 when it cannot tell; the minimum covers that too. Four
    // cores give 8 workers, sixteen give 16.
    asio::thread_pool workers(std::max(MIN_WORKERS, std::thread::hardware_concurrency()));
    asio::co_spawn(acceptor_.get_executor(), Accept(acceptor_, routes, workers.get_executor(), connections),
                   asio::detached);
    io_.run();
    workers.join();
}

}  // namespace varnock::server
