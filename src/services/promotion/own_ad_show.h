#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "engine/templates/template.h"
#include "engine/widgets/canvas.h"
#include "services/promotion/own_ad_net_cfg.h"

namespace varnock::Mavo {

class GIFPlay;

enum class MoreGameAdType { None, GameList, Gif };

/// A promoted app in the list. It stays hidden until its icon has arrived.
class ItemForOwnAd : public Component {
public:
    Ref<Text> txtName;
    Ref<Text> txtContent;
    Ref<SpriteRenderer> imgIco;

    void Declare(Settings& settings) override;
    void Init(OwnAdCfg cfg);
    void OpenStorePage();

private:
    void ShowAd();

    OwnAdCfg m_cfg;
};

/// A place on another screen where the panel's animated images show, on the sprite renderer tagged "GIF".
class OtherGifTarget : public Component {
public:
    Ref<Text> txtTitle;
    Ref<Text> txtGameName;
    /// All that is seen and pressed. Hiding the whole leaves no invisible button behind.
    Ref<GameObject> content;

    void Declare(Settings& settings) override;
    void PlayNow();
    void SetGifContent(const std::string& title, const std::string& name);
    void AdState(bool state) { content->SetActive(state); }

private:
    void OnEnable() override;
};

/// Promotes the maker's other apps, as a list or as one animated image at a time. The first panel outlives
/// its scene; later ones only refresh it.
class OwnAdShow : public Component {
public:
    MoreGameAdType moreGameAdType = MoreGameAdType::Gif;
    Template itemAdObj;
    Ref<GameObject> contentParent;
    /// The list's header.
    Ref<GameObject> title;
    Ref<GIFPlay> bestGifObj;
    Ref<CanvasGroup> gifModule;
    Ref<GameObject> listModule;
    Ref<Text> txtTitle;
    Ref<Text> txtGameName;
    /// Holds all that the panel itself shows. It is off until `SetOwnADState` turns it on.
    Ref<GameObject> canvas;
    /// Texts and visibility go to an `OtherGifTarget`.
    bool m_isPlaySelfGIF = false;

    static Ref<OwnAdShow> Instance() { return _instance; }
    static void SetOwnADState(bool state);

    void Declare(Settings& settings) override;

    void InitAd();
    /// Shows the texts of the entry with that image.
    void RefreshGifTitl(const std::string& url);
    /// Takes the slot, unless it has one.
    void OfferSlot(OtherGifTarget& slot);

    void ClickToShowGifLink();
    void OpenMoreGameLink(const OwnAdCfg& cfg);

    void SetOwnAdState(bool state);
    void SetGifModuleState(bool state);
    void SetTitleState(bool state) { title->SetActive(state); }

private:
    void Awake() override;

    void FirstStart();
    void Resume();
    void FindSlot();
    void TakeList();
    void OnListSettled();
    void ShowCurrentEntry();

    static inline Ref<OwnAdShow> _instance;
    static inline bool isHadAwake = false;

    Ref<OtherGifTarget> slot_;
    std::optional<OwnAdNetCfg::List> m_cfg;
    std::optional<OwnAdCfg> curGifCfg;
};

}  // namespace varnock::Mavo
