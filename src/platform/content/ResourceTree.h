#pragma once

#include "platform/content/Asset.h"
#include "platform/content/TypeInfo.h"

#include <optional>

/// The resource tree, addressed by path without extension. What is loaded stays loaded while the world lasts.
/// A missing resource reads as empty; a faulty one throws a ContentError.
namespace ember::Resources {

/// The folders that make up the tree. Where two hold one path, the earlier wins.
void SetRoots(std::vector<std::filesystem::path> roots);
std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension);
/// The paths of all files with that extension, sorted.
std::vector<std::string> List(std::string_view extension);

/// A .txt or .json file.
std::optional<std::string> LoadText(std::string_view path);
/// A .yaml file as it is written.
const Node* LoadNode(std::string_view path);
/// The root of a template: a tree that never runs, there to be instantiated.
Ref<SceneObject> LoadTemplate(std::string_view path);

/// Loads every YAML file of the tree, and answers the errors.
std::vector<std::string> CheckAll();

bool RegisterType(std::string name, void (*load)(std::string_view path));

namespace detail {

struct AssetKind {
    const std::type_info& id;
    std::string_view extension;
    Asset<void> (*loadFile)(const std::filesystem::path&);
    Asset<void> (*make)();
    void (*read)(const Node&, void*, const ReadScope&);
    void (*finish)(void*);
    const TypeInfo& (*info)();
};

Asset<void> LoadAsset(const AssetKind& kind, std::string_view path);
/// From a field: a path, which must exist, or the asset itself.
Asset<void> ReadAsset(const AssetKind& kind, const Node& node);

}  // namespace detail
}  // namespace ember::Resources
