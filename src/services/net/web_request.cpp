/*
 * Sends HTTP requests, drives each to its end with a routine on UICoroutine and hands the finished
 * request to a callback. The verbs of C_WebRequest differ in the options they pass to SendRequest
 * and in what they make of the result: a picture, a bundle, a sound, a file or plain text. Those
 * that fetch files go through GetFile, which caps the reply at MAX_FILE_BYTES.
 */
#include "services/net/web_request.h"

#include "engine/core/log.h"
#include "platform/codecs/json.h"
#include "platform/device.h"
#include "services/net/file_tool.h"
#include "services/tasks/defer.h"

namespace varnock::Mavo {
namespace {

using platform::HttpOptions;
using platform::HttpRequest;

// Polls once right away and then once a frame until the request is done. The loop waits before it
// tests, so even a request that ends at the first Poll calls back in a later frame, when the
// caller already has the pointer from SendRequest.
Routine Exchange(std::shared_ptr<HttpRequest> request, std::function<void(HttpRequest&)> done) {
    request->Poll();
    do {
        co_await Wait::NextFrame();
    } while (!request->Poll());
    if (done) done(*request);
}

std::optional<Bitmap> DecodePicture(const std::string& bytes) {
    return Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

std::optional<AssetBundle> DecodeBundle(const std::string& bytes) {
    // Text that does not parse and JSON that does not fit the map both throw, and both count as no
    // bundle.
    try {
        return platform::ParseJson(bytes).get<AssetBundle>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<HttpRequest> SendRequest(HttpOptions options, std::function<void(HttpRequest&)> done) {
    auto request = std::make_shared<HttpRequest>(std::move(options));
    // The routine gets its own share of the request, so a caller may drop the returned pointer
    // without ending the exchange.
    UICoroutine::Instance().StartRoutine(Exchange(request, std::move(done)));
    return request;
}

void C_WebRequest::Get(std::string url, RequestCallback actionResult) {
    SendRequest({.url = std::move(url), .timeout = timeout}, std::move(actionResult));
}

void C_WebRequest::GetFile(std::string url, std::function<void(HttpRequest&)> done) {
    SendRequest({.url = std::move(url), .timeout = timeout, .maxReplyBytes = MAX_FILE_BYTES},
                std::move(done));
}

void C_WebRequest::DownloadFile(std::string url, std::filesystem::path file, RequestCallback actionResult) {
    GetFile(std::move(url), [=](HttpRequest& request) {
        // A failed write is turned into a failed request, so the callback need only ask Succeeded
        // to learn whether the file was written.
        if (request.Succeeded() && !FileTool::CreatFile(file, request.Body()))
            request.Fail("The file cannot be written");
        if (actionResult) actionResult(request);
    });
}

void C_WebRequest::GetTexture(std::string url,
                              std::function<void(const std::optional<Bitmap>&)> actionResult) {
    GetFile(std::move(url), [=](const HttpRequest& request) {
        if (actionResult) actionResult(request.Succeeded() ? DecodePicture(request.Body()) : std::nullopt);
    });
}

void C_WebRequest::GetAssetBundle(std::string url,
                                  std::function<void(const std::optional<AssetBundle>&)> actionResult) {
    GetFile(std::move(url), [=](const HttpRequest& request) {
        if (actionResult) actionResult(request.Succeeded() ? DecodeBundle(request.Body()) : std::nullopt);
    });
}

void C_WebRequest::GetAudioClip(std::string url, std::function<void(AudioClip)> actionResult) {
    GetFile(std::move(url), [=](const HttpRequest& request) {
        // The device is asked when the reply arrives, not when the request is sent, since frames
        // have passed in between. Without a callback the sound is not stored either.
        if (!actionResult || !request.Succeeded() || !platform::Device::IsOpen()) return;
        // The name is a hash of the content, so the same sound fetched from two addresses shares
        // one file.
        const auto file = platform::Device::DataFolder() / FileTool::SOUNDS_FOLDER /
                          std::to_string(std::hash<std::string>()(request.Body()));
        if (!FileTool::CreatFile(file, request.Body())) return;
        // A clip of no length counts as a failure and is not passed on.
        if (const AudioClip clip = AudioClip::FromFile(file); clip.Length() > 0) actionResult(clip);
    });
}

void C_WebRequest::Post(std::string serverURL, const platform::FormFields& psm,
                        RequestCallback actionResult) {
    // The options are given by position here: address, method, body, timeout. A change to their
    // order in HttpOptions affects this call and the one in UploadByPut.
    SendRequest({std::move(serverURL), HttpOptions::Method::PostForm, platform::EncodeForm(psm), timeout},
                std::move(actionResult));
}

void C_WebRequest::PostJson(std::string serverURL, const platform::FormFields& psm,
                            std::function<void(const std::string&)> actionResult,
                            std::function<void()> onFail) {
    Post(std::move(serverURL), psm, [=](const HttpRequest& request) {
        if (request.Succeeded()) {
            if (actionResult) actionResult(request.Body());
        } else {
            Log::Error("{}{}", request.Error(), request.Url());
            if (onFail) onFail();
        }
    });
}

void C_WebRequest::UploadByPut(std::string url, std::string contentBytes,
                               std::function<void(bool)> actionResult) {
    SendRequest({std::move(url), HttpOptions::Method::Put, std::move(contentBytes), timeout},
                [=](const HttpRequest& request) {
                    if (actionResult) actionResult(request.Succeeded());
                });
}

}  // namespace varnock::Mavo
