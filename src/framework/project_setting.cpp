/*
 * Binds the names used in the content files to the fields of the two shared records, and gives
 * code access to those records. Both records hang on the WholeGameCtrl instance, and each Get
 * reads them from there on every call, so nothing is cached here. The strings in Declare are the
 * link to the content: changing one means changing the content with it.
 */
#include "framework/project_setting.h"

#include "screens/shell/whole_game_ctrl.h"

namespace varnock {

// Both parts are bound with Require, whereas the records below bind theirs with Add.
void ArrowSprite::Declare(Settings& settings) {
    settings.Require("body", body);
    settings.Require("head", head);
}

// The instance and its projectSetting must both exist, since neither is checked here. Code that
// may run without them tests first, as the button sounds do.
const ProjectSetting& ProjectSetting::Get() {
    return *WholeGameCtrl::Instance().projectSetting;
}

void ProjectSetting::Declare(Settings& settings) {
    settings.Add("Button", Button);
    settings.Add("ButtonClose", ButtonClose);
    settings.Add("OutOfCount", OutOfCount);
    settings.Add("Tick", Tick);
    settings.Add("Coin", Coin);
    settings.Add("NewSkin", NewSkin);
    settings.Add("NewBow", NewBow);
    settings.Add("newGameMode", newGameMode);
    settings.Add("sign", sign);
    settings.Add("unlock", unlock);
    settings.Add("Fail", Fail);
    settings.Add("Success", Success);
    settings.Add("StarFill", StarFill);
    settings.Add("C_T_sps", C_T_sps);
    settings.Add("musicMain", musicMain);
    settings.Add("musicGame", musicGame);
    settings.Add("bow_shoot", bow_shoot);
    settings.Add("bow_stretch", bow_stretch);
    settings.Add("rebound", rebound);
    settings.Add("stick_in_wood", stick_in_wood);
    settings.Add("stick_in_terra", stick_in_terra);
    settings.Add("stick_in_stone", stick_in_stone);
    settings.Add("cut_rope", cut_rope);
    settings.Add("break_glass", break_glass);
    settings.Add("bonus_arrow", bonus_arrow);
    settings.Add("bonus_move", bonus_move);
    settings.Add("ballboonBoomb", ballboonBoomb);
    settings.Add("fxCoinGetComplete", fxCoinGetComplete);
    settings.Add("owl", owl);
    settings.Add("parrot", parrot);
    settings.Add("raven_fly", raven_fly);
    settings.Add("lizard", lizard);
    settings.Add("camel", camel);
    settings.Add("cactus_shoot", cactus_shoot);
    settings.Add("fog", fog);
    settings.Add("letDown_man", letDown_man);
    settings.Add("angry_man", angry_man);
    settings.Add("letDown_female", letDown_female);
    settings.Add("angry_female", angry_female);
    settings.Add("good_man", good_man);
    settings.Add("good_femal", good_femal);
    settings.Add("yeah_man", yeah_man);
    settings.Add("yeah_female", yeah_female);
    // The order of entries matters: GetArrowSprites uses the BowType number as the index, so bow_1
    // takes entry 0 and bow_11 entry 10.
    settings.Add("AllArrowSprites", AllArrowSprites);
}

const ArrowSprite* ProjectSetting::GetArrowSprites(BowType type) const {
    // The unsigned cast lets one comparison cover both ends, as a negative number would become
    // huge. With 11 entries, Max is 11 and gets the error and null.
    const auto index = static_cast<std::size_t>(type);
    if (index < AllArrowSprites.size()) return &AllArrowSprites[index];
    // A wholly empty list gives null without logging. The pointer returned above leads into the
    // vector, so it lasts only while the record and its list stay unchanged.
    if (!AllArrowSprites.empty()) Log::Error("arrow sprites idx error !!");
    return nullptr;
}

// As with ProjectSetting, the instance and its templatesAsset must exist before this call.
const TemplatesAsset& TemplatesAsset::Get() {
    return *WholeGameCtrl::Instance().templatesAsset;
}

void TemplatesAsset::Declare(Settings& settings) {
    settings.Add("DialogTemplate", DialogTemplate);
    settings.Add("RateTemplate", RateTemplate);
    settings.Add("DialogTipsTemplate", DialogTipsTemplate);
    settings.Add("FxManager", FxManager);
    settings.Add("LoadingMask", LoadingMask);
    settings.Add("SkipTips", SkipTips);
}

}  // namespace varnock
