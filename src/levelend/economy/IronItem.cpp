/*
 * Lets a player's cart pick up the ore on touch, and then reports the pickup through onGet.
 */
#include "levelend/economy/IronItem.h"

#include "level/player/Player.h"
#include "level/player/PlayerTouch.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"

namespace ember {

void IronItem::Describe(Fields<IronItem>& fields) {
    fields.Add("value", &IronItem::value);
}
REGISTER_COMPONENT(IronItem);

void IronItem::OnTouchBegin(Collider& other) {
    const Ref<Player> player = CartOwner(other);
    // GetItem comes last because it is the call that takes the piece. When it refuses, the piece
    // stays and can be touched again.
    if (m_Got || !player || player->giant() || !player->GetItem(*this))
        return;
    m_Got = true;
    Get<Collider>()->setEnabled(false);  // A cartful of moving triggers is dear.
    Call(onGet, *this);
}

}  // namespace ember
