#pragma once

#include "platform/content/TypeInfo.h"

/// How content names objects and components.
namespace ember::ObjectPaths {

/// The object at a path that stays at or below `start`; null when there is none. An empty path is `start`.
SceneObject* FindBelow(SceneObject& start, const Node& where, std::string_view path);
/// The same, but a miss is an error.
SceneObject& RequireBelow(SceneObject& start, const Node& where, std::string_view path);

/// The object's first component of the named type, or of a type that inherits its fields.
Component* FindComponent(const SceneObject& object, std::string_view type);

/// "a/b/c" cut at its last '/' gives "a/b" and "c". With no such character, the first half is empty.
std::pair<std::string_view, std::string_view> SplitLast(std::string_view text, char separator);

/// Parents before children.
void ForEachInTree(SceneObject& root, const std::function<void(SceneObject&)>& visit);

}  // namespace ember::ObjectPaths
