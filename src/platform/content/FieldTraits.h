/*
 * Turns content nodes into typed values and copies those values between objects, with the code for
 * a type chosen at compile time. Containers hand their elements back to FieldTraits, so a list of
 * references needs no code of its own. The scope travels down so that references can be resolved
 * by name, and the copy map so that they can be redirected to copies. The erased functions hide
 * the type behind void*, which lets tables of fields and asset kinds hold them as plain function
 * pointers.
 */
#pragma once

#include "platform/content/BoundEvent.h"
#include "platform/content/ContentEnum.h"
#include "platform/content/ResourceTree.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"

#include <map>

namespace ember {

// Holds too for a class that merely inherits Describe. InfoOf then sees that the function belongs
// to a base and links to the base's fields.
template <class T>
concept Described = requires {
    &T::Describe;
};

// Declared here and defined in Fields.h, which includes this header. Code that reads a described
// type therefore needs Fields.h as well.
template <class T>
const TypeInfo& InfoOf();

void ReadValue(const Node& node, bool& value);
void ReadValue(const Node& node, int& value);
void ReadValue(const Node& node, float& value);
void ReadValue(const Node& node, std::string& value);
void ReadValue(const Node& node, Vec2& value);
void ReadValue(const Node& node, Vec3& value);
void ReadValue(const Node& node, Vec4& value);
void ReadValue(const Node& node, Quat& value);
void ReadValue(const Node& node, Color& value);
void ReadValue(const Node& node, Curve& value);
void ReadValue(const Node& node, LayerMask& value);
int ReadLayer(const Node& node);
int ReadEnum(const Node& node, std::string_view names);

/// How a field of type V is read and copied. Beside the values above and the types below, V may be an enum with a
/// CONTENT_ENUM, a record with a Describe, or a class with its own `void Read(const Node&, const ReadScope&)`.
template <class V>
struct FieldTraits {
    static void Read(const Node& node, V& value, const ReadScope& scope) {
        // The order decides: a class with both its own Read and a Describe is read by its Read.
        if constexpr (std::is_enum_v<V>)
            value = static_cast<V>(ReadEnum(node, EnumNames(V{})));
        else if constexpr (requires { value.Read(node, scope); })
            value.Read(node, scope);
        else if constexpr (Described<V>)
            InfoOf<V>().ReadFields(&value, node, scope);
        else
            ReadValue(node, value);
    }
    static void Copy(const V& from, V& to, const CopyMap& copies) {
        // The assignment brings over what Describe does not mention. It has to come first, as it
        // would otherwise overwrite the references that CopyFields redirects.
        to = from;
        if constexpr (Described<V>)
            InfoOf<V>().CopyFields(&from, &to, copies);
    }
};

/// Reads any field type from a node.
template <class V>
V ReadAs(const Node& node, const ReadScope& scope = {}) {
    V value{};
    FieldTraits<V>::Read(node, value, scope);
    return value;
}

namespace detail {

template <class V>
void ReadErased(const Node& node, void* value, const ReadScope& scope) {
    FieldTraits<V>::Read(node, *static_cast<V*>(value), scope);
}

template <class V>
void CopyErased(const void* from, void* to, const CopyMap& copies) {
    FieldTraits<V>::Copy(*static_cast<const V*>(from), *static_cast<V*>(to), copies);
}

template <class V>
bool IsSetErased(const void* value) {
    // Text and lists are judged by empty(), which is tested first; references and assets convert
    // to bool. A number would count as unset at 0.
    if constexpr (requires(const V& v) { v.empty(); })
        return !static_cast<const V*>(value)->empty();
    else
        return static_cast<bool>(*static_cast<const V*>(value));
}

template <class T>
Ref<T> MemberOf(SceneObject& object) {
    if constexpr (std::same_as<T, SceneObject>)
        return object;
    else if constexpr (std::same_as<T, Transform>)
        return object.transform();
    else
        return object.Get<T>();
}

template <class T>
Resources::detail::AssetKind KindOf() {
    // A kind gets either loadFile or the trio of make, read and info. The loader tests loadFile to
    // tell the two sorts apart.
    Resources::detail::AssetKind kind{typeid(T), ".yaml"};
    if constexpr (requires { T::kExtension; }) {
        kind.extension = T::kExtension;
        kind.loadFile = [](const std::filesystem::path& file) -> Asset<void> { return T::LoadFile(file); };
    } else {
        kind.make = []() -> Asset<void> { return std::make_shared<T>(); };
        kind.read = ReadErased<T>;
        kind.info = InfoOf<T>;
        if constexpr (requires(T & asset) { asset.OnLoaded(); })
            kind.finish = [](void* asset) { static_cast<T*>(asset)->OnLoaded(); };
    }
    return kind;
}

}  // namespace detail

template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, const ReadScope& scope) {
        // Resolve fails by itself when it finds no object, so an empty result for a node that is
        // not null means that the object lacks the component.
        value = node.isNull() ? Ref<T>() : detail::MemberOf<T>(scope.Resolve(node, node.text()));
        if (!value && !node.isNull())
            node.Fail("'" + node.text() + "' has no " + TypeName(typeid(T)));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
        // A target that was itself copied is replaced by its copy. Otherwise the new reference
        // points to the same object as the old one.
        SceneMember* copy = copies.Find(from.get());
        to = copy ? Ref<T>(static_cast<T*>(copy)) : from;
    }
};

template <class T>
struct FieldTraits<Asset<T>> {
    static void Read(const Node& node, Asset<T>& value, const ReadScope&) {
        // The cast from void relies on KindOf<T>, whose id keys the cache by T and whose functions
        // make or load a T.
        value = std::static_pointer_cast<T>(Resources::detail::ReadAsset(detail::KindOf<T>(), node));
    }
    static void Copy(const Asset<T>& from, Asset<T>& to, const CopyMap&) { to = from; }
};

template <class V>
struct FieldTraits<std::vector<V>> {
    static void Read(const Node& node, std::vector<V>& value, const ReadScope& scope) {
        // Content replaces a list whole: [3] read over a default of [1, 2] leaves [3].
        value.clear();
        for (const Node& item : node.items())
            value.push_back(ReadAs<V>(item, scope));
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, const CopyMap& copies) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            FieldTraits<V>::Copy(from[i], to[i], copies);
    }
};

/// Entries are read over those that are there.
template <class V, class Less>
struct FieldTraits<std::map<std::string, V, Less>> {
    using Map = std::map<std::string, V, Less>;
    static void Read(const Node& node, Map& value, const ReadScope& scope) {
        // With a: 1 and b: 2 already there, a node of b: 3 and c: 4 leaves a: 1, b: 3 and c: 4.
        for (const Node& entry : node.entries())
            FieldTraits<V>::Read(entry, value[entry.key()], scope);
    }
    static void Copy(const Map& from, Map& to, const CopyMap& copies) {
        // Unlike Read, a copy must drop the keys that the source lacks.
        to.clear();
        for (const auto& [key, item] : from)
            FieldTraits<V>::Copy(item, to[key], copies);
    }
};

template <class V>
struct FieldTraits<std::optional<V>> {
    static void Read(const Node& node, std::optional<V>& value, const ReadScope& scope) {
        // Null clears the value. Otherwise a value already there is read over in place, and a
        // missing one is first made with its defaults.
        if (node.isNull())
            value.reset();
        else
            FieldTraits<V>::Read(node, value ? *value : value.emplace(), scope);
    }
    static void Copy(const std::optional<V>& from, std::optional<V>& to, const CopyMap& copies) {
        to.reset();
        if (from)
            FieldTraits<V>::Copy(*from, to.emplace(), copies);
    }
};

template <class... Args>
struct FieldTraits<BoundEvent<Args...>> {
    static void Read(const Node& node, BoundEvent<Args...>& value, const ReadScope& scope) {
        value.handlers.Read(node, scope);
    }
    static void Copy(const BoundEvent<Args...>& from, BoundEvent<Args...>& to, const CopyMap& copies) {
        to.handlers.CopyFrom(from.handlers, copies);
    }
};

}  // namespace ember
