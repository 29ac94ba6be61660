/*
 * Carries out one HTTP exchange through libcurl's multi interface, a step at a time. The
 * constructor sets up a `Transfer` or fails at once; each `Poll` then lets libcurl work, which
 * calls `Receive` to gather the reply in `body_`. The exchange is over as soon as `transfer_` is
 * gone, so whatever is needed from its handles must be read before the reset.
 */
#include "platform/net/http.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/device.h"
#include "platform/net/curl_library.h"

namespace varnock::platform {
namespace {

constexpr char PROTOCOLS[] = "http,https";
constexpr char TOO_LONG[] = "The reply is too long";
constexpr long MAX_REDIRECTS = 5;
/// Spreads a long reply over several frames.
constexpr std::size_t MAX_BYTES_PER_POLL = 64 << 10;
constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

}  // namespace

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (UNRESERVED.find(letter) != std::string_view::npos) {
            escaped += letter;
        } else {
            // Works byte by byte: a space becomes "%20" and a UTF-8 "é" becomes "%C3%A9". "/"
            // turns into "%2F", so this suits parts of a URL, not a whole one.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return escaped;
}

std::string EncodeForm(const FormFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        // Each pair adds at least its "=", so the form is empty only before the first one.
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return form;
}

bool IsNetworkReachable() {
    return Device::Config().GetBool("network");
}

struct HttpRequest::Transfer {
    explicit Transfer(const CurlLibrary& library) : curl(library) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Must stay ahead of the handles, whose initializers call through it.
    const CurlLibrary& curl;
    CURLM* const multi = curl.multi_init();
    CURL* const easy = curl.easy_init();
    std::size_t pauseAtSize = 0;
    bool paused = false;

    ~Transfer() {
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
        curl.multi_cleanup(multi);
    }

    // libcurl reads the value as a C variadic argument, so its type must be exactly what the
    // option expects; hence `1L` and the casts at the calls.
    template <class Value>
    bool Set(CURLoption option, Value value) {
        return curl.easy_setopt(easy, option, value) == CURLE_OK;
    }
};

HttpRequest::HttpRequest(HttpOptions options) : options_(std::move(options)) {
    if (!IsNetworkReachable()) {
        Fail("There is no network");
    } else if (!Start()) {
        Fail("The request cannot be made");
    }
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Start() {
    const CurlLibrary* const curl = CurlLibrary::Get();
    if (!curl) return false;

    transfer_ = std::make_unique<Transfer>(*curl);
    Transfer& transfer = *transfer_;
    // libcurl keeps the pointer without copying, so `options_.body` must not change during the
    // exchange. With the size given, the body may contain zero bytes.
    if (options_.method != HttpOptions::Method::Get) {
        transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.body.size()));
        transfer.Set(CURLOPT_POSTFIELDS, options_.body.data());
    }
    if (options_.method == HttpOptions::Method::Put) {
        static char binary[] = "Content-Type: application/octet-stream";
        static curl_slist headers{binary, nullptr};
        transfer.Set(CURLOPT_CUSTOMREQUEST, "PUT");
        transfer.Set(CURLOPT_HTTPHEADER, &headers);
    }
    transfer.Set(CURLOPT_FOLLOWLOCATION, 1L);
    // Without this, libcurl would repeat a POST as a GET after a 301 or 302.
    transfer.Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
    transfer.Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    transfer.Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a request waits for a name lookup that hangs.
    transfer.Set(CURLOPT_QUICK_EXIT, 1L);
    transfer.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    transfer.Set(CURLOPT_WRITEFUNCTION, &Receive);
    transfer.Set(CURLOPT_WRITEDATA, this);
    // Only these decide whether the request starts. Both protocol limits are among them, so a
    // libcurl that does not know the options makes the request fail instead of running without
    // limits.
    return transfer.Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS) &&
           transfer.Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS) &&
           transfer.Set(CURLOPT_URL, options_.url.c_str()) &&
           curl->multi_add_handle(transfer.multi, transfer.easy) == CURLM_OK;
}

std::size_t HttpRequest::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    HttpRequest& request = *static_cast<HttpRequest*>(self);
    request.transfer_->paused = request.body_.size() >= request.transfer_->pauseAtSize;
    // libcurl keeps the refused bytes and offers them again after the pause. With a mark of 65536
    // and 60000 bytes held, a piece of 16384 is still taken whole, and the next one pauses.
    if (request.transfer_->paused) return CURL_WRITEFUNC_PAUSE;
    if (request.body_.size() + count > request.options_.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
    request.body_.append(bytes, count);
    return count;
}

bool HttpRequest::Poll() {
    if (IsDone()) return true;
    // Set before resuming, because `easy_pause` may call `Receive` right away, which may also set
    // `paused` again.
    transfer_->pauseAtSize = body_.size() + MAX_BYTES_PER_POLL;
    // Resuming hands over what was held back, which may be what exceeds the cap.
    if (std::exchange(transfer_->paused, false) &&
        transfer_->curl.easy_pause(transfer_->easy, CURLPAUSE_CONT) != CURLE_OK) {
        Fail(TOO_LONG);
        return true;
    }
    const CurlLibrary& curl = transfer_->curl;
    int count = 0;
    if (const CURLMcode fault = curl.multi_perform(transfer_->multi, &count); fault != CURLM_OK) {
        Fail(curl.multi_strerror(fault));
    } else if (const CURLMsg* ending = curl.multi_info_read(transfer_->multi, &count)) {
        // Copied because the message does not outlive the handles.
        const CURLcode result = ending->data.result;
        long status = 0;
        curl.easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
        status_ = static_cast<int>(status);
        transfer_.reset();
        if (result != CURLE_OK) Fail(result == CURLE_WRITE_ERROR ? TOO_LONG : curl.easy_strerror(result));
    }
    return IsDone();
}

void HttpRequest::Fail(std::string cause) {
    transfer_.reset();
    body_.clear();
    // The cause must not be empty, since `IsNetworkError` goes by this text alone.
    networkError_ = std::move(cause);
}

std::string HttpRequest::Error() const {
    return IsHttpError() ? fmt::format("HTTP status {}", status_) : networkError_;
}

float HttpRequest::Progress() const {
    if (IsDone()) return IsNetworkError() ? 0 : 1;
    curl_off_t length = 0;
    transfer_->curl.easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl gives -1 for an unknown length, which counts as no progress.
    return length > 0 ? std::min(1.0f, static_cast<float>(body_.size()) / static_cast<float>(length)) : 0;
}

}  // namespace varnock::platform
