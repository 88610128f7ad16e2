/*
 * Gathers the resource paths of the battle and home scenes, and declares static loaders that build
 * on some of them, so no instance is needed. The folder constants are prefixes for an id or a
 * name, while the later ones are whole paths to a single asset. The loaders return typed
 * references or assets.
 */
#pragma once

#include "core/ResourceManager.h"

namespace ember {

// Declaring these is enough here, as they appear only inside Ref return types; code that uses a
// loaded model needs its full header.
class BulletEntity;
class NailCol;
class PartObj;
class QRoleAnim;

/// This game's own resource paths, and its icons and models by id.
class GameResourceManager : public ResourceManager {
public:
    static constexpr char battleDir[] = "Scene/Battle/";
    static constexpr char homeeDir[] = "Scene/Home/";
    static constexpr char battleEffectDir[] = "Scene/Battle/Effects/";
    static constexpr char widgeteDir[] = "Scene/Battle/Widget/";
    static constexpr char itemIconsDir[] = "Scene/Battle/Parts/Icons/";
    static constexpr char itemModelsDir[] = "Scene/Battle/Parts/Models/";
    // No closing slash, unlike the folders above: LoadBullet's format supplies it.
    static constexpr char bulletDir[] = "Scene/Battle/物件/Bullet";
    static constexpr char roleDir[] = "Scene/Battle/Role/";
    static constexpr char boltDir[] = "Scene/Battle/Bolts/";
    // These two have no closing slash either, so the id is put on with Join.
    static constexpr char roleIconsPath[] = "Scene/Home/UI/RoleIcons";
    static constexpr char boltIconsPath[] = "Scene/Home/UI/BoltIcons";

    // The paths from here on repeat their folder in full, so moving a folder means changing them
    // as well as its constant.
    static constexpr char goldItemPath[] = "Scene/Battle/Widget/GoldItem";
    static constexpr char coinPath[] = "Scene/Battle/Widget/GoldCoin";
    static constexpr char bombPath[] = "Scene/Battle/Widget/Bomb";
    static constexpr char bulletPath[] = "Scene/Battle/Widget/Bullet";
    static constexpr char listObj[] = "Scene/Battle/Widget/PartItem3D";

    static constexpr char upgradeFxPath[] = "Scene/Battle/Effects/UpgradeFX";
    static constexpr char explodeFX[] = "Scene/Battle/Effects/ExplosionFX";
    static constexpr char BombFirePath[] = "Scene/Battle/Effects/ExplosionFX 2";
    static constexpr char fireFX[] = "Scene/Battle/Effects/FireFX";
    static constexpr char hitFirePath[] = "Scene/Battle/Effects/FireGos";
    static constexpr char fireHitFx[] = "Scene/Battle/Effects/FireHitFX";
    static constexpr char hitBloodFX[] = "Scene/Battle/Effects/HitBloodFX";
    static constexpr char pickItemFxPath[] = "Scene/Battle/Effects/PickItemFX";
    static constexpr char putupFxPath[] = "Scene/Battle/Effects/PutupFX";
    static constexpr char downFxPath[] = "Scene/Battle/Effects/DownFX";
    static constexpr char winFX[] = "Scene/Battle/Effects/WinFX";
    static constexpr char meltBurstFX[] = "Scene/Battle/Effects/MeltBurst";
    static constexpr char debrisFX[] = "Scene/Battle/Effects/Debris";
    static constexpr char fireOutFX[] = "Scene/Battle/Effects/FireOut";
    static constexpr char sparksFX[] = "Scene/Battle/Effects/Sparks";
    static constexpr char dustFX[] = "Scene/Battle/Effects/Dust";
    static constexpr char gateGoodFX[] = "Scene/Battle/Effects/GateGood";
    static constexpr char gateBadFX[] = "Scene/Battle/Effects/GateBad";
    // These three end in .prefab, which the paths above do not, so the two forms must not be mixed
    // up when paths are compared.
    static constexpr char hitFxPath[] = "Scene/Battle/Effects/HitFX.prefab";
    static constexpr char growUpFxPath[] = "Scene/Battle/Effects/GrowUpFX.prefab";
    static constexpr char dizzyFXPath[] = "Scene/Battle/Effects/xuanyun.prefab";

    static Asset<Texture> LoadSkinIcon(int skinId);
    static Asset<Texture> LoadBoltIcon(int boltId);
    static Asset<Texture> LoadItemIcon(int itemId);
    static Ref<QRoleAnim> LoadRoleModel(int id);
    static Ref<NailCol> LoadBoltModel(int id);
    // Takes the model's own name, not the item's id: "Drill" leads to
    // "Scene/Battle/Parts/Models/Drill".
    static Ref<PartObj> LoadPartModel(std::string_view name);
    static Ref<BulletEntity> LoadBullet(int bulletType);
};

}  // namespace ember
