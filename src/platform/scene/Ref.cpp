/*
 * Gives each tracked object a slot in a shared table, by which a Ref can tell whether its target
 * still exists. Freed slots are used again.
 */
#include "platform/scene/Ref.h"

#include "platform/content/TypeInfo.h"

namespace ember {
namespace {

constinit std::vector<std::uint32_t> s_FreeSlots;

}  // namespace

Tracked::Tracked() {
    if (s_FreeSlots.empty()) {
        m_Slot = static_cast<std::uint32_t>(s_Slots.size());
        s_Slots.emplace_back();
    } else {
        m_Slot = s_FreeSlots.back();
        s_FreeSlots.pop_back();
    }
}

Tracked::~Tracked() {
    Slot& slot = s_Slots[m_Slot];
    // A Ref stamped with generation 1 will not match the slot's next owner, which has 2.
    slot = {slot.generation + 1, false};
    s_FreeSlots.push_back(m_Slot);
}

void Tracked::ThrowUnreachable(const std::type_info& refType, bool empty) {
    throw std::logic_error((empty ? "followed an empty " : "followed a stale ") + TypeName(refType));
}

}  // namespace ember
