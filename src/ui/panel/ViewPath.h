/*
 * Gives each panel template's resource path a compile-time name, so that callers share one
 * spelling. The constants are plain strings: a wrong path still compiles and can only show up when
 * it is used.
 */
#pragma once

/// Where the panel templates lie among the resources. Not every one of them ships with this game.
namespace ember::ViewPath {

// As inline constexpr, each array is one object for the whole program, however many sources
// include this header.
inline constexpr char LaunchPanel[] = "Scene/Launch/LaunchPanel";
inline constexpr char NoticePanel[] = "Scene/Common/UI/NoticePanel";
inline constexpr char uiLoading[] = "Scene/Common/UI/UILoading";
// The constant and the template differ in name here: a search for BattlePanel does not find the
// BattleUI resource.
inline constexpr char BattlePanel[] = "Scene/Battle/UI/BattleUI/BattleUI";
inline constexpr char MapListPanel[] = "Scene/Battle/UI/MapListPanel";
inline constexpr char ResultPanel[] = "Scene/Result/UI/ResultPanel/ResultPanel";
inline constexpr char SettingPanel[] = "Scene/Home/UI/SettingPanel/SettingPanel";
inline constexpr char skinsListPanel[] = "Scene/Home/UI/SkinsListPanel";
inline constexpr char taskPanel[] = "Scene/Home/UI/TaskPanel";

// The only path that carries a file extension; the others stop at the bare name.
inline constexpr char msgPanel[] = "Scene/Common/UI/MsgPanel.prefab";
inline constexpr char ChangeNamePanel[] = "Scene/Common/UI/ChangeNamePanel";
// The only path outside the Scene folder.
inline constexpr char UIAppUpdate[] = "Update/UIAppUpdate";
// Here too the names differ, LoginPanel against UILogin, so change the two sides separately.
inline constexpr char LoginPanel[] = "Scene/Start/UI/UILogin/UILogin";
inline constexpr char AnnouncementPanel[] = "Scene/Start/UI/AnnouncementPanel/AnnouncementPanel";
inline constexpr char UIHome[] = "Scene/Home/UI/UIHome/UIHome";
inline constexpr char MatchPanel[] = "Scene/Home/UI/MatchPanel/MatchPanel";
inline constexpr char RoleSelectPanel[] = "Scene/Home/UI/RoleSelectPanel/RoleSelectPanel";
inline constexpr char SquareSelectPanel[] = "Scene/Home/UI/SquareSelectPanel/SquareSelectPanel";
inline constexpr char StageSelectPanel[] = "Scene/Home/UI/StageSelectPanel/StageSelectPanel";
inline constexpr char UseItemPanel[] = "Scene/Home/UI/UseItemPanel/UseItemPanel";
inline constexpr char ShopPanel[] = "Scene/Home/UI/ShopPanel/ShopPanel";
inline constexpr char LoginBonusPanel[] = "Scene/Home/UI/LoginBonusPanel/LoginBonusPanel";
inline constexpr char RewardDiamondPanel[] = "Scene/Home/UI/RewardDiamondPanel/RewardDiamondPanel";
inline constexpr char PropertyProportionSetupPanel[] =
    "Scene/Home/UI/PropertyProportionSetupPanel/PropertyProportionSetupPanel";
inline constexpr char StageSelectScenePanel[] = "Scene/StageSelect/StageSelectScenePanel/StageSelectScenePanel";
inline constexpr char WalkUI[] = "Scene/Walk/UI/WalkUI/WalkUI";
// This template and the next share the ChallengeConfirm folder, instead of having one each named
// after the panel.
inline constexpr char WaitingConfirmPanel[] = "Scene/Walk/UI/ChallengeConfirm/WaitingConfirmPanel";
inline constexpr char ConfirmChallengePanel[] = "Scene/Walk/UI/ChallengeConfirm/ConfirmChallengePanel";

}  // namespace ember::ViewPath
