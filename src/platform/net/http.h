#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnock::platform {

/// Names and values, in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
/// "a=1&b=2", for a query or a form's body.
std::string EncodeForm(const FormFields& fields);

/// The setting `network`. While it is off, every request fails without a connection.
bool IsNetworkReachable();

struct HttpOptions {
    enum class Method { Get, PostForm, Put };

    std::string url;
    Method method = Method::Get;
    std::string body;
    /// For the whole exchange, in real time.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    /// A longer reply is a network error.
    std::size_t maxReplyBytes = 1 << 20;
};

/// One exchange over http or https, with certificates verified. It never blocks: it only makes progress while
/// `Poll` is called. Destroying it abandons the exchange.
class HttpRequest {
public:
    explicit HttpRequest(HttpOptions options);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// Does what can be done without waiting, and answers `IsDone`.
    bool Poll();
    /// Ends it as a network error and drops what has arrived.
    void Fail(std::string cause);

    const std::string& Url() const { return options_.url; }
    bool IsDone() const { return !transfer_; }
    /// No whole reply came.
    bool IsNetworkError() const { return !networkError_.empty(); }
    bool IsHttpError() const { return IsDone() && !IsNetworkError() && status_ / 100 != 2; }
    bool Succeeded() const { return IsDone() && !IsNetworkError() && !IsHttpError(); }
    /// Empty unless it failed.
    std::string Error() const;
    int Status() const { return status_; }
    /// What has arrived so far; empty after a network error.
    const std::string& Body() const { return body_; }
    /// From 0 to 1. Stays 0 until the end when the server gives no length.
    float Progress() const;

private:
    struct Transfer;

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);
    bool Start();

    HttpOptions options_;
    std::unique_ptr<Transfer> transfer_;
    std::string body_;
    std::string networkError_;
    int status_ = 0;
};

}  // namespace varnock::platform
