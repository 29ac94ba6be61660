#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/singleton.h"
#include "engine/draw/bitmap.h"
#include "platform/net/http.h"

namespace varnock::Mavo {

/// The cap on a downloaded picture, sound or file.
inline constexpr std::size_t MAX_FILE_BYTES = 16 << 20;

/// Sends a request and calls back in a later frame, whatever the outcome and whatever became of the scene.
std::shared_ptr<platform::HttpRequest> SendRequest(platform::HttpOptions options,
                                                   std::function<void(platform::HttpRequest&)> done);

/// Resource paths and their texts. On the wire it is one JSON object.
using AssetBundle = std::map<std::string, std::string>;

/// The game's HTTP verbs. Each sends one request and calls back on the main thread in a later frame, even
/// after a change of scene, so callbacks capture `Ref`s. Any callback may be empty.
class C_WebRequest : public Singleton<C_WebRequest> {
public:
    using RequestCallback = std::function<void(const platform::HttpRequest&)>;

    std::chrono::milliseconds timeout = platform::HttpOptions().timeout;

    // These leave it to the callback to judge the outcome.
    void Get(std::string url, RequestCallback actionResult);
    /// Only a good reply reaches the file.
    void DownloadFile(std::string url, std::filesystem::path downloadFilePathAndName,
                      RequestCallback actionResult);
    void Post(std::string serverURL, const platform::FormFields& psm, RequestCallback actionResult);

    // These call back with nothing when the request fails or the reply does not decode.
    void GetTexture(std::string url, std::function<void(const std::optional<Bitmap>&)> actionResult);
    void GetAssetBundle(std::string url, std::function<void(const std::optional<AssetBundle>&)> actionResult);

    /// Does not call back on failure. The sound is kept in the data folder, and its header tells its format.
    void GetAudioClip(std::string url, std::function<void(AudioClip)> actionResult);
    /// Posts a form. The reply's text goes to `actionResult`; a failure is logged and goes to `onFail`.
    void PostJson(std::string serverURL, const platform::FormFields& psm,
                  std::function<void(const std::string&)> actionResult, std::function<void()> onFail);
    void UploadByPut(std::string url, std::string contentBytes, std::function<void(bool)> actionResult);

private:
    void GetFile(std::string url, std::function<void(platform::HttpRequest&)> done);
};

}  // namespace varnock::Mavo
