#pragma once

#include "platform/content/Node.h"
#include "platform/scene/Component.h"

#include <unordered_map>
#include <variant>

namespace ember {

/// Where the references of the component being read are looked for. Empty in a data file.
struct ReadScope {
    SceneObject* holder = nullptr;
    std::span<SceneObject* const> roots;  ///< Of the file.

    /// The object at a path, or the root of the template "res:Path".
    SceneObject& Resolve(const Node& where, std::string_view path) const;
};

/// What stands in a copied tree for each object, transform and component of its source.
class CopyMap {
public:
    void Add(const SceneMember& source, SceneMember& copy) { m_Copies.emplace(&source, &copy); }
    /// Null for what lies outside the tree.
    SceneMember* Find(const SceneMember* source) const;

private:
    std::unordered_map<const SceneMember*, SceneMember*> m_Copies;
};

/// The one argument that a handler may take.
using HandlerArgument = std::variant<std::monostate, bool, float, std::string>;

/// What a class declared in its Describe. `self` is always a pointer to that very class.
struct TypeInfo {
    struct Field {
        std::string name;
        std::ptrdiff_t member;  ///< The bits of a pointer to member.
        void* (*locate)(void* self, std::ptrdiff_t member);
        void (*read)(const Node& node, void* value, const ReadScope& scope);
        void (*copy)(const void* from, void* to, const CopyMap& copies);
        bool (*isSet)(const void* value);  ///< Only on a required field.
    };
    struct Handler {
        std::string name;
        std::function<void(Component&, const HandlerArgument&)> call;
    };

    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* self) = nullptr;
    std::vector<Field> fields;
    std::vector<Handler> handlers;
    std::vector<std::function<std::string(const void* self)>> checks;

    void ReadField(void* self, std::string_view field, const Node& value, const ReadScope& scope) const;
    /// Every entry of a map, over the values that are there.
    void ReadFields(void* self, const Node& map, const ReadScope& scope) const;
    void CopyFields(const void* from, void* to, const CopyMap& copies) const;
    /// What is wrong with the values; empty when nothing is.
    std::string Problem(const void* self) const;
    const Handler* FindHandler(std::string_view handler) const;
};

/// The component types that content can name and that can be copied.
struct ComponentType {
    const char* name;
    const std::type_info& id;
    const TypeInfo& (*info)();
    std::unique_ptr<Component> (*make)();

    static bool Register(const ComponentType& type);
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const Component& component);
    static std::vector<std::string> names();
};

/// A class's name as it is written, without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace ember
