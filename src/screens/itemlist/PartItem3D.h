#pragma once

#include "screens/itemlist/ListObj.h"

namespace ember {

/// Shows the body-part item whose id its data holds. An id with no model leaves the stand empty.
class PartItem3D : public ListObj {
public:
    Ref<Transform> stand;  ///< The model is centred on it.
    float size = 0.5f;     ///< Of the model's longest side, whatever it measures on a giant.

    static void Describe(Fields<PartItem3D>& fields);

    Ref<ListObj> Init(const ListObjData& listObjData) override;

private:
    void FitOnStand(Transform& model) const;

    Ref<SceneObject> m_Model;
};

}  // namespace ember
