/*
 * Settles which file a download goes to, fetches the address through SendRequest and reports
 * progress from the request it keeps. The constructor fixes the path; StartDownload then makes the
 * folder and sends the request with a callback that owns copies of the path and of the caller's
 * function, so it never reaches back into the item. The progress methods read m_webRequest and
 * answer zero before a start.
 */
#include "services/net/download_item.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/device.h"
#include "services/net/file_tool.h"
#include "services/net/web_request.h"

namespace varnock::Mavo {
namespace {

constexpr std::chrono::seconds DOWNLOAD_TIMEOUT{30};
constexpr int FRAMES_BETWEEN_REPORTS = 20;

// The folders are compared as places on disk, not as text, so another spelling of the data folder
// is recognised too. If the comparison fails, the answer is false and the whole address is
// returned, which the constructor cuts to its last segment.
std::string NameIn(const std::filesystem::path& folder, const std::string& url) {
    std::error_code ignored;
    const bool isDataFolder = std::filesystem::equivalent(folder, platform::Device::DataFolder(), ignored);
    return isDataFolder ? FileTool::ImageFileNameOf(url) : url;
}

}  // namespace

DownloadItem::DownloadItem(const std::string& url, const std::filesystem::path& path)
    : DownloadItem(url, path, NameIn(path, url)) {}

DownloadItem::DownloadItem(std::string url, const std::filesystem::path& path,
                           const std::string& fileNameWithExt)
    : m_srcUrl(std::move(url)) {
    // Without a folder the file would land in the working directory; an empty path fails to be written.
    if (!path.empty()) m_saveFilePath = path / FileTool::FileNameOf(fileNameWithExt);
}

void DownloadItem::StartDownload(std::function<void()> callback) {
    StartDownload([callback = std::move(callback)](const std::optional<std::string>&) {
        if (callback) callback();
    });
}

void WebRequestDownloadItem::StartDownload(BytesCallback callback) {
    if (!m_srcUrl.empty()) FileTool::CreateDirectory(m_saveFilePath);
    const auto finish = [file = m_saveFilePath,
                         callback = std::move(callback)](platform::HttpRequest& request) {
        if (!request.Succeeded()) Log::Info("Download Error:{}", request.Error());
        // Bytes are handed on only if they were also written, so a caller that receives them can
        // count on the file.
        const bool saved = request.Succeeded() && FileTool::CreatFile(file, request.Body());
        if (callback) callback(saved ? std::optional(request.Body()) : std::nullopt);
    };
    m_webRequest = SendRequest(
        {.url = m_srcUrl, .timeout = DOWNLOAD_TIMEOUT, .maxReplyBytes = m_maxLength.value_or(MAX_FILE_BYTES)},
        finish);
}

bool WebRequestDownloadItem::isStartDownload() const {
    return m_webRequest && !m_webRequest->IsDone();
}

float WebRequestDownloadItem::GetProcess() const {
    return m_webRequest ? m_webRequest->Progress() : 0;
}

std::int64_t WebRequestDownloadItem::GetCurrentLength() const {
    return m_webRequest ? std::ssize(m_webRequest->Body()) : 0;
}

void WebRequestDownloadItem::Destroy() {
    // The routine behind SendRequest shares the request, so the callback can still run with
    // nothing after the pointer here is dropped.
    if (isStartDownload()) m_webRequest->Fail("The download was abandoned");
    m_webRequest.reset();
}

void DownloadDemo::Start() {
    Log::Info("{}", platform::Device::DataFolder().string());
}

void DownloadDemo::Update() {
    if (Time::Frame() % FRAMES_BETWEEN_REPORTS != 0 || !m_item || !m_item->isStartDownload()) return;
    Log::Info("下载进度------{}------已下载大小---{}", m_item->GetProcess(), m_item->GetCurrentLength());
}

void DownloadDemo::DownloadFinish() {
    Log::Info("DownloadFinish！！！");
}

}  // namespace varnock::Mavo
