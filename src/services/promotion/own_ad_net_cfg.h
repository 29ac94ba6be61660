#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "platform/codecs/json_fwd.h"

namespace varnock::Mavo {

/// One of the maker's other apps.
struct OwnAdCfg {
    std::string appName;
    std::string iconURL;
    /// The tagline.
    std::string title;
    std::string showMore;
    std::string moreText;
    std::string packageName;
    std::string link;
    std::string bannerLink;
    std::string interLink;
    std::string gifLink;
    std::string videoLink;
};

void from_json(const Json& json, OwnAdCfg& entry);

/// The apps to promote, without this one and those that are installed: from the maker's server, else from its
/// last good reply. Without a server there are none.
class OwnAdNetCfg : public Singleton<OwnAdNetCfg> {
public:
    using List = std::vector<OwnAdCfg>;

    static constexpr char ownAdCfgFileName[] = "ownAdCfg";
    /// Every entry's image stays in memory, so a longer list is cut.
    static constexpr std::size_t MAX_ENTRIES = 16;

    /// `onFinish` runs when the list is settled, unless there is no server or it has answered "[]".
    void LoadAdCfg(std::function<void()> onFinish = {});
    /// Null while no list is held, which also starts a load.
    const List* GetOwnAdCfg();
    /// The list is the same for every version, so there is nothing to prepare.
    void InitCfg(std::string_view /*bundelVersionCode*/) {}

private:
    void Accept(const std::string& reply);
    void LoadForLoc();
    void DeleteOldGifFiles() const;
    void RemoveSeflCfg();

    std::optional<List> ownAdCfg_;
    bool isNetDataSetNull_ = false;
    bool isHadLoadLoc_ = false;
};

}  // namespace varnock::Mavo
