#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace varnock::platform {
class HttpRequest;
}

namespace varnock::Mavo {

/// Fetches one address into one file of a folder. A download goes on when its item is dropped.
class DownloadItem {
public:
    /// Gets nothing on failure.
    using BytesCallback = std::function<void(const std::optional<std::string>&)>;

    /// The file is named after the address. In the data folder that is always an image's name, so that no
    /// address can replace one of the game's own files.
    DownloadItem(const std::string& url, const std::filesystem::path& path);
    DownloadItem(std::string url, const std::filesystem::path& path, const std::string& fileNameWithExt);
    virtual ~DownloadItem() = default;

    const std::filesystem::path& SaveFilePath() const { return m_saveFilePath; }

    /// The callback runs once, when the download has ended in any way.
    virtual void StartDownload(BytesCallback callback) = 0;
    void StartDownload(std::function<void()> callback);
    virtual bool isStartDownload() const = 0;
    /// From 0 to 1.
    virtual float GetProcess() const = 0;
    virtual std::int64_t GetCurrentLength() const = 0;
    virtual std::int64_t GetLength() const = 0;
    /// A download that is still running ends as a failure.
    virtual void Destroy() = 0;

protected:
    std::string m_srcUrl;
    std::filesystem::path m_saveFilePath;
};

/// One GET. An error status is a failure like any other: no file and no bytes.
class WebRequestDownloadItem : public DownloadItem {
public:
    using DownloadItem::DownloadItem;
    using DownloadItem::StartDownload;

    /// A longer reply fails like a lost connection. Set before the download starts.
    void SetMaxLength(std::size_t bytes) { m_maxLength = bytes; }

    void StartDownload(BytesCallback callback) override;
    bool isStartDownload() const override;
    float GetProcess() const override;
    std::int64_t GetCurrentLength() const override;
    /// This kind does not know the total.
    std::int64_t GetLength() const override { return 0; }
    void Destroy() override;

private:
    std::shared_ptr<platform::HttpRequest> m_webRequest;
    /// None for the cap on any downloaded file.
    std::optional<std::size_t> m_maxLength;
};

/// A developer's aid that logs the data folder and the progress of `m_item`.
class DownloadDemo : public Component {
public:
    std::unique_ptr<DownloadItem> m_item;

    void DownloadFinish();

private:
    void Start() override;
    void Update() override;
};

}  // namespace varnock::Mavo
