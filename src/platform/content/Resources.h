#pragma once

#include "platform/content/Fields.h"

namespace ember::Resources {

/// For SceneObject, Transform or a component: a Ref to that on the root of a template. For any other T: an Asset.
/// An asset class is read in one of two ways. With `kExtension` and `static Asset<T> LoadFile(path)` it reads its
/// own file. Otherwise it is a YAML map (see FieldTraits) that a file marks with `type`, that a field may hold in
/// place of a path, and that may begin from another with `use`; its `OnLoaded()`, if it has one, runs last.
template <class T>
auto Load(std::string_view path) {
    if constexpr (std::derived_from<T, SceneMember>) {
        const Ref<SceneObject> root = LoadTemplate(path);
        return root ? ember::detail::MemberOf<T>(*root) : Ref<T>();
    } else {
        return std::static_pointer_cast<T>(detail::LoadAsset(ember::detail::KindOf<T>(), path));
    }
}

/// The same for what the game cannot do without: a missing resource throws a ContentError.
template <class T>
auto Require(std::string_view path) {
    auto loaded = Load<T>(path);
    if (!loaded)
        throw ContentError("the " + TypeName(typeid(T)) + " '" + std::string(path) + "' is missing");
    return loaded;
}

}  // namespace ember::Resources

/// In the source file of every class that a data file names in its `type`.
#define REGISTER_ASSET(Type)                                                                                           \
    [[maybe_unused]] static const bool kRegistered##Type =                                                             \
        ::ember::Resources::RegisterType(#Type, [](std::string_view path) { ::ember::Resources::Load<Type>(path); })
