/*
 * Keeps the registry of component types and carries out the work on described fields: reading,
 * copying and checking them. A TypeInfo lists just what its own class declares, so each operation
 * follows the `base` chain and converts the object's address with toBase at every step.
 * ComponentType::Find leads from a name or a live component to the entry whose `info` starts that
 * chain.
 */
#include "platform/content/TypeInfo.h"

#include "platform/services/Format.h"

#include <cxxabi.h>

#include <map>
#include <typeindex>

namespace ember {
namespace {

// byId points into byName. A std::map does not move its entries when others are added, so these
// pointers and those that Find returns stay valid.
struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byId;
};

/// Filled before main, from many files.
Registry& TheRegistry() {
    // Being local, it is constructed on the first call, so registration works in whatever order
    // the files are initialised.
    static Registry registry;
    return registry;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence std::free. On failure it is null, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string name = spelled ? spelled.get() : type.name();
    for (const std::string_view scope : {"ember::", "(anonymous namespace)::"}) {
        // Removes the scope inside template arguments too: "ember::Ref<ember::Door>" becomes
        // "Ref<Door>".
        for (std::size_t at = 0; (at = name.find(scope)) != std::string::npos;)
            name.erase(at, scope.size());
    }
    return name;
}

SceneMember* CopyMap::Find(const SceneMember* source) const {
    const auto found = m_Copies.find(source);
    return found == m_Copies.end() ? nullptr : found->second;
}

void TypeInfo::ReadField(void* self, std::string_view field, const Node& value, const ReadScope& scope) const {
    // Goes from the class towards its bases, so a field hides one of the same name further down
    // the chain. `self` is converted first, while `type` is still the class that toBase belongs
    // to.
    for (const TypeInfo* type = this; type; self = type->base ? type->toBase(self) : nullptr, type = type->base) {
        const auto found = std::ranges::find(type->fields, field, &Field::name);
        if (found != type->fields.end()) {
            found->read(value, found->locate(self, found->member), scope);
            return;
        }
    }
    std::vector<std::string> valid;
    for (const TypeInfo* type = this; type; type = type->base)
        std::ranges::transform(type->fields, std::back_inserter(valid), &Field::name);
    value.FailUnknown(name + " field", field, valid);
}

void TypeInfo::ReadFields(void* self, const Node& map, const ReadScope& scope) const {
    for (const Node& entry : map.entries())
        ReadField(self, entry.key(), entry, scope);
}

void TypeInfo::CopyFields(const void* from, void* to, const CopyMap& copies) const {
    void* source = const_cast<void*>(from);  // Only to work out addresses.
    if (base)
        base->CopyFields(toBase(source), toBase(to), copies);
    for (const Field& field : fields)
        field.copy(field.locate(source, field.member), field.locate(to, field.member), copies);
}

std::string TypeInfo::Problem(const void* self) const {
    void* object = const_cast<void*>(self);  // Only to work out addresses.
    // Problems of the base come first, then empty required fields, then the checks. A check
    // therefore runs only when every required field, inherited ones included, is set.
    if (std::string problem = base ? base->Problem(toBase(object)) : ""; !problem.empty())
        return problem;
    for (const Field& field : fields) {
        if (field.isSet && !field.isSet(field.locate(object, field.member)))
            return Format("'{}' must not be empty", field.name);
    }
    for (const auto& check : checks) {
        if (std::string problem = check(self); !problem.empty())
            return problem;
    }
    return {};
}

// The class's own handler is found before an inherited one of the same name.
const TypeInfo::Handler* TypeInfo::FindHandler(std::string_view handler) const {
    const auto found = std::ranges::find(handlers, handler, &Handler::name);
    if (found != handlers.end())
        return &*found;
    return base ? base->FindHandler(handler) : nullptr;
}

bool ComponentType::Register(const ComponentType& type) {
    Registry& registry = TheRegistry();
    const auto [entry, added] = registry.byName.emplace(type.name, type);
    if (!added)
        throw std::logic_error(Format("two components are named {}", type.name));
    // Stores the address of the entry in the map, not of the argument, which may be gone after the
    // call.
    registry.byId.emplace(type.id, &entry->second);
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto& types = TheRegistry().byName;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Find(const Component& component) {
    const auto& types = TheRegistry().byId;
    // typeid of a polymorphic reference gives the actual class, so a component is found by what it
    // is and not as a plain Component.
    const auto found = types.find(typeid(component));
    return found == types.end() ? nullptr : found->second;
}

std::vector<std::string> ComponentType::names() {
    std::vector<std::string> all;
    for (const auto& [name, type] : TheRegistry().byName)
        all.push_back(name);
    return all;
}

}  // namespace ember
