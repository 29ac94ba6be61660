/*
 * Shows the promoted apps as rows of icons or as one animated picture with its texts. A single
 * panel stays across scenes as the instance, and rows and slots reach it through `Instance()`.
 * When the list is settled the panel copies it and starts the rows or the image loads. The image
 * player then reports the address on show to `RefreshGifTitl`, which picks the entry that supplies
 * the texts and the link. Until an entry is picked, the picture module stays transparent.
 */
#include "services/promotion/own_ad_show.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/templates/settings.h"
#include "platform/phone/links.h"
#include "services/analytics/fire_analytices.h"
#include "services/app_info.h"
#include "services/net/web_request.h"
#include "services/popups/rows.h"
#include "services/promotion/gif_play.h"

namespace varnock::Mavo {

void ItemForOwnAd::Declare(Settings& settings) {
    settings.Require("txtName", txtName);
    settings.Require("txtContent", txtContent);
    settings.Require("imgIco", imgIco);
    settings.Operation("OpenStorePage", this, &ItemForOwnAd::OpenStorePage);
}

void ItemForOwnAd::Init(OwnAdCfg cfg) {
    m_cfg = std::move(cfg);
    ShowAd();
}

void ItemForOwnAd::ShowAd() {
    // The row is hidden until its icon arrives, so an entry with no icon address, or whose icon
    // fails to load, does not appear. The first icon to arrive also brings up the panel's title.
    Object().SetActive(false);
    txtContent->text = m_cfg.title;
    txtName->text = "[" + m_cfg.appName + "]";
    if (m_cfg.iconURL.empty()) return;
    C_WebRequest::Instance().GetTexture(m_cfg.iconURL,
                                        [self = Ref(*this)](const std::optional<Bitmap>& icon) {
                                            if (!self || !icon) return;
                                            self->imgIco->sprite = Sprite::FromBitmap(*icon);
                                            self->Object().SetActive(true);
                                            if (const Ref<OwnAdShow> panel = OwnAdShow::Instance())
                                                panel->SetTitleState(true);
                                        });
}

void ItemForOwnAd::OpenStorePage() {
    if (const Ref<OwnAdShow> panel = OwnAdShow::Instance()) panel->OpenMoreGameLink(m_cfg);
}

void OtherGifTarget::Declare(Settings& settings) {
    settings.Add("txtTitle", txtTitle);
    settings.Add("txtGameName", txtGameName);
    settings.Require("content", content);
    settings.Operation("PlayNow", this, &OtherGifTarget::PlayNow);
}

void OtherGifTarget::OnEnable() {
    // A slot enabled after the panel has looked through the scene still reaches it this way.
    if (const Ref<OwnAdShow> panel = OwnAdShow::Instance()) panel->OfferSlot(*this);
}

void OtherGifTarget::PlayNow() {
    const Ref<OwnAdShow> panel = OwnAdShow::Instance();
    if (!panel) return;
    panel->ClickToShowGifLink();
    FireAnalytices::Instance().ViewPoint("Own_AD_Click " + (txtGameName ? txtGameName->text : ""));
}

void OtherGifTarget::SetGifContent(const std::string& title, const std::string& name) {
    // `Declare` does not require the two texts, so a slot may have either, both or neither.
    if (txtTitle) txtTitle->text = title;
    if (txtGameName) txtGameName->text = name;
}

void OwnAdShow::Declare(Settings& settings) {
    settings.Add("moreGameAdType", moreGameAdType);
    settings.Require("itemAdObj", itemAdObj);
    settings.Require("contentParent", contentParent);
    settings.Require("title", title);
    settings.Require("bestGifObj", bestGifObj);
    settings.Require("gifModule", gifModule);
    settings.Require("listModule", listModule);
    settings.Require("txtTitle", txtTitle);
    settings.Require("txtGameName", txtGameName);
    settings.Require("canvas", canvas);
    settings.Add("m_isPlaySelfGIF", m_isPlaySelfGIF);
    settings.Operation("ClickToShowGifLink", this, &OwnAdShow::ClickToShowGifLink);
}

void OwnAdShow::Awake() {
    // Offline, the panel switches itself off before it claims `_instance`, which leaves the place
    // free for a panel that wakes later.
    if (!platform::IsNetworkReachable()) return Object().SetActive(false);
    // A second panel gives way to the first, which then looks for a slot in the scene and goes on
    // playing.
    if (_instance) {
        Object().Destroy();
        _instance->FindSlot();
        _instance->Resume();
        return;
    }
    _instance = this;
    FindSlot();
    Object().KeepAcrossScenes();
    FirstStart();
}

void OwnAdShow::FirstStart() {
    canvas->SetActive(false);
    SetTitleState(false);
    SetGifModuleState(false);
    listModule->SetActive(false);
    OwnAdNetCfg::Instance().LoadAdCfg([self = Ref(*this)] {
        if (self) self->OnListSettled();
    });
    // `exchange` returns the earlier value: the first start finds false and leaves playing to the
    // load's callback, while a later start finds true and resumes at once.
    if (std::exchange(isHadAwake, true)) Resume();
}

void OwnAdShow::Resume() {
    TakeList();
    // While the first answer is awaited, the slot must stay for it.
    if (m_cfg) InitAd();
    bestGifObj->ReFindOtherGif();
    bestGifObj->RepeatBestPlayGif();
}

void OwnAdShow::FindSlot() {
    if (const Ref<OtherGifTarget> slot = Scene::FindComponent<OtherGifTarget>()) OfferSlot(*slot);
}

void OwnAdShow::OfferSlot(OtherGifTarget& slot) {
    // While a slot is held, others are turned away. An accepted slot stays off until there is an
    // entry to show, which may already have been picked before the slot came.
    if (slot_) return;
    slot_ = slot;
    slot.AdState(false);
    if (curGifCfg) ShowCurrentEntry();
}

void OwnAdShow::TakeList() {
    const OwnAdNetCfg::List* list = OwnAdNetCfg::Instance().GetOwnAdCfg();
    // This is a copy, so `m_cfg` keeps its entries while a later load changes the list it came
    // from.
    m_cfg = list ? std::optional(*list) : std::nullopt;
}

void OwnAdShow::OnListSettled() {
    TakeList();
    if (moreGameAdType == MoreGameAdType::Gif && !GIFPlay::IsHadLoadComplete) {
        if (!m_cfg) return;
        std::vector<std::string> links;
        for (const OwnAdCfg& entry : *m_cfg) {
            if (!entry.gifLink.empty()) links.push_back(entry.gifLink);
        }
        // The module is switched on before loading starts, because `BestPlayGifFirstLoadAll` puts
        // its work off for as long as its own object is hidden. Given no links at all, it just
        // marks the loading as complete.
        gifModule->Object().SetActive(true);
        bestGifObj->BestPlayGifFirstLoadAll(std::move(links));
    }
    InitAd();
}

void OwnAdShow::InitAd() {
    if (!m_cfg || m_cfg->empty()) {
        canvas->SetActive(false);
        // With nothing to promote, the scene's slot is hidden too, or it would stand there empty.
        if (m_isPlaySelfGIF && slot_) slot_->Object().SetActive(false);
        return;
    }
    gifModule->Object().SetActive(moreGameAdType == MoreGameAdType::Gif);
    // Pictures need nothing more here: their texts are set when the player reports an address to
    // `RefreshGifTitl`.
    if (moreGameAdType != MoreGameAdType::GameList) return;
    listModule->SetActive(true);
    ShowRows<ItemForOwnAd>(*contentParent, itemAdObj, *m_cfg,
                           [](auto& item, const OwnAdCfg& entry) { item.Init(entry); });
}

void OwnAdShow::RefreshGifTitl(const std::string& url) {
    if (url.empty()) return;
    // The entry is cleared before the search, so an address that is not in the list leaves none,
    // and a tap cannot open the app shown before. If two entries share an image, the first one is
    // used.
    curGifCfg.reset();
    if (m_cfg) {
        const auto entry = std::ranges::find(*m_cfg, url, &OwnAdCfg::gifLink);
        if (entry != m_cfg->end()) curGifCfg = *entry;
    }
    if (!curGifCfg) return Log::Error("OwnAdCfg can not find at m_cfg");
    ShowCurrentEntry();
}

void OwnAdShow::ShowCurrentEntry() {
    if (m_isPlaySelfGIF && slot_) {
        slot_->SetGifContent(curGifCfg->title, curGifCfg->appName);
        slot_->AdState(true);
    } else {
        // Without a slot, or when the panel is not set to use one, the panel's own texts are
        // filled.
        txtGameName->text = curGifCfg->appName;
        txtTitle->text = curGifCfg->title;
    }
    SetGifModuleState(true);
}

void OwnAdShow::ClickToShowGifLink() {
    if (curGifCfg) OpenMoreGameLink(*curGifCfg);
}

void OwnAdShow::OpenMoreGameLink(const OwnAdCfg& cfg) {
    if (!m_cfg || cfg.packageName.empty()) return;
    // The name comes from the list, so it is escaped: in `a&b` the `&` would otherwise start a new
    // parameter.
    platform::OpenUrl(AppInfo::Instance().PLAYSTORE_MORE_GAME_LINK + platform::EscapeUrl(cfg.packageName));
}

void OwnAdShow::SetOwnADState(bool state) {
    // Callers need not know whether a panel exists; without one the call does nothing.
    if (_instance) _instance->SetOwnAdState(state);
}

void OwnAdShow::SetOwnAdState(bool state) {
    if (Object().IsActiveSelf()) canvas->SetActive(state);
}

void OwnAdShow::SetGifModuleState(bool state) {
    // Transparency hides the module while its object stays active. `interactable` changes with it,
    // or the unseen picture could still be tapped.
    gifModule->alpha = state ? 1 : 0;
    gifModule->interactable = state;
}

}  // namespace varnock::Mavo
