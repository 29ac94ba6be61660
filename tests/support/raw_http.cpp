/*
 * Exchanges raw HTTP bytes over a blocking loopback socket. What arrives gathers in received_, and
 * an answer is cut from its front once its header and body are whole, so answers that come in
 * pieces or run together come out one at a time, in order. Receive alternates between parsing that
 * buffer and waiting for more, under one deadline for the whole call.
 */
#include "tests/support/raw_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>

namespace varnock {
namespace {

constexpr std::size_t READ_CHUNK = 1 << 16;
constexpr std::string_view HEADER_END = "\r\n\r\n";

std::string Lower(std::string text) {
    // Taken as unsigned char because std::tolower is undefined for negative values, which a plain
    // char above 127 can be.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

int MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A deadline already past gives 0, so poll just looks; a negative timeout would make it wait
    // for ever.
    return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

}  // namespace

RawConnection::RawConnection(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ < 0 || connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
}

RawConnection::~RawConnection() {
    close(socket_);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // May take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
        // connection into an error instead of a SIGPIPE that would end the test process.
        const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void RawConnection::CloseWriting() {
    shutdown(socket_, SHUT_WR);
}

bool RawConnection::ReadMore(std::chrono::steady_clock::time_point deadline) {
    pollfd ready{.fd = socket_, .events = POLLIN};
    // One descriptor is polled, so 1 means readable, 0 a timeout and -1 an error. The end of the
    // stream also counts as readable, and recv then returns 0.
    if (poll(&ready, 1, MillisecondsUntil(deadline)) != 1) return false;
    char buffer[READ_CHUNK];
    const ssize_t got = recv(socket_, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    received_.append(buffer, static_cast<std::size_t>(got));
    return true;
}

// Leaves received_ untouched until the answer is whole, so each call after a further read parses
// again from the start.
std::optional<RawResponse> RawConnection::TakeResponse() {
    const std::size_t headerEnd = received_.find(HEADER_END);
    if (headerEnd == std::string::npos) return std::nullopt;
    RawResponse response;
    const std::string head = received_.substr(0, headerEnd);
    // In "HTTP/1.1 200 OK" the first space is at 8, so the three characters from 9 give 200.
    response.status = std::stoi(head.substr(head.find(' ') + 1, 3));
    // `line` stands on the line break before a field, hence the steps of 2. The head excludes its
    // closing break, so the last field runs to the end of the string.
    for (std::size_t line = head.find("\r\n"); line != std::string::npos;) {
        const std::size_t next = head.find("\r\n", line + 2);
        const std::string field = head.substr(line + 2, next == std::string::npos ? next : next - line - 2);
        const std::size_t colon = field.find(':');
        if (colon != std::string::npos)
            response.headers[Lower(field.substr(0, colon))] =
                field.substr(field.find_first_not_of(' ', colon + 1));
        line = next;
    }
    const auto length = response.headers.find("content-length");
    // Without a Content-Length the body counts as empty, and bytes after the header stay for the
    // next answer.
    const std::size_t bodyBytes = length == response.headers.end() ? 0 : std::stoul(length->second);
    const std::size_t bodyStart = headerEnd + HEADER_END.size();
    if (received_.size() < bodyStart + bodyBytes) return std::nullopt;
    response.body = received_.substr(bodyStart, bodyBytes);
    received_.erase(0, bodyStart + bodyBytes);
    return response;
}

std::optional<RawResponse> RawConnection::Receive(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The buffer comes first: an answer that arrived along with the previous one is returned
        // without touching the socket.
        if (auto response = TakeResponse()) return response;
        if (!ReadMore(deadline)) return std::nullopt;
    }
}

bool RawConnection::EndsWithoutMore(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd ready{.fd = socket_, .events = POLLIN};
    // Bytes left over from earlier reads already count as more.
    if (!received_.empty() || poll(&ready, 1, MillisecondsUntil(deadline)) != 1) return false;
    char letter;
    return recv(socket_, &letter, 1, 0) <= 0;
}

bool RawConnection::HasInput() {
    pollfd ready{.fd = socket_, .events = POLLIN};
    return !received_.empty() || poll(&ready, 1, 0) == 1;
}

int PortOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

std::string SubmitRequest(const std::string& id, int level) {
    // The length is taken from the finished form: id "7" and level 3 give
    // "UserId=7&Level=3&Name=N7&AppPackage=game", 40 bytes. The id goes in as it is, without
    // percent-encoding.
    const std::string form =
        "UserId=" + id + "&Level=" + std::to_string(level) + "&Name=N" + id + "&AppPackage=game";
    return "POST /API/app/leaderboard HTTP/1.1\r\nHost: varnock\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(form.size()) + "\r\n\r\n" + form;
}

}  // namespace varnock
