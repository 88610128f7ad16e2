#pragma once

#include "ui/tween/QTransformAnim.h"

namespace ember {

struct ListObjData {
    int id = 0;
};

/// One model of a 3D list.
class ListObj : public Component {
public:
    Vec3 startPos;  ///< Its local position when the row was built.

    QTransformAnim& transformAnim() { return AddOnce(m_TransformAnim); }

    /// Fills the model from its data, and gives the item itself.
    virtual Ref<ListObj> Init(const ListObjData& listObjData) = 0;

private:
    Ref<QTransformAnim> m_TransformAnim;
};

}  // namespace ember
