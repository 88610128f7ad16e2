#pragma once

#include "core/GameDebug.h"
#include "platform/content/Resources.h"

#include <string>
#include <string_view>

namespace ember {

struct AudioClip;
class Font;
class Texture;

/// The way to the resource tree, and the game's conventions for paths in it. A miss gives nothing, in silence.
class ResourceManager {
public:
    static constexpr char rolesPrefabsPath[] = "Roles";
    static constexpr char itemIconsPath[] = "Shared/UI/Sprites/ItemIcon";
    static constexpr char otherIconsPath[] = "Shared/UI/Sprites/OtherIcon";
    static constexpr char fontPath[] = "Font";
    static constexpr char uiSoundPath[] = "Shared/UI/Sound";
    static constexpr char battleSceneSoundPath[] = "Scene/Battle/SceneSound";
    static constexpr char battleEffectPath[] = "Scene/Battle/Effects";
    static constexpr char rankIconsPath[] = "Shared/UI/Sprites/RankIcons";
    static constexpr char propIconsPath[] = "Icons/PropIcons";
    static constexpr char goodsIconsPath[] = "Icons/GoodsIcons";
    static constexpr char skinIconsPath[] = "Icons/SkinIcons";
    static constexpr char itemDirPath[] = "Scene/Battle/物件/道具";
    static constexpr char battleUIPath[] = "Scene/Battle/UI/BattleUI/BattleUI";
    static constexpr char debugViewPath[] = "Scene/Battle/UI/DebugView";
    static constexpr char battleUIArrow[] = "Scene/Battle/UI/BattleUI/BattleUIArrow";
    static constexpr char battleArrow[] = "Scene/Battle/物件/Arrow/Arrow";
    static constexpr char battleTips[] = "Scene/Battle/UI/BattleTips/BattleTips";
    static constexpr char hitFXCommon[] = "Scene/Battle/Effects/tongyongbaodian";
    static constexpr char itemFX[] = "Scene/Battle/Effects/ItemFX/ItemFX";
    static constexpr char tipsInfo[] = "Scene/Common/UI/TipsInfo.prefab";
    static constexpr char scaleTips[] = "Scene/Common/UI/ScaleTips.prefab";
    static constexpr char sceneLoadingAnimPath[] =
        "Scene/Common/UI/NormalSceneLoadingAnim/NormalSceneLoadingAnim.prefab";
    static constexpr char mainSceneUIChangeAnimPath[] = "Scene/Common/UI/MainSceneUIChangeAnim.prefab";
    static constexpr char blackSceneLoadingAnimPath[] = "Scene/Common/UI/BlackSceneLoadingAnimPath.prefab";
    static constexpr char audioSourceTemPath[] = "Shared/Prefabs/AudioSource.prefab";
    static constexpr char fakeLoadingAnimPath[] = "";
    static constexpr char roleShowScenePath[] = "Scene/Common/Prefabs/RoleShow";
    static constexpr char rolesListLineScenePath[] = "Scene/Common/Prefabs/RolesListLineScene";
    static constexpr char roleShowLockPath[] = "Scene/Common/Prefabs/RoleLocked.prefab";
    static constexpr char guidePath[] = "Scene/Common/UI/Guide.prefab";
    static constexpr char startSceneMusic[] = "Music/start_scene_music";
    static constexpr char homeSceneMusic[] = "Music/qx_home_01";
    static constexpr char battleSceneMusic[] = "Music/qx_battle_01";
    static constexpr char resultWinMusic[] = "Music/qx_win";
    static constexpr char resultFailMusic[] = "Music/qx_fail_e";

    /// A Ref into a template for an object or a component type, else an Asset. The path's extension is dropped.
    /// A project path (one with "Assets" in it) gives nothing, and so does usePool: there is no pooling.
    template <class T>
    static auto Load(std::string_view resPath, bool usePool = false, bool /*clear*/ = false) {
        decltype(Resources::Load<T>(resPath)) loaded;
        if (usePool || resPath.find("Assets") != resPath.npos)
            return loaded;
        const std::string path = WithoutExtension(resPath);
        loaded = Resources::Load<T>(path);
        if (!loaded)
            GameDebug::LogShowy("Load failed  filePath: " + path);
        return loaded;
    }

    template <class T>
    static Ref<T> LoadPrefab(std::string_view assetPath) {
        return Load<T>(AsPrefab(assetPath));
    }

    static Asset<AudioClip> LoadAudio(std::string_view path);
    static Asset<AudioClip> LoadAudio(std::string_view audiosDir, std::string_view audioName);
    static Asset<AudioClip> LoadUIAudio(std::string_view audioName);
    static Asset<AudioClip> LoadBattleSceneAudio(std::string_view audioName);
    static Asset<AudioClip> LoadPetSceneAudio(int petId, std::string_view audioName);

    /// When the joined path holds a dot, the folder is dropped and the sprite is looked for at the root.
    static Asset<Texture> LoadSprite(std::string_view folderPath, std::string_view spirteName);
    static Asset<Texture> LoadRoleSkinIcon(int skinId);
    static Asset<Texture> LoadPropIcon(int propId);
    static Asset<Texture> LoadGoodsIcon(int goodsId);
    static Asset<Texture> LoadOtherIcon(std::string_view spriteName);
    static Asset<Texture> LoadRankIcon(int rank);

    static std::string GetRolePrefabPath(int roleId);
    /// RoleAnim is the UI framework's QRoleAnim, which this layer does not know.
    template <class RoleAnim>
    static Ref<RoleAnim> LoadRolePrefab(int roleId) {
        return LoadRolePrefab<RoleAnim>(GetRolePrefabPath(roleId), false);
    }
    template <class RoleAnim>
    static Ref<RoleAnim> LoadRolePrefab(std::string_view path, bool log) {
        const Ref<RoleAnim> role = LoadPrefab<RoleAnim>(path);
        if (!role && log)
            GameDebug::LogError("LoadRolePrefab failed! path:" + AsPrefab(path));
        return role;
    }

    /// Takes the language's name, such as "EN".
    static Asset<Font> LoadFont(std::string_view languageType);
    static Ref<SceneObject> LoadItem(int typeId);

protected:
    /// With one slash between the two.
    static std::string Join(std::string_view folder, std::string_view name);

private:
    static std::string WithoutExtension(std::string_view path);
    static std::string AsPrefab(std::string_view path);
};

}  // namespace ember
