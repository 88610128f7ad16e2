/*
 * Finds content files under the root folders and turns them into nodes, templates and assets,
 * which are kept in a cache held by the World so that later requests share them. Requests look in
 * the cache first, then on disk, and store a result once it is complete. While a template or a
 * YAML asset is being built, its path is marked as loading, which turns a circular use into an
 * error instead of endless recursion. Files that do not exist give an empty result, while
 * unreadable or faulty ones throw.
 */
#include "platform/content/ResourceTree.h"

#include "platform/content/ObjectPaths.h"
#include "platform/content/TreeBuilder.h"
#include "platform/scene/World.h"
#include "platform/services/Format.h"
#include "platform/storage/Files.h"

#include <map>
#include <set>

namespace ember {
namespace {

namespace fs = std::filesystem;

// The transparent comparison lets find take a string_view without making a string.
template <class V>
using ByPath = std::map<std::string, V, std::less<>>;

std::vector<fs::path>& Roots() {
    static std::vector<fs::path> roots;
    return roots;
}

// A local static exists from its first use, so a RegisterType call during static initialisation
// finds the map ready, whichever source file is initialised first.
ByPath<void (*)(std::string_view)>& AssetTypes() {
    static ByPath<void (*)(std::string_view)> types;
    return types;
}

struct Cache {
    struct Template {
        Ref<SceneObject> root;
        // Whether TreeBuilder::Check has passed, which happens apart from building.
        bool checked = false;
    };

    // LoadNode hands out pointers into this map. They survive later loads, because adding to a
    // std::map moves no entries.
    ByPath<Node> nodes;
    ByPath<Template> templates;
    // Sorted by type before path, so one path can be loaded as two types without a mix-up.
    std::unordered_map<std::type_index, ByPath<Asset<void>>> assets;
    std::set<std::string, std::less<>> loading;
};

/// Marks a path as being loaded, which is how a file that uses itself is found.
class LoadingMark {
public:
    LoadingMark(std::string_view path, const Node& file) : m_Path(path) {
        // A throwing constructor runs no destructor, so the mark set by the outer load of this
        // path stays until that load ends.
        if (!World::Use<Cache>().loading.insert(m_Path).second)
            file.Fail(Format("'{}' uses itself", path));
    }
    // Runs after a failed load too, so that a later attempt is not mistaken for a cycle.
    ~LoadingMark() { World::Use<Cache>().loading.erase(m_Path); }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

private:
    std::string m_Path;
};

std::string ReadResource(const fs::path& file) {
    std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw ContentError(file.string() + ": cannot be read");
    return std::move(*text);
}

// Reads the file named by "use" first and this node over it, down a chain of any length. If the
// base has speed 2 and health 5 and this node says speed 3, the asset ends with speed 3 and health
// 5.
void ReadWithBases(const Resources::detail::AssetKind& kind, const Node& node, void* asset) {
    if (const Node* type = node.Find("type"); type && type->text() != kind.info().name)
        type->Fail(Format("this is a {}, where a {} is wanted", type->text(), kind.info().name));
    const Node* use = node.Find("use");
    if (use) {
        const Node* base = Resources::LoadNode(use->text());
        if (!base)
            use->FailUnknown(kind.info().name, use->text(), Resources::List(".yaml"));
        // Stays in place during the recursion, so a base that leads back to itself fails here.
        const LoadingMark mark(use->text(), *use);
        ReadWithBases(kind, *base, asset);
    }
    // These two keys are meant for this function and are kept from the reader. A node without them
    // is read directly, which saves the copy.
    if (use || node.Find("type"))
        kind.read(node.Without({"type", "use"}), asset, {});
    else
        kind.read(node, asset, {});
}

Asset<void> MakeAsset(const Resources::detail::AssetKind& kind, const Node& node) {
    Asset<void> asset = kind.make();
    ReadWithBases(kind, node, asset.get());
    // Tested after the bases and the node are read, since a required field may come from either.
    // The finishing step therefore sees values that have passed.
    if (const std::string problem = kind.info().Problem(asset.get()); !problem.empty())
        node.Fail(problem);
    if (kind.finish)
        kind.finish(asset.get());
    return asset;
}

void CheckFile(const std::string& path) {
    if (path.ends_with(".sound") || path == "settings")  // Read by the synthesiser and by Settings.
        return;
    if (const std::string scenes = TreeBuilder::ScenePath(""); path.starts_with(scenes)) {
        // Building the scene is the test, so its roots are destroyed again at once.
        for (SceneObject* root : TreeBuilder::BuildScene(path.substr(scenes.size())).roots)
            Destroy(root);
    } else if (const Node* type = Resources::LoadNode(path)->Find("type")) {
        std::vector<std::string> names;
        for (const auto& [name, load] : AssetTypes()) {
            if (name == type->text())
                return load(path);
            // Gathered for the suggestion, and complete by the time no type has matched.
            names.push_back(name);
        }
        type->FailUnknown("asset type", type->text(), names);
    } else {
        LoadUncheckedTemplate(path);
    }
}

}  // namespace

void Resources::SetRoots(std::vector<fs::path> roots) {
    Roots() = std::move(roots);
}

std::optional<fs::path> Resources::FindFile(std::string_view path, std::string_view extension) {
    // The extension is appended, not swapped, so "door.v2" becomes "door.v2.yaml". Normalising
    // first means that "a/../b" counts as "b", while "../b" still begins with ".." and is refused.
    const fs::path relative = fs::path(std::string(path).append(extension)).lexically_normal();
    if (path.empty() || relative.is_absolute() || *relative.begin() == "..")
        return {};
    // Roots are tried in order, so a file in an earlier one hides its namesake in a later one.
    for (const fs::path& root : Roots()) {
        if (std::error_code error; fs::is_regular_file(root / relative, error))
            return root / relative;
    }
    return {};
}

std::vector<std::string> Resources::List(std::string_view extension) {
    // The set sorts the paths and merges those found under several roots.
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, error)) {
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    for (const std::string_view extension : {".txt", ".json"}) {
        if (const auto file = FindFile(path, extension))
            return ReadResource(*file);
    }
    return {};
}

const Node* Resources::LoadNode(std::string_view path) {
    ByPath<Node>& nodes = World::Use<Cache>().nodes;
    if (const auto found = nodes.find(path); found != nodes.end())
        return &found->second;
    const auto file = FindFile(path, ".yaml");
    if (!file)
        return nullptr;
    // A parse that throws leaves no entry behind, so the next request reads the file again.
    return &nodes.emplace(path, Node::Parse(ReadResource(*file), Format("{}.yaml", path))).first->second;
}

SceneObject* LoadUncheckedTemplate(std::string_view path) {
    auto& templates = World::Use<Cache>().templates;
    if (const auto found = templates.find(path); found != templates.end())
        return &*found->second.root;
    const Node* node = Resources::LoadNode(path);
    if (!node)
        return nullptr;
    // The template enters the cache after it is built. Until then, a use of it from inside itself
    // misses the cache and is stopped by this mark.
    const LoadingMark mark(path, *node);
    // The root is named after the last part of the path, so "props/door" gives "door".
    SceneObject& root = TreeBuilder::BuildTemplate(*node, ObjectPaths::SplitLast(path, '/').second);
    templates.emplace(path, Cache::Template{root});
    return &root;
}

Ref<SceneObject> Resources::LoadTemplate(std::string_view path) {
    SceneObject* root = LoadUncheckedTemplate(path);
    if (!root)
        return {};
    if (bool& checked = World::Use<Cache>().templates.find(path)->second.checked; !checked) {
        TreeBuilder::Check(*root);
        // Set after Check returns, so a template that fails is checked again, and fails again, at
        // the next request.
        checked = true;
    }
    return root;
}

std::vector<std::string> Resources::CheckAll() {
    std::vector<std::string> errors;
    for (const std::string& path : List(".yaml")) {
        // One try for each file, so a faulty file adds its message and the rest are still checked.
        try {
            CheckFile(path);
        } catch (const std::exception& error) {
            errors.emplace_back(error.what());
        }
    }
    return errors;
}

bool Resources::RegisterType(std::string name, void (*load)(std::string_view path)) {
    // False when the name is already taken, in which case the earlier loader stays.
    return AssetTypes().emplace(std::move(name), load).second;
}

Asset<void> Resources::detail::LoadAsset(const AssetKind& kind, std::string_view path) {
    // Loading may add other types to the outer map meanwhile. The reference stays valid, as an
    // unordered_map does not move its elements when it grows.
    ByPath<Asset<void>>& assets = World::Use<Cache>().assets[kind.id];
    if (const auto found = assets.find(path); found != assets.end())
        return found->second;
    const auto file = FindFile(path, kind.extension);
    if (!file)
        return {};
    Asset<void> asset;
    if (kind.loadFile) {
        asset = kind.loadFile(*file);
    } else {
        // Kinds without loadFile have the extension ".yaml", the one LoadNode looks for, so the
        // file just found is there for it too.
        const Node& node = *LoadNode(path);
        const LoadingMark mark(path, node);
        asset = MakeAsset(kind, node);
    }
    assets.emplace(path, asset);
    return asset;
}

Asset<void> Resources::detail::ReadAsset(const AssetKind& kind, const Node& node) {
    if (node.isNull())
        return {};
    // Text is the path of an asset. A kind with its own file format cannot be written in place, so
    // for a map text() fails here.
    if (node.isScalar() || kind.loadFile) {
        if (Asset<void> asset = LoadAsset(kind, node.text()))
            return asset;
        node.FailUnknown(TypeName(kind.id), node.text(), List(kind.extension));
    }
    // An asset written in place is kept in its node and not in the cache by path. If making it
    // throws, the slot stays empty.
    if (!node.asset())
        node.asset() = MakeAsset(kind, node);
    return node.asset();
}

}  // namespace ember
