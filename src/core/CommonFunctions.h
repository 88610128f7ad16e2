#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/services/Calendar.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember {

struct RaycastHit;

namespace CommonFunctions {

/// Destroys the object of every item, be it an object, a transform or a component, and empties the list.
template <class T>
void ClearList(std::vector<Ref<T>>& list) {
    for (const Ref<T>& item : std::exchange(list, {}))
        DestroyObject(item);
}

/// Wall-clock seconds since 1970 UTC.
double GetTimeStampSeconds();
DateTime TimeStampSeconds2DateTime(double timeStamp);
/// "01:02:05", or from a day on "1d 01:01:01".
std::string TimeToDHMS(double secondsd);
/// "100:00".
std::string TimeToMS(double secondsd);

/// The first active object of that name, depth first from trans itself.
Ref<Transform> FindInChild(Transform& trans, std::string_view name);
/// Inactive objects below it keep their layers.
void SetLayerWithChilds(SceneObject& gameObject, int layer);
void SetGameObjLayer(SceneObject& gameObject, int layerChild);

/// A name of more than nine characters is cut to eight, and gets "..." when showExtend is set.
std::string GetShowedName(std::string_view name, bool showExtend);
/// In the x-y plane, by degrees.
Vec3 ClockwiseRotateAround(const Vec3& pos, const Vec3& center, float angle);
/// Cuts toward zero; a round of 100 keeps two decimals.
float FloatRound(float value, int round);
/// Whether something stands between two places, on a level line at a height of 1.
bool CheckBlockWithObj(const Vec3& fromPos, const Vec3& toPos, RaycastHit& hit, LayerMask layer);

}  // namespace CommonFunctions
}  // namespace ember
