#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace support {

inline constexpr double FrameSeconds = 1.0 / 60;

/// The folder of the test program, where `content`, `test-content` and `shots` are.
std::filesystem::path BuildFolder();
/// The tests' own content, laid over the game's.
std::vector<std::filesystem::path> ContentRoots();

/// An empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A bare engine with real content and a virtual clock. A fixture adds the systems it is about.
class EngineTest : public testing::Test {
protected:
    /// Instantiates a template written in place.
    engine::Object& Make(std::string json);
    void RunFrames(int count);
    void RunSeconds(double seconds);

    engine::Engine _engine{ContentRoots(), 1};
    engine::Scene& _scene = _engine.GetScene();

private:
    int _templateCount = 0;
};

/// `EXPECT_THAT(position, IsNear({1, 0, 0}, 0.01f))`.
testing::Matcher<engine::Vec3> IsNear(engine::Vec3 expected, float tolerance = 1e-3f);

} // namespace support

namespace glm {
void PrintTo(const vec3& vector, std::ostream* out);
}
