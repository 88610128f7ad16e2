/*
 * Runs a test inside a launched app whose data and written assets live in a temporary folder. The
 * constructor sets a log listener before it launches, so start-up is heard too. Surroundings holds
 * what outlasts a relaunch: the folder, the log lines and the faults. The destructor turns the
 * faults nobody took into test failures.
 */
#include "support/WorldTest.h"

#include "platform/app/App.h"
#include "platform/app/TemporaryFolder.h"
#include "platform/render/Screen.h"
#include "platform/services/Device.h"
#include "platform/services/Format.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/storage/Files.h"

#include <mutex>

namespace ember {

struct WorldTest::Surroundings {
    TemporaryFolder folder;
    std::mutex mutex;  ///< Worker threads log too.
    std::vector<std::string> lines;
    std::vector<std::string> faults;
    // Declared last so that it is destroyed before the folder it uses, and optional so that
    // Relaunch can end it and build another.
    std::optional<App> app;
};

WorldTest::WorldTest() : m_Surroundings(std::make_unique<Surroundings>()) {
    Log::SetListener([&log = *m_Surroundings](Log::Level level, std::string_view text) {
        const std::scoped_lock lock(log.mutex);
        log.lines.emplace_back(text);
        if (level == Log::Level::Fault)
            log.faults.emplace_back(text);
    });
    Relaunch();
}

WorldTest::~WorldTest() {
    // The app ends while the listener is still set, so faults from its shutdown count. The
    // listener refers to m_Surroundings and must be gone before that is.
    m_Surroundings->app.reset();
    Log::SetListener({});
    for (const std::string& fault : TakeFaults())
        ADD_FAILURE() << "Fault: " << fault;
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        world().RunFrame();
}

void WorldTest::RunSeconds(float seconds) {
    RunFrames(int(std::lround(seconds * Time::kFramesPerSecond)));
}

bool WorldTest::RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; !done(); ++frame) {
        // The condition is asked before each frame and once more after the last, so 0 seconds
        // means one question and no frame.
        if (float(frame) >= seconds * Time::kFramesPerSecond)
            return false;
        RunFrames();
    }
    return true;
}

void WorldTest::Relaunch() {
    m_Surroundings->app.reset();
    m_Surroundings->app.emplace(
        App::Options{dataFolder(), {m_Surroundings->folder.path() / "assets", App::programFolder() / "test-assets"}});
    // The same seed at each launch makes the random draws repeat.
    Random::Seed(1);
    Device::setSystemLanguage(Device::Language::English);
    Screen::SetSize(540, 960);
}

void WorldTest::WriteAsset(const std::string& file, const std::string& text) {
    ASSERT_TRUE(Files::Write(m_Surroundings->folder.path() / "assets" / file, text));
}

Ref<SceneObject> WorldTest::Spawn(const std::string& yaml) {
    // Gives Spawned1, Spawned2 and so on, so that templates in one test do not overwrite each
    // other.
    const std::string path = Format("Spawned{}", ++m_Spawned);
    WriteAsset(path + ".yaml", yaml);
    return Instantiate(Resources::Require<SceneObject>(path));
}

int WorldTest::Logged(std::string_view text) const {
    const std::scoped_lock lock(m_Surroundings->mutex);
    return int(std::ranges::count_if(m_Surroundings->lines,
                                     [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> WorldTest::TakeFaults() {
    const std::scoped_lock lock(m_Surroundings->mutex);
    return std::exchange(m_Surroundings->faults, {});
}

std::filesystem::path WorldTest::dataFolder() const {
    return m_Surroundings->folder.path() / "data";
}

testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance) {
    // The bound is inclusive, and a NaN coordinate fails.
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vec3(tolerance))))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y,
                                                 actual.z, tolerance, expected.x, expected.y, expected.z);
}

}  // namespace ember
