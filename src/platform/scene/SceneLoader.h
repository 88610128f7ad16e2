/*
 * Keeps a list of loaded scenes and a queue of pending loads, which RunRequests works through.
 * Each pending load shares its SceneLoad with whoever asked for it, so progress can be watched
 * from outside.
 */
#pragma once

#include "platform/content/TreeBuilder.h"
#include "platform/scene/Scenes.h"

namespace ember {

/// The loaded scenes, and the loads that wait for the frame's end.
class SceneLoader {
public:
    SceneLoader();

    std::shared_ptr<SceneLoad> Request(std::string name, LoadMode mode, bool async);
    void RunRequests();
    // The scene is built before Enter runs, so a throw from BuildScene leaves the loaded scenes
    // unchanged.
    void LoadNow(const std::string& name, LoadMode mode) { Enter(name, mode, TreeBuilder::BuildScene(name)); }
    void Unload(std::string_view name);

    const std::string& activeName() const { return m_ActiveName; }
    bool IsLoaded(std::string_view name) const;

private:
    struct Loaded {
        int id;
        std::string name;
        bool outlivesLoads;
    };
    struct Pending {
        std::string name;
        LoadMode mode;
        bool async;
        std::shared_ptr<SceneLoad> load;
        // Empty until Advance has built the scene; an async load keeps the result here between two
        // runs.
        std::optional<BuiltScene> built;
    };

    /// False while the load needs another frame.
    bool Advance(Pending& pending);
    void Enter(const std::string& name, LoadMode mode, const BuiltScene& built);
    template <class Predicate>
    void UnloadIf(Predicate unload);

    std::vector<Loaded> m_Loaded;
    std::vector<Pending> m_Pending;
    std::string m_ActiveName;
    int m_LastId;
};

}  // namespace ember
