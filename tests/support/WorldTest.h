#pragma once

#include "platform/content/Resources.h"
#include "platform/scene/World.h"

#include <gtest/gtest.h>

namespace ember {

/// A fresh world with the game's assets and an empty data folder. A fault fails the test unless it is expected.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when the time runs out first.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10);
    /// Quits and starts a new world on the same data folder.
    void Relaunch();

    /// Adds a file to the resource tree, such as "Scenes/Yard.yaml". It hides a shipped one of that path.
    void WriteAsset(const std::string& file, const std::string& text);
    /// Instantiates a template written in place.
    Ref<SceneObject> Spawn(const std::string& yaml);
    /// A new object with a T on it.
    template <class T>
    Ref<T> Make() {
        return SceneObject::Create(TypeName(typeid(T)))->Add<T>();
    }

    /// How many log lines so far hold this text.
    int Logged(std::string_view text) const;
    /// The faults since the last call, which then do not fail the test.
    std::vector<std::string> TakeFaults();

    static World& world() { return World::current(); }
    std::filesystem::path dataFolder() const;

private:
    struct Surroundings;

    std::unique_ptr<Surroundings> m_Surroundings;
    int m_Spawned = 0;
};

/// For EXPECT_TRUE: each coordinate within the tolerance.
testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f);

}  // namespace ember
