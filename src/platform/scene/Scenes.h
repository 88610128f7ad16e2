#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ember {

enum class LoadMode {
    Single,    ///< Replaces the loaded scenes, but for those marked `outlivesLoads`.
    Additive,  ///< Joins them.
};

struct SceneLoad {
    float progress = 0;  ///< 0 to 1.
    bool isDone = false;
    bool failed = false;  ///< Done, but the scene is missing or faulty: the log says which, and the old scenes stay.
};

/// The scene "Name" is the content file Scenes/Name.
namespace Scenes {

bool Exists(std::string_view name);
/// The scene of the last single load, which new root objects join.
const std::string& active();
bool IsLoaded(std::string_view name);

/// Loads when this frame ends.
void Load(std::string name, LoadMode mode = LoadMode::Single);
/// Reads the scene when this frame ends and enters it when the next one does.
std::shared_ptr<const SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Single);
/// Loads inside the call, and throws a ContentError for a missing or faulty scene. Not for use inside a frame.
void LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);
/// Destroys the scene's objects.
void Unload(std::string_view name);

}  // namespace Scenes
}  // namespace ember
