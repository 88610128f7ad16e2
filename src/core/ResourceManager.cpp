/*
 * Turns ids and names into resource paths and loads them. The loaders join a folder constant with
 * a file name and hand the path to Load, which strips the extension before asking Resources. An
 * extension added on the way therefore never reaches the lookup. The class keeps no state, so
 * calls need no order.
 */
#include "core/ResourceManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Font.h"

namespace ember {
namespace {

std::string_view FileName(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

/// From the last dot of the file name on; empty when there is none.
std::string_view Extension(std::string_view path) {
    const std::string_view name = FileName(path);
    // Looks at the file name alone, so a dot in a folder does not count: "a.b/c" has no extension.
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
    // A path without an extension loses nothing and just gains the new one.
    path.remove_suffix(Extension(path).size());
    return Format("{}{}", path, extension);
}

}  // namespace

Asset<AudioClip> ResourceManager::LoadAudio(std::string_view path) {
    return Load<AudioClip>(ChangeExtension(path, ".wav"));
}

Asset<AudioClip> ResourceManager::LoadAudio(std::string_view audiosDir, std::string_view audioName) {
    return LoadAudio(Join(audiosDir, audioName));
}

Asset<AudioClip> ResourceManager::LoadUIAudio(std::string_view audioName) {
    return LoadAudio(uiSoundPath, audioName);
}

Asset<AudioClip> ResourceManager::LoadBattleSceneAudio(std::string_view audioName) {
    return LoadAudio(battleSceneSoundPath, audioName);
}

Asset<AudioClip> ResourceManager::LoadPetSceneAudio(int petId, std::string_view audioName) {
    // The folder's closing slash is fine, as Join adds one only where it is missing.
    return LoadAudio(Format("{}/{}/Sound/", rolesPrefabsPath, TwoDigits(petId)), audioName);
}

Asset<Texture> ResourceManager::LoadSprite(std::string_view folderPath, std::string_view spirteName) {
    const std::string path = Join(folderPath, spirteName);
    const bool hasDot = path.find('.') != path.npos;
    return Load<Texture>(ChangeExtension(hasDot ? FileName(path) : path, ".png"));
}

Asset<Texture> ResourceManager::LoadRoleSkinIcon(int skinId) {
    return LoadSprite(skinIconsPath, TwoDigits(skinId));
}

Asset<Texture> ResourceManager::LoadPropIcon(int propId) {
    return Load<Texture>(Join(propIconsPath, Format("img_prop_{0}", propId)));
}

Asset<Texture> ResourceManager::LoadGoodsIcon(int goodsId) {
    return Load<Texture>(Join(goodsIconsPath, Format("img_goods_{0}", goodsId)));
}

Asset<Texture> ResourceManager::LoadOtherIcon(std::string_view spriteName) {
    return Load<Texture>(Join(otherIconsPath, spriteName));
}

Asset<Texture> ResourceManager::LoadRankIcon(int rank) {
    return Load<Texture>(Join(rankIconsPath, Format("img_rank_icon{0}", rank)));
}

std::string ResourceManager::GetRolePrefabPath(int roleId) {
    return Join(rolesPrefabsPath, Format("{0}/{0}", TwoDigits(roleId)));
}

Asset<Font> ResourceManager::LoadFont(std::string_view languageType) {
    return Load<Font>(Join(fontPath, languageType));
}

Ref<SceneObject> ResourceManager::LoadItem(int typeId) {
    return Load<SceneObject>(Join(itemDirPath, Format("Item{0}/Item{0}.prefab", TwoDigits(typeId))));
}

std::string ResourceManager::Join(std::string_view folder, std::string_view name) {
    // An empty folder adds no slash, so the name stays relative. A slash at the start of name is
    // not looked for.
    return Format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string ResourceManager::WithoutExtension(std::string_view path) {
    const std::string_view extension = Extension(path);
    std::string rest;
    // Removes the extension wherever it occurs, not just at the end: "fx.prefab/hit.prefab"
    // becomes "fx/hit". An empty extension must be kept out, since find would match it at 0
    // forever. The extension stays valid while path shrinks, because both are views of the
    // caller's characters.
    for (std::size_t at; !extension.empty() && (at = path.find(extension)) != path.npos;) {
        rest += path.substr(0, at);
        path.remove_prefix(at + extension.size());
    }
    return rest += path;
}

std::string ResourceManager::AsPrefab(std::string_view path) {
    constexpr std::string_view kPrefab = ".prefab";
    // The suffix also shields dots in a name from Load: "a.b" becomes "a.b.prefab" and is looked
    // up as "a.b", where the bare path would be cut to "a".
    return Format("{}{}", path, path.ends_with(kPrefab) ? "" : kPrefab);
}

}  // namespace ember
