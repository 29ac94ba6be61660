/*
 * Fills the leaderboard popup from the ranking that RankingData holds and from the local player
 * record, and runs the dialog that changes the player's name. Activating the popup runs
 * UpdateInfo, which either starts a load and waits for it or draws at once what is held. Both
 * paths lead to SetInfo for the rows and to ShowMin for the player's own lines. The dialog passes
 * typed text through OnInputNameFinish into iptNameStr_, and the OK button saves only what it
 * finds there.
 */
#include "services/leaderboard/ranking_panel.h"

#include <algorithm>

#include "engine/templates/settings.h"
#include "platform/net/http.h"
#include "platform/phone/analytics.h"
#include "services/ads/ad_displayer.h"
#include "services/leaderboard/player_name.h"
#include "services/net/maker_server.h"
#include "services/popups/dialog_tips.h"
#include "services/popups/rows.h"
#include "services/profile/user_data.h"
#include "services/promotion/own_ad_show.h"

namespace varnock::Mavo {
namespace {

/// Twice what our server sends. Another could send enough to stall the game.
constexpr std::size_t MAX_ROWS = 200;
/// Only the first three ranks get a medal, however many pictures the row is given.
constexpr int MEDALLED_RANKS = 3;
constexpr float BOTTOM_PADDING = 6;
constexpr float BOTTOM_PADDING_OVER_BANNER = 150;

UserInfo& Player() {
    return UserData::Instance().SelfData();
}

// The list gets more room at its end while a banner sits at the bottom, so that the last row can
// be scrolled clear of it. Without an AdDisplayer the plain padding applies.
float BottomPadding() {
    const Ref<AdDisplayer> ads = AdDisplayer::Instance();
    return ads && ads->bannerAdPosition == BannerAdPosition::Bottom ? BOTTOM_PADDING_OVER_BANNER
                                                                    : BOTTOM_PADDING;
}

}  // namespace

void ItemforRank::Declare(Settings& settings) {
    settings.Require("ico", ico);
    settings.Require("txtRank", txtRank);
    settings.Require("tetName", tetName);
    settings.Require("txtLv", txtLv);
    settings.Add("RankThreeSprit", RankThreeSprit);
    settings.Require("ownMark", ownMark);
}

void ItemforRank::Show(const Ranking::Item& item) {
    SetRank(item.rank);
    tetName->text = item.name;
    txtLv->text = fmt::format("LV:{}", item.level);
    ownMark->SetActive(item.userId == Player().UserId);
}

// A rank gets a picture only if the settings supplied one, so the limit is the smaller of
// MEDALLED_RANKS and the number of sprites. With two sprites, rank 2 shows RankThreeSprit[1] and
// no number, while rank 3 shows "3" and no picture. Ranks below 1 fail the first test, which keeps
// the index from going negative.
void ItemforRank::SetRank(int rank) {
    const bool hasMedal =
        rank >= 1 && rank <= std::min<std::ptrdiff_t>(MEDALLED_RANKS, std::ssize(RankThreeSprit));
    if (hasMedal) ico->sprite = RankThreeSprit[rank - 1];
    // Alpha and text are set in both cases, so a row that is filled again shows nothing of its
    // former rank.
    ico->color.a = hasMedal ? 1 : 0;
    txtRank->text = hasMedal ? "" : std::to_string(rank);
}

void RankingPanel::Declare(Settings& settings) {
    Popup::Declare(settings);
    settings.Require("iptName", iptName);
    settings.Require("txtName", txtName);
    settings.Require("txtLv", txtLv);
    settings.Require("txtCurRank", txtCurRank);
    settings.Require("txtLastBeyond", txtLastBeyond);
    settings.Require("txtStatus", txtStatus);
    settings.Require("list", list);
    settings.Require("transContent", transContent);
    settings.Require("itemObj", itemObj);
    settings.Require("iptNamePanel", iptNamePanel);
    settings.Require("IptNameIco", IptNameIco);
    settings.Operation("Show", this, &RankingPanel::Show);
    settings.Operation("StartGame", this, &RankingPanel::StartGame);
    settings.Operation("OnClickBack", this, &RankingPanel::OnClickBack);
    settings.Operation("OnClickIptName", this, &RankingPanel::OnClickIptName);
    settings.Operation("OnClickIptNameOk", this, &RankingPanel::OnClickIptNameOk);
    settings.Operation("OnClickIptNameCancel", this, &RankingPanel::OnClickIptNameCancel);
}

void RankingPanel::Awake() {
    iptName->onEndEdit.AddListener(*this, [this] { OnInputNameFinish(iptName->text); });
}

void RankingPanel::OnEnable() {
    Popup::OnEnable();
    OwnAdShow::SetOwnADState(false);
    list->content->SetLocalY(0);
    UpdateInfo();
    platform::GameEvents::Event("RankingPanelOpenCount");
}

// Reverses the OwnAdShow switch made in OnEnable. The players passed are counted from the last
// close, so RefreshLastValue belongs here and not in the opening.
void RankingPanel::OnDisable() {
    OwnAdShow::SetOwnADState(true);
    UserData::Instance().RefreshLastValue();
}

void RankingPanel::UpdateInfo() {
    // The load can outlive the panel, so the callback holds a Ref and does nothing once the panel
    // is gone.
    const auto fill = [self = Ref(*this)] {
        if (self) self->SetInfo();
    };
    if (!platform::IsNetworkReachable()) {
        DialogTips::Instance().ShowTips(
            "Without Internet connection, the latest values will not be updated!");
        // The cache file is read only when a server is set, so a game without one lists no cached
        // rivals.
        if (MakerServer::IsSet()) RankingData::Instance().LoadForLoc();
    } else if (RankingData::Instance().Load(fill)) {
        // Rows from an earlier load stay readable during a refresh, so the loading text appears
        // only over an empty list. The rows themselves are redrawn when fill runs.
        if (transContent->Object().ChildCount() == 0) txtStatus->text = "Loading...";
        return ShowMin();
    }
    SetInfo();
}

void RankingPanel::SetInfo() {
    // A load may end after the popup was closed. Nothing is lost by leaving here, as the next
    // OnEnable draws afresh.
    if (!Object().IsActiveSelf()) return;
    GameObject& rows = transContent->Object();
    const Ranking* ranking = RankingData::Instance().GetRanking();
    if (ranking && ranking->list && !ranking->list->empty()) {
        // The first MAX_ROWS items are kept: of 250 items, the last 50 are not shown.
        const std::span shown(ranking->list->data(), std::min(ranking->list->size(), MAX_ROWS));
        ShowRows<ItemforRank>(rows, itemObj, shown, [](auto& row, const auto& item) { row.Show(item); });
        transContent->Arrange();
        // Arrange has to come first, because the scroll length is taken from the extent of the
        // rows it has laid out.
        list->contentLength = transContent->Extent().y + BottomPadding();
    }
    // A ranking that is held came from the server, even when its list is empty, so it was reached.
    const bool answered = ranking && ranking->list;
    txtStatus->text = rows.ChildCount() > 0 || answered ? ""
                      : MakerServer::IsSet()
                          ? "The leaderboard can't be reached right now."
                          : "You are playing without a server, so there are no rivals to list.";
    ShowMin();
}

void RankingPanel::ShowMin() {
    const UserInfo& player = Player();
    txtLv->text = fmt::format("Lv:{}", player.Level);
    txtCurRank->text = fmt::format("Your current ranking: {}", player.Rank);
    txtLastBeyond->text = fmt::format("You are beyond the last time: About {} users", player.LastBeyond);
    txtName->text = player.Name.empty() ? "" : "NAME:" + player.Name;
    IptNameIco->SetActive(!player.isHadSetName);
}

// The icon doubles as the permission to rename: ShowMin hides it once isHadSetName is true, and
// from then on a click does nothing.
void RankingPanel::OnClickIptName() {
    if (IptNameIco->IsActiveSelf()) OpenNameDialog();
}

bool RankingPanel::CheckNameNone() {
    if (Player().Name.empty()) OpenNameDialog();
    return Player().Name.empty();
}

void RankingPanel::OpenNameDialog() {
    // A name that was cancelled earlier must not come back with OK.
    iptNameStr_.clear();
    iptName->text = Player().Name;
    iptNamePanel->SetActive(true);
    iptName->BeginEdit();
}

void RankingPanel::OnInputNameFinish(const std::string& text) {
    if (PlayerName::IsBlank(text)) return;
    const std::optional<std::string> name = PlayerName::Clean(text);
    // A refused name leaves this empty, which is what makes OK answer "Invalid name!".
    iptNameStr_ = name.value_or("");
    if (!name)
        DialogTips::Instance().ShowTips(
            "Illegal name!\n\t Just special symbol (_,#,$,-), at least 3 characters.");
}

void RankingPanel::OnClickIptNameOk() {
    // Ending the edit first lets the onEndEdit listener check text that is still being typed,
    // before iptNameStr_ is read.
    iptName->EndEdit();
    if (iptNameStr_.empty()) return DialogTips::Instance().ShowTips("Invalid name!");
    UserData::Instance().SetUserName(iptNameStr_);
    UpdateInfo();
    iptNamePanel->SetActive(false);
}

}  // namespace varnock::Mavo
