#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace varnock {

struct RawResponse {
    int status = 0;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;

    /// Empty when it is missing; the name in lower case.
    std::string Header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? "" : found->second;
    }
};

/// A loopback TCP connection that sends exactly the bytes a test gives it, for faults that an HTTP client
/// library would never produce, and reads answers one by one as they come.
class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// False once the server has closed or reset the connection.
    bool Send(std::string_view bytes);
    /// Half-closes: the server reads the end of the request stream, and may still answer.
    void CloseWriting();
    /// The next whole answer, or none when the connection ends or the time passes first.
    std::optional<RawResponse> Receive(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    /// Whether the server ends the connection within the time without sending anything more.
    bool EndsWithoutMore(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    /// Whether an answer has begun to arrive, without waiting.
    bool HasInput();

private:
    /// Appends what arrives within the time; false at the end of the connection or on timeout.
    bool ReadMore(std::chrono::steady_clock::time_point deadline);
    std::optional<RawResponse> TakeResponse();

    int socket_ = -1;
    std::string received_;
};

/// The port of a URL such as http://127.0.0.1:PORT.
int PortOf(const std::string& url);

/// A form-encoded POST of one leaderboard submit; the player's name is "N" and the id.
std::string SubmitRequest(const std::string& id, int level);

}  // namespace varnock
