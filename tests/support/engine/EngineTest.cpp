/*
 * Supplies what engine tests share: content folders found next to the test program, a temporary
 * folder, templates made from JSON, frames run at a fixed length, and comparing and printing of
 * vectors.
 */
#include "support/engine/EngineTest.h"

#include <cstdlib>

namespace support {

std::filesystem::path BuildFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

std::vector<std::filesystem::path> ContentRoots() {
    return {BuildFolder() / "test-content", BuildFolder() / "content"};
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "fallowmere-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so the path is valid only after this call.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error code so that removal cannot throw out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

engine::Object& EngineTest::Make(std::string json) {
    // The counter gives every template its own path.
    const std::string path = fmt::format("Made{}", ++_templateCount);
    _engine.GetContent().Define(path, engine::Template::Kind, std::move(json));
    return _scene.Instantiate(path);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        _engine.RunFrame(FrameSeconds);
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

namespace {
MATCHER_P2(IsWithin, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}
} // namespace

testing::Matcher<engine::Vec3> IsNear(engine::Vec3 expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

} // namespace support

// Lives in glm's namespace because GoogleTest finds it by the argument's type.
void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
