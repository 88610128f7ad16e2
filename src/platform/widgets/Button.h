/*
 * A control that turns clicks into an event, on top of the press handling that it inherits.
 */
#pragma once

#include "platform/content/BoundEvent.h"
#include "platform/widgets/Control.h"

namespace ember {

class Button final : public Control, public IPointerClickHandler {
public:
    BoundEvent<> onClick;

    static void Describe(Fields<Button>& fields);

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace ember
