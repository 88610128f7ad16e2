/*
 * Gives a benchmark its own app over a temporary asset folder. YAML handed to it becomes a
 * resource file, which is loaded as a template, instantiated if asked for, and then stepped frame
 * by frame.
 */
#pragma once

#include "platform/app/App.h"
#include "platform/app/TemporaryFolder.h"
#include "platform/content/Resources.h"
#include "platform/services/Format.h"
#include "platform/storage/Files.h"

#include <benchmark/benchmark.h>

namespace ember {

/// A world with the game's assets, stepped as a level is.
class BenchWorld {
public:
    BenchWorld() { Time::setPhysicsStep(1.0f / 240); }

    /// A template written in place.
    Ref<SceneObject> Template(const std::string& yaml) {
        // The counter goes up first, so names run Written1, Written2 and no template overwrites an
        // earlier one.
        const std::string path = Format("Written{}", ++m_Written);
        if (!Files::Write(m_Folder.path() / "assets" / (path + ".yaml"), yaml))
            throw std::runtime_error("cannot write " + path);
        return Resources::Require<SceneObject>(path);
    }
    Ref<SceneObject> Spawn(const std::string& yaml) { return Instantiate(Template(yaml)); }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i)
            m_App.world().RunFrame();
    }

private:
    // Declared before the app, which is built from its paths and must be destroyed first.
    TemporaryFolder m_Folder;
    App m_App{{m_Folder.path() / "data", {m_Folder.path() / "assets"}}};
    int m_Written = 0;
};

}  // namespace ember
