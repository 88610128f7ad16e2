/*
 * Turns an id or a name into a resource path under the folders named in the class, and passes it
 * to the inherited Load for the wanted type.
 */
#include "shell/GameResourceManager.h"

#include "level/player/NailCol.h"
#include "levelend/battle/BulletEntity.h"
#include "levelend/giant/PartObj.h"
#include "platform/render/Texture.h"
#include "ui/tween/QRoleAnim.h"

namespace ember {

Asset<Texture> GameResourceManager::LoadSkinIcon(int skinId) {
    return Load<Texture>(Join(roleIconsPath, std::to_string(skinId)));
}

Asset<Texture> GameResourceManager::LoadBoltIcon(int boltId) {
    return Load<Texture>(Join(boltIconsPath, std::to_string(boltId)));
}

// itemIconsDir ends in a slash, so the id is simply added; the two icon paths used above have none
// and go through Join.
Asset<Texture> GameResourceManager::LoadItemIcon(int itemId) {
    return Load<Texture>(itemIconsDir + std::to_string(itemId));
}

Ref<QRoleAnim> GameResourceManager::LoadRoleModel(int id) {
    return Load<QRoleAnim>(roleDir + std::to_string(id));
}

Ref<NailCol> GameResourceManager::LoadBoltModel(int id) {
    return Load<NailCol>(boltDir + std::to_string(id));
}

Ref<PartObj> GameResourceManager::LoadPartModel(std::string_view name) {
    return Load<PartObj>(itemModelsDir + std::string(name));
}

// Bullet 3 loads "Scene/Battle/物件/Bullet/Bullet03"; the format adds the slash that bulletDir
// lacks.
Ref<BulletEntity> GameResourceManager::LoadBullet(int bulletType) {
    return Load<BulletEntity>(Format("{0}/Bullet{1:02}", bulletDir, bulletType));
}

}  // namespace ember
