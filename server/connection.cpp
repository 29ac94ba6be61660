#include "server/connection.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>

namespace varnock::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

constexpr auto AWAIT = asio::as_tuple(asio::use_awaitable);

/// A proxy or a cookie can make a header block of a few KiB; nothing honest comes near this.
constexpr std::uint32_t MAX_HEADER_BYTES = 64 << 10;
/// The game's forms are a few hundred bytes.
constexpr std::uint64_t MAX_BODY_BYTES = 4096;
constexpr std::size_t MAX_TARGET_BYTES = 8192;
/// For the next request to come whole, whether the connection was idle or not.
constexpr auto REQUEST_TIME = std::chrono::seconds(5);
constexpr auto WRITE_TIME = std::chrono::seconds(5);
/// For the rest of a request that had begun when the server was told to stop.
constexpr auto DRAIN_TIME = std::chrono::seconds(2);
/// For a refused client to stop sending before the connection closes.
constexpr auto LINGER_TIME = std::chrono::seconds(1);
constexpr std::size_t LINGER_CHUNK = 16 << 10;

/// A body would be read as a request of its own by anything that forgot it, so such a request is refused.
bool TakesBody(http::verb method) {
    return method == http::verb::post || method == http::verb::put || method == http::verb::patch;
}

/// Why a request whose header has been read is not answered, if it is not.
std::optional<http::status> FaultOfHeader(const Request& request,
                                          const boost::optional<std::uint64_t>& length) {
    if (request.target().size() > MAX_TARGET_BYTES) return http::status::uri_too_long;
    // Unbounded or compressed bodies are not for this server.
    if (request.count(http::field::transfer_encoding) > 0 || request.count(http::field::content_encoding) > 0)
        return http::status::bad_request;
    if (!TakesBody(request.method()) && length.value_or(0) > 0) return http::status::bad_request;
    if (request.method() != http::verb::get && !length) return http::status::bad_request;
    return std::nullopt;
}

/// The answer to a request that could not be read, or none for a connection that simply ended.
std::optional<http::status> FaultOfReading(const beast::error_code& error) {
    if (error == http::error::header_limit) return http::status::request_header_fields_too_large;
    if (error == http::error::body_limit) return http::status::payload_too_large;
    if (error == http::error::end_of_stream || error == http::error::partial_message) return std::nullopt;
    if (error.category() == beast::error_code(http::error::bad_target).category())
        return http::status::bad_request;
    return std::nullopt;
}

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, const Routes& routes, Workers workers)
    : stream_(std::move(socket)), routes_(routes), workers_(std::move(workers)) {}

asio::awaitable<void> Connection::Run(std::shared_ptr<Connection> connection) {
    try {
        while (co_await connection->AnswerOne()) {
        }
        co_await connection->Close();
    } catch (const std::exception& failure) {
        std::cerr << "varnock-server: a connection failed: " << failure.what() << '\n';
    }
}

void Connection::Stop() {
    stopping_ = true;
    // Only the wait for a request that has not begun; an answer on its way is let finish.
    if (waitingForRequest_ && !HasArrived()) stream_.cancel();
}

bool Connection::HasArrived() {
    beast::error_code ignored;
    return buffer_.size() > 0 || (parser_ && parser_->got_some()) || stream_.socket().available(ignored) > 0;
}

asio::awaitable<bool> Connection::AnswerOne() {
    if (stopping_ && !HasArrived()) co_return false;
    parser_.emplace();
    parser_->header_limit(MAX_HEADER_BYTES);
    parser_->body_limit(MAX_BODY_BYTES);
    stream_.expires_after(stopping_ ? DRAIN_TIME : REQUEST_TIME);
    waitingForRequest_ = true;
    const auto [error, bytes] = co_await http::async_read_header(stream_, buffer_, *parser_, AWAIT);
    waitingForRequest_ = false;
    if (error) {
        const auto fault = FaultOfReading(error);
        if (!fault) co_return false;
        co_return co_await Refuse(*fault);
    }
    if (const auto fault = FaultOfHeader(parser_->get(), parser_->content_length()))
        co_return co_await Refuse(*fault);
    if (beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
        http::response<http::empty_body> goOn(http::status::continue_, parser_->get().version());
        if (const auto [error, bytes] = co_await http::async_write(stream_, goOn, AWAIT); error)
            co_return false;
    }
    if (!parser_->is_done()) {
        if (const auto [error, bytes] = co_await http::async_read(stream_, buffer_, *parser_, AWAIT); error) {
            const auto fault = FaultOfReading(error);
            if (!fault) co_return false;
            co_return co_await Refuse(*fault);
        }
    }
    const Request request = parser_->release();
    parser_.reset();
    // A route may wait on the disk; meanwhile the other connections go on reading and writing.
    Response response = co_await asio::co_spawn(
        workers_, [&]() -> asio::awaitable<Response> { co_return routes_.Answer(request); },
        asio::use_awaitable);
    const bool keepOpen = request.keep_alive() && (!stopping_ || HasArrived());
    response.keep_alive(keepOpen);
    const bool sent = co_await Send(std::move(response));
    if (!sent) co_return false;
    co_return keepOpen;
}

asio::awaitable<bool> Connection::Refuse(http::status status) {
    Response response = Bare(status);
    response.keep_alive(false);
    drainBeforeClosing_ = true;
    co_await Send(std::move(response));
    co_return false;
}

asio::awaitable<bool> Connection::Send(Response response) {
    stream_.expires_after(WRITE_TIME);
    const auto [error, bytes] = co_await http::async_write(stream_, response, AWAIT);
    co_return !error;
}

asio::awaitable<void> Connection::Close() {
    beast::error_code ignored;
    stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    if (drainBeforeClosing_) {
        stream_.expires_after(LINGER_TIME);
        std::array<char, LINGER_CHUNK> sink;
        for (;;) {
            const auto [error, bytes] = co_await stream_.async_read_some(asio::buffer(sink), AWAIT);
            if (error) break;
        }
    }
    stream_.close();
}

}  // namespace varnock::server
