#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "services/leaderboard/ranking_data.h"
#include "services/popups/popup.h"

namespace varnock::Mavo {

/// One row of the leaderboard.
class ItemforRank : public Component {
public:
    Ref<SpriteRenderer> ico;
    Ref<Text> txtRank;
    Ref<Text> tetName;
    Ref<Text> txtLv;
    /// The medals for the first ranks.
    std::vector<Sprite> RankThreeSprit;
    /// Shown on the player's own row.
    Ref<GameObject> ownMark;

    void Declare(Settings& settings) override;
    void Show(const Ranking::Item& item);
    void SetRank(int rank);
};

/// The maker's leaderboard, the player's standing on it, and a dialog to change the player's name. It
/// refreshes whenever its object is activated.
class RankingPanel : public Popup {
public:
    Ref<TextField> iptName;
    Ref<Text> txtName;
    Ref<Text> txtLv;
    Ref<Text> txtCurRank;
    Ref<Text> txtLastBeyond;
    /// Says why the list is empty.
    Ref<Text> txtStatus;
    Ref<ScrollView> list;
    Ref<Layout> transContent;
    Template itemObj;
    Ref<GameObject> iptNamePanel;
    Ref<GameObject> IptNameIco;

    void Declare(Settings& settings) override;

    void Show() { Object().SetActive(true); }
    void StartGame() { Close(); }
    void OnClickBack() { Close(); }

    void OnClickIptName();
    void OnInputNameFinish(const std::string& text);
    void OnClickIptNameOk();
    void OnClickIptNameCancel() { iptNamePanel->SetActive(false); }
    /// Opens the name dialog for a player without a name, and answers whether it did.
    bool CheckNameNone();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateInfo();
    void SetInfo();
    void ShowMin();
    void OpenNameDialog();

    /// The new name; empty unless the last one entered was accepted.
    std::string iptNameStr_;
};

}  // namespace varnock::Mavo
