/*
 * Puts a body part's model on a stand, scaled to a common size whatever its own measurements are.
 * Init throws away the previous model, loads the new one by the name of its id, and passes the
 * copy to FitOnStand. That measures it while it has no parent, then hangs it on the stand, shrunk
 * or enlarged and shifted so that its middle lies at the stand's origin.
 */
#include "screens/itemlist/PartItem3D.h"

#include "levelend/giant/PartObj.h"
#include "platform/render/Renderer.h"
#include "shell/GameResourceManager.h"

namespace ember {

void PartItem3D::Describe(Fields<PartItem3D>& fields) {
    fields.Require("stand", &PartItem3D::stand);
    fields.Add("size", &PartItem3D::size);
}
REGISTER_COMPONENT(PartItem3D);

Ref<ListObj> PartItem3D::Init(const ListObjData& listObjData) {
    Destroy(m_Model);
    if (const Ref<PartObj> pref = GameResourceManager::LoadPartModel(NameOf(PartObjItem(listObjData.id)))) {
        const Ref<PartObj> part = Instantiate(pref);
        SetActive(part->model, true);
        m_Model = part->object();
        FitOnStand(part->transform());
    }
    return this;
}

/// The model is measured as a root, where world units are its own.
void PartItem3D::FitOnStand(Transform& model) const {
    model.SetLocalPose(Vec3(0), {}, Vec3(1));
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& renderer : model.GetAllInChildren<Renderer>()) {
        const Bounds piece = renderer->bounds();
        bounds = bounds.value_or(piece);
        bounds->Include(piece.min);
        bounds->Include(piece.max);
    }
    model.SetParent(stand, Keep::Local);
    if (!bounds)
        return;
    // With size 0.5, a model 2 units tall gets scale 0.25. If its centre was at y 1, it is moved
    // to y -0.25, because the offset has to shrink along with the model.
    const Vec3 sides = bounds->size();
    const float scale = size / std::max({sides.x, sides.y, sides.z});
    model.SetLocalPose(-bounds->center() * scale, {}, Vec3(scale));
}

}  // namespace ember
