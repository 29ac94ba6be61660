#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>

#include <memory>
#include <optional>

#include "server/routes.h"

namespace varnock::server {

/// One client's connection. It reads requests one after another, also when they come pipelined in one write,
/// and answers each in order before it reads the next. Its reading and writing run on its socket's strand,
/// its routes on the workers' pool.
class Connection {
public:
    using Workers = boost::asio::thread_pool::executor_type;

    Connection(boost::asio::ip::tcp::socket socket, const Routes& routes, Workers workers);

    /// Serves until the client leaves, breaks a limit, or the server stops; holds the connection meanwhile.
    static boost::asio::awaitable<void> Run(std::shared_ptr<Connection> connection);
    /// Ends the connection once the requests that have arrived are answered; an idle one ends now. Call it
    /// on `Executor`.
    void Stop();
    boost::asio::any_io_executor Executor() { return stream_.get_executor(); }

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    /// Reads, checks and answers one request; false when the connection is to end.
    boost::asio::awaitable<bool> AnswerOne();
    /// Answers a request that is not to be read any further, and ends the connection.
    boost::asio::awaitable<bool> Refuse(boost::beast::http::status status);
    boost::asio::awaitable<bool> Send(Response response);
    boost::asio::awaitable<void> Close();
    /// Whether any part of a request has come that is not answered yet.
    bool HasArrived();

    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    /// Only while a request is being read.
    std::optional<Parser> parser_;
    const Routes& routes_;
    Workers workers_;
    bool stopping_ = false;
    bool waitingForRequest_ = false;
    /// After a refusal the client may still be sending; closing on unread bytes would reset the connection
    /// and could destroy the answer before the client reads it.
    bool drainBeforeClosing_ = false;
};

}  // namespace varnock::server
