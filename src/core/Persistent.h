#pragma once

#include "platform/scene/SceneObject.h"

#include <string>

namespace ember {

/// A T on a new object of its own, which no scene load removes.
template <class T>
Ref<T> MakePersistent(std::string name) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->KeepAcrossLoads();
    return object->Add<T>();
}

}  // namespace ember
