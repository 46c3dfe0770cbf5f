/*
 * Renders small scenes made from JSON text and judges the pictures by the colours at chosen world
 * points, by comparing them pixel by pixel, and by the counted triangles and draw calls. The
 * fixture supplies an engine with rendering installed and one camera; a test then makes objects,
 * captures, changes something and captures again. Loose colour margins serve where only a hue or a
 * shadow matters, and equality, or one step in 255, where two ways of drawing must agree. Objects
 * made or moved show in the next capture at once, but after Destroy or the posing of a bone the
 * tests run a frame before they capture again.
 */
#include "engine/render/Rendering.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Studio.h"
#include "engine/render/effects/ParticleSystem.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using support::IsNear;

// The members depend on their order: rendering is installed first, then the camera's object is
// made, and only then does the constructor's body set the screen size.
class RenderingTest : public support::EngineTest {
protected:
    // A small picture keeps the many captures cheap. Its middle is pixel (160, 90), which the
    // tests of screen points count on.
    RenderingTest() { _engine.SetScreenSize({320, 180}); }

    // Takes a whole new picture on each call, so two calls may show different states. Use SeenIn
    // where several points have to come from one picture.
    Color Seen(Vec3 point) { return SeenIn(_rendering.Capture(), point); }

    // Projects the point with the camera as it stands now, not as it stood when the picture was
    // taken, so the camera and the screen size must not have changed in between. The fraction of
    // the pixel is cut off, and depth is dropped, so the colour is that of whatever stands nearest
    // on the line to the point.
    Color SeenIn(const Picture& picture, Vec3 point) {
        const glm::ivec2 pixel(_camera.WorldToScreenPoint(point));
        return picture.ColorAt(pixel.x, pixel.y);
    }

    // Must stay declared above _camera, since members are initialised in the order of their
    // declaration.
    Rendering& _rendering = InstallRendering(_engine);
    // From 8 m up and 8 m back, looking down at 45 degrees, the middle of the picture falls on the
    // world's origin. Tests that leave the camera alone put what they look at near there.
    Camera& _camera =
        Make(R"({"position": [0, 8, -8], "rotation": [45, 0, 0], "components": {"Camera": {}}})").Require<Camera>();
};

TEST_F(RenderingTest, ScreenPointsAndRaysAgree) {
    // The point lies right of the line of sight and above it: it is (2, -7, 11) from the camera,
    // which along the camera's up axis is (-7 + 11) * 0.707, about 2.8. So both screen coordinates
    // must exceed the middle's.
    const Vec3 point{2, 1, 3}, screen = _camera.WorldToScreenPoint(point);
    EXPECT_GT(screen.x, 160);
    EXPECT_GT(screen.y, 90);
    const Ray ray = _camera.ScreenPointToRay(Vec2(screen));
    // Going along the ray by the plain distance reaches the point only if the ray's direction has
    // length one and passes through it, so this one check covers both.
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point));
    // This point is behind the camera, about 9 m against the line of sight, which a negative depth
    // must tell.
    EXPECT_LT(_camera.WorldToScreenPoint({0, 9, -20}).z, 0);
}

TEST_F(RenderingTest, StaticLooseAndSkinnedThingsCastShadowsUntilTheyGo) {
    Make(R"({"components": {"Environment": {"sunAngle": [90, 45]},
                            "MeshRenderer": {"model": {"shapes": [{"plane": 40, "color": "stone"}]}}}})");
    const Vec3 shaded{-3, 0, 0};
    const float lit = Seen(shaded).r;
    // Each string ends in the name of the component that is to take the model, since the format
    // below goes on with a colon and the model. The scenery marker is a separate component in
    // front of it.
    for (const char* components :
         {R"("StaticScenery": {}, "MeshRenderer")", R"("MeshRenderer")", R"("SkinnedMeshRenderer")"}) {
        Object& block = Make(fmt::format(R"({{"position": [0, 3, 0], "children": {{"Bone": {{}}}}, "components": {{
            {}: {{"model": {{"shapes": [{{"box": 1, "bone": "Bone"}}]}}}}}}}})",
                                         components));
        EXPECT_LT(Seen(shaded).r, lit - 0.15f) << components;
        block.Destroy();
        RunFrames(1);
        // Equality is meant: once the block is gone, the same scene is drawn as for the first
        // picture, so the least remainder of a shadow shows.
        EXPECT_EQ(Seen(shaded).r, lit) << components;
    }
}

// Compares a wall 120 m off in two pictures, one with a shadow range of 0 and one with the default
// range. The first ground is destroyed and a frame run before the second picture, so that only one
// ground and one sun are there at a time.
TEST_F(RenderingTest, ShadowsFallOnWhatReachesFarBeyondThemAndWhatLiesBeyondLooksAsWithoutShadows) {
    const char* const ground = R"("MeshRenderer": {"model": {"shapes": [{"plane": 400, "color": "stone"}]}})";
    const char* const far = R"({"position": [0, 0, 120], "components": {"MeshRenderer": {"model": {
        "shapes": [{"box": [30, 20, 2], "on": 0}]}}}})";
    Object& withoutShadows = Make(
        fmt::format(R"({{"components": {{"Environment": {{"sunAngle": [90, 45], "shadowRange": 0}}, {}}}}})", ground));
    Object& wall = Make(far);
    // One view has to hold both points. Seen from the camera, the wall's face is about 1 degree
    // above the horizon and the shaded spot 45 below it, so with a pitch of 20 they lie some 21
    // degrees above and 25 below the middle.
    _camera.GetObject().SetRotation(Euler(20, 0, 0));
    const Picture plain = _rendering.Capture();
    withoutShadows.Destroy();
    Make(fmt::format(R"({{"components": {{"Environment": {{"sunAngle": [90, 45]}}, {}}}}})", ground));
    RunFrames(1);
    // The wall is 2 m thick about z = 120, so its near face is at 119, and 10 is half its height.
    const Vec3 wallFace{0, 10, 119}, shaded{-3, 0, 0};
    EXPECT_EQ(Seen(wallFace), SeenIn(plain, wallFace));
    // The ground runs from under the camera to far beyond the shadows, and takes them where it is near.
    const float lit = Seen(shaded).r;
    Make(R"({"position": [0, 3, 0], "components": {"MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}})");
    EXPECT_LT(Seen(shaded).r, lit - 0.15f);
    wall.Destroy();
}

TEST_F(RenderingTest, ASkinnedShapeFollowsItsBone) {
    Make(R"({"components": {"MeshRenderer": {"model": {"shapes": [{"plane": 40, "color": "stone"}]}}}})");
    Object& figure = Make(R"({"children": {"Arm": {}, "Leg": {}}, "components": {"SkinnedMeshRenderer": {"model": {
        "shapes": [{"box": 1, "color": "red", "bone": "Arm"}, {"box": 1, "color": "blue", "bone": "Leg"}]}}}})");
    // Casting no shadow, this one is drawn in the picture alone.
    Object& unshaded = Make(R"({"children": {"Hand": {}}, "components": {"SkinnedMeshRenderer": {"shadows": false,
        "model": {"shapes": [{"box": 1, "color": "#20C040", "bone": "Hand"}]}}}})");
    const Vec3 arm{3, 1, 2}, leg{-3, 1, 1}, hand{0, 1, 4};
    // Taken while the arm still is at the figure's origin, so what shows at this point is the bare
    // ground behind it.
    const Color ground = Seen(arm);
    RunFrames(1);
    figure.Find("Arm")->SetLocalPosition(arm);
    figure.Find("Leg")->SetLocalPosition(leg);
    unshaded.Find("Hand")->SetLocalPosition(hand);
    RunFrames(1);
    // One picture, in which the shadows are drawn again first, under the figure that moved.
    const Picture moved = _rendering.Capture();
    const Color atArm = SeenIn(moved, arm), atLeg = SeenIn(moved, leg), atHand = SeenIn(moved, hand);
    // Where the figure stood before its bones moved. The ground seen here is another spot than the
    // one sampled above, hence the margin instead of equality.
    const Color atStart = SeenIn(moved, {0, 0.5f, 0});
    EXPECT_GT(atArm.r, atArm.b + 0.2f);
    EXPECT_GT(atLeg.b, atLeg.r + 0.2f);
    EXPECT_GT(atHand.g, std::max(atHand.r, atHand.b) + 0.2f);
    EXPECT_THAT(Vec3(atStart.r, atStart.g, atStart.b), IsNear(Vec3(ground.r, ground.g, ground.b), 0.15f));
}

TEST_F(RenderingTest, AShapeBentBetweenTwoBonesReachesFromOneToTheOther) {
    Make(R"({"components": {"MeshRenderer": {"model": {"shapes": [{"plane": 40, "color": "stone"}]}}}})");
    Object& ram = Make(R"({"children": {"Low": {}, "High": {}}, "components": {"SkinnedMeshRenderer": {"model": {
        "shapes": [{"box": [0.6, 1, 0.6], "from": [0, 0.5, 0], "to": [0, 2.5, 0], "color": "red",
                    "bone": ["Low", "High"]}]}}}})");
    const Color ground = Seen({2, 0, 3});
    // Only the upper bone moves. A point halfway up, at 1.5 between the ends at 0.5 and 2.5, takes
    // half of the 3 m and arrives at x = 1.5, which is the second point looked at below.
    ram.Find("High")->SetLocalPosition({3, 0, 0});
    RunFrames(1);
    // The bottom stays, the top goes all the way, and the middle half of it.
    const Picture bent = _rendering.Capture();
    for (const Vec3& point : {Vec3(0, 0.6f, 0), Vec3(1.5f, 1.5f, 0), Vec3(3, 2.4f, 0)}) {
        const Color seen = SeenIn(bent, point);
        EXPECT_GT(seen.r, seen.b + 0.2f) << point.x;
    }
    // The middle has moved 1.5 m aside and the shape is only 0.3 m to either side of its axis, so
    // the line of sight through its old place must reach the ground.
    const Color atOldMiddle = SeenIn(bent, {0, 1.5f, 0});
    EXPECT_THAT(Vec3(atOldMiddle.r, atOldMiddle.g, atOldMiddle.b), IsNear(Vec3(ground.r, ground.g, ground.b), 0.15f));
}

// Draws the same two shapes once through a bone and once through the object's own transform, and
// wants the same picture. The bone's text goes in at {0}; the result is then handed to the outer
// format as an argument, so its braces are not read as format fields again.
TEST_F(RenderingTest, AFigureIsLitJustAsTheSameShapeStandingLoose) {
    // Turned and stretched, so that its normals have to be turned and stretched back.
    constexpr std::string_view Shapes = R"([{{"box": [1, 2, 1], "color": "red"{0}}},
        {{"sphere": [0.8, 0.8, 0.8], "sides": 16, "smooth": true, "color": "sky", "at": [0, 1.5, 0]{0}}}])";
    // Used on the bone in one case and on the object itself in the other, so that both shapes
    // stand under exactly the same transform.
    const auto place = [](Object& object) {
        object.SetLocalPosition({1, 1.5f, 0.5f});
        object.SetLocalRotation(Euler(20, 35, -15));
        object.SetLocalScale({1.3f, 0.7f, 1});
    };
    Make(R"({"components": {"Environment": {"sunAngle": [120, 35], "shadowRange": 0},
                            "MeshRenderer": {"model": {"shapes": [{"plane": 40, "color": "stone"}]}}}})");
    // The scene without the shapes, against which the pixels they cover are counted.
    const Picture empty = _rendering.Capture();
    Object& figure = Make(fmt::format(
        R"({{"children": {{"Bone": {{}}}}, "components": {{"SkinnedMeshRenderer": {{"model": {{"shapes": {}}}}}}}}})",
        fmt::format(Shapes, R"(, "bone": "Bone")")));
    place(*figure.Find("Bone"));
    RunFrames(1);
    const Picture posed = _rendering.Capture();
    figure.Destroy();
    place(Make(fmt::format(R"({{"components": {{"MeshRenderer": {{"model": {{"shapes": {}}}}}}}}})",
                           fmt::format(Shapes, ""))));
    RunFrames(1);
    const Picture loose = _rendering.Capture();

    int shown = 0, apart = 0;
    for (std::size_t pixel = 0; pixel < posed.pixels.size(); ++pixel) {
        // Without this count two pictures that both lacked the shapes would agree and pass.
        shown += posed.pixels[pixel] != empty.pixels[pixel];
        // Widened to int before subtracting, since bytes would wrap: 100 - 101 must give a
        // difference of 1, not 255.
        const glm::ivec4 difference = glm::abs(glm::ivec4(posed.pixels[pixel]) - glm::ivec4(loose.pixels[pixel]));
        // Counts a pixel once if any channel is off by more than 1. So 100 against 101 passes as
        // rounding, and 100 against 102 does not.
        apart += glm::any(glm::greaterThan(difference, glm::ivec4(1)));
    }
    EXPECT_GT(shown, 500);
    EXPECT_EQ(apart, 0);
}

TEST_F(RenderingTest, AShadowFollowsWhatMovesAndLeavesNoneWhereItWas) {
    Make(R"({"components": {"Environment": {"sunAngle": [90, 45]}, "StaticScenery": {},
                            "MeshRenderer": {"model": {"shapes": [{"plane": 40, "color": "stone"}]}}}})");
    // The sun stands 45 degrees up in the east, so a block 3 m up shades the ground 3 m west of it.
    const Vec3 toShade{-3, -3, 0}, still{-2, 3, 9};
    // Taken before the still block exists, while the values for the stops below are taken with it
    // in place but before the moving block is made. Each value is thus the light without just the
    // one block whose shadow is looked for.
    const float litUnderStill = Seen(still + toShade).r;
    Make(R"({"position": [-2, 3, 9], "components": {"MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}})");
    // The first place comes again as the fourth, so a shadow must also return correctly to where
    // it has been before.
    const std::vector<Vec3> stops{{5, 3, 8}, {-4, 3, 3}, {4, 3, 1}, {5, 3, 8}, {-1, 3, 6}};
    std::vector<float> lit;
    for (const Vec3& stop : stops)
        lit.push_back(Seen(stop + toShade).r);
    Object& block = Make(R"({"components": {"MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}})");
    for (std::size_t stop = 0; stop < stops.size(); ++stop) {
        // No frame is run after the move, so the capture itself has to notice that a caster has
        // moved and draw its shadow anew.
        block.SetPosition(stops[stop]);
        EXPECT_LT(Seen(stops[stop] + toShade).r, lit[stop] - 0.15f) << stop;
        // The still block's shadow has to outlast each redrawing caused by the other block.
        EXPECT_LT(Seen(still + toShade).r, litUnderStill - 0.15f) << stop;
        // Places are compared by value and not by index, because stops 0 and 3 are the same: while
        // the block is at one of them, the other is rightly in shade.
        for (std::size_t other = 0; other < stops.size(); ++other)
            if (stops[other] != stops[stop]) {
                EXPECT_EQ(Seen(stops[other] + toShade).r, lit[other]) << stop << " " << other;
            }
    }
}

// Compares a picture whose shadow map may have been carried over from the previous camera position
// with one drawn from nothing at the same position. They must be equal to the byte.
TEST_F(RenderingTest, TheSceneryShadowsMovedAlongWithTheCameraMatchThoseDrawnAfresh) {
    _engine.SetScreenSize({640, 360});
    Make(R"({"components": {"Environment": {"sunAngle": [120, 40]}, "StaticScenery": {},
                            "MeshRenderer": {"model": {"shapes": [{"plane": 400, "color": "stone"}]}}}})");
    // Fifteen by fifteen pillars 9 m apart, so that they reach from -63 to 63 both ways and new
    // ones come into reach wherever the camera goes.
    Make(R"({"components": {"StaticScenery": {}, "MeshRenderer": {"model": {"shapes": [
        {"box": [1, 6, 1], "on": 0, "repeat": [[15, 9, 0, 0], [15, 0, 0, 9]], "at": [-63, 0, -63]}]}}}})");
    Object& camera = _camera.GetObject();
    // Looking low along one axis and then the other, so that what comes in at the sides of the map shows.
    for (const float heading : {0.0f, 90.0f}) {
        camera.SetRotation(Euler(12, heading, 0));
        // Steps of unequal length, and a return past the start: 7 m, then 8 m, then 24 m back.
        for (const float along : {0.0f, 7.0f, 15.0f, -9.0f}) {
            // The camera moves across its line of sight, along x when it looks along z and along z
            // when it looks along x.
            camera.SetPosition(heading == 0 ? Vec3(along, 8, 0) : Vec3(0, 8, along));
            const Picture moved = _rendering.Capture();
            // New scenery far away makes the map be drawn again from nothing.
            Make(R"({"position": [0, 0, 900], "components": {"StaticScenery": {},
                     "MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}})");
            EXPECT_TRUE(_rendering.Capture().pixels == moved.pixels) << heading << " " << along;
        }
    }
}

// Takes four pictures, the merged scenery under the first sun and the second, then the loose thing
// under the second and the first. Thus each Environment is added and removed once, and the pairs
// that are compared share a sun.
TEST_F(RenderingTest, SceneryIsLitJustAsTheSameThingStandingLooseAndAgainUnderANewSun) {
    // Faces turned every way to the sun and the sky, flat and smooth, in several colours, one of them glowing; no
    // shadows, which the scenery draws in a map of its own.
    constexpr std::string_view Model = R"({"model": {"shapes": [
        {"plane": 40, "color": "stone"},
        {"box": [2, 3, 2], "color": "red", "rot": [0, 30, 0], "at": [-2, 0, 1]},
        {"sphere": [1.5, 1.5, 1.5], "sides": 24, "smooth": true, "color": "green", "at": [2, 1.5, 0]},
        {"cylinder": [0.6, 2], "axis": "x", "color": "sky", "glow": 0.6, "at": [0, 0.6, -3]}]}})";
    Make(R"({"components": {"Environment": {"sunAngle": [120, 35], "shadowRange": 0}}})");
    const Picture empty = _rendering.Capture();
    Object& scenery = Make(fmt::format(R"({{"components": {{"StaticScenery": {{}}, "MeshRenderer": {}}}}})", Model));
    const Picture merged = _rendering.Capture();
    // A second Environment beside the first, which stays. While this one exists it is the one
    // expected to light the scene, and destroying it brings the first sun back.
    Object& newSun = Make(R"({"components": {"Environment": {"sunAngle": [250, 60], "shadowRange": 0,
                                                            "sunColor": "#8C7050"}}})");
    // No frame is run since the new sun was made, so the capture has to light the merged scenery
    // again by itself.
    const Picture mergedUnderNewSun = _rendering.Capture();
    scenery.Destroy();
    Make(fmt::format(R"({{"components": {{"MeshRenderer": {}}}}})", Model));
    RunFrames(1);
    const Picture looseUnderNewSun = _rendering.Capture();
    newSun.Destroy();
    RunFrames(1);
    const Picture loose = _rendering.Capture();

    // Pairs of pointers, so that the pictures are not copied into the list.
    for (const auto& [scenic, standingLoose] : {std::pair(&merged, &loose), {&mergedUnderNewSun, &looseUnderNewSun}}) {
        ASSERT_EQ(scenic->pixels.size(), standingLoose->pixels.size());
        int shown = 0, apart = 0;
        for (std::size_t pixel = 0; pixel < scenic->pixels.size(); ++pixel) {
            shown += scenic->pixels[pixel] != empty.pixels[pixel];
            const glm::ivec4 difference =
                glm::abs(glm::ivec4(scenic->pixels[pixel]) - glm::ivec4(standingLoose->pixels[pixel]));
            apart += glm::any(glm::greaterThan(difference, glm::ivec4(1)));
        }
        EXPECT_GT(shown, static_cast<int>(scenic->pixels.size()) / 2);
        EXPECT_EQ(apart, 0) << (scenic == &merged ? "first sun" : "new sun");
    }
    // Shows that the second sun did change the scenery; otherwise the second comparison would only
    // repeat the first.
    EXPECT_FALSE(merged.pixels == mergedUnderNewSun.pixels);
}

// Draws the same boxes as one loose thing, which here sends them whole, and as merged scenery,
// which picks its pieces. The pictures must agree while the triangle counts differ by the boxes
// left out.
TEST_F(RenderingTest, ScenerySendsOnlyThePiecesInSightThatAreLargeEnoughToShowFromWhereTheyStand) {
    // One square of scenery, its pieces largest first: in sight, out of it to the side, in sight, out of it, in sight.
    const auto model = [](std::string_view more) {
        // What is added goes inside the list of shapes, so a text that is not empty has to begin
        // with a comma.
        return fmt::format(R"({{"model": {{"shapes": [
            {{"box": 3, "color": "red", "on": [4, 0, 12]}}, {{"box": 2.5, "on": [38, 0, 2]}},
            {{"box": 2, "color": "green", "on": [7, 0, 14]}}, {{"box": 1.5, "on": [38, 0, 6]}},
            {{"box": 1, "color": "sky", "on": [2, 0, 10]}}{}]}}}})",
                           more);
    };
    // Too small to show from so far, though the square's nearest point is near.
    constexpr std::string_view Speck = R"(, {"box": 0.3, "on": [5, 0, 39]})";
    // Looking down from under the clouds, which drift between pictures.
    Make(R"({"components": {"Environment": {"shadowRange": 0}}})");
    _camera.GetObject().SetPosition({5, 6, 0});
    _camera.GetObject().SetRotation(Euler(30, 0, 0));
    const auto draw = [&](std::string_view components, std::string_view more) {
        Object& thing = Make(fmt::format(R"({{"components": {{{}: {}}}}})", components, model(more)));
        std::pair drawn(_rendering.Capture(), _rendering.Counters().triangles);
        thing.Destroy();
        RunFrames(1);
        return drawn;
    };
    constexpr std::string_view Loose = R"("MeshRenderer")", Merged = R"("StaticScenery": {}, "MeshRenderer")";
    const auto [loose, looseTriangles] = draw(Loose, "");
    const auto [merged, mergedTriangles] = draw(Merged, "");

    ASSERT_EQ(merged.pixels.size(), loose.pixels.size());
    int apart = 0;
    for (std::size_t pixel = 0; pixel < merged.pixels.size(); ++pixel)
        apart += glm::any(glm::greaterThan(glm::abs(glm::ivec4(merged.pixels[pixel]) - glm::ivec4(loose.pixels[pixel])),
                                           glm::ivec4(1)));
    EXPECT_EQ(apart, 0);
    // A box is 12 triangles. The two boxes at x = 38 are far off to the side, so of the five
    // boxes' 60 triangles the scenery sends 36.
    EXPECT_EQ(mergedTriangles, looseTriangles - 2 * 12);
    // The loose thing pays 12 triangles for the speck, and the scenery none, which shows that the
    // speck is judged by its own distance and not by the distance of the square.
    EXPECT_EQ(draw(Loose, Speck).second, looseTriangles + 12);
    EXPECT_EQ(draw(Merged, Speck).second, mergedTriangles);
}

TEST_F(RenderingTest, AThingFarWiderThanASquareSendsOnlyItsPiecesInSightAndLargeEnoughWhereTheyStand) {
    // Wide with a box far off to the side, and a speck too far away to show, though the thing's nearest point is near.
    constexpr std::string_view Shown = R"({"box": 3, "color": "red", "on": [4, 0, 12]},
                                         {"box": 2, "color": "green", "on": [7, 0, 14]})";
    // The box at x = 90 makes the thing wide and the speck stands 75 m ahead. Sent whole, the two
    // would add 24 triangles.
    constexpr std::string_view Unseen = R"(, {"box": 2.5, "on": [90, 0, 2]}, {"box": 0.3, "on": [5, 0, 75]})";
    Make(R"({"components": {"Environment": {"shadowRange": 0}}})");
    _camera.GetObject().SetPosition({5, 6, 0});
    _camera.GetObject().SetRotation(Euler(30, 0, 0));
    const auto draw = [&](std::string_view more) {
        Object& thing = Make(
            fmt::format(R"({{"components": {{"MeshRenderer": {{"model": {{"shapes": [{}{}]}}}}}}}})", Shown, more));
        std::pair drawn(_rendering.Capture(), _rendering.Counters().triangles);
        thing.Destroy();
        RunFrames(1);
        return drawn;
    };
    const auto [alone, aloneTriangles] = draw("");
    const auto [wide, wideTriangles] = draw(Unseen);
    // Here the thing is loose and still sends only some of its pieces, unlike the narrower one in
    // the test before.
    EXPECT_EQ(wideTriangles, aloneTriangles);
    EXPECT_TRUE(wide.pixels == alone.pixels);
}

TEST_F(RenderingTest, ALooseWallHidesWhatIsBehindItUntilItIsSeenThrough) {
    Make(R"({"components": {"Environment": {"shadowRange": 0}}})");
    _camera.GetObject().SetPosition({0, 2, -6});
    _camera.GetObject().SetRotation({});
    auto& wall = Make(R"({"position": [0, 2, 4], "components": {"MeshRenderer": {"model": {"shapes": [
        {"box": [10, 6, 1], "color": "stone"}]}}}})")
                     .Require<MeshRenderer>();
    Make(R"({"position": [0, 1, 10], "components": {"MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}})");
    // Puts the setting back on before returning, so that a call with false does not affect the
    // pictures after it.
    const auto triangles = [&](bool leaveOutHidden) {
        _rendering.LeaveOutHidden(leaveOutHidden);
        std::pair drawn(_rendering.Capture(), _rendering.Counters().triangles);
        _rendering.LeaveOutHidden(true);
        return drawn;
    };
    const auto [culled, culledTriangles] = triangles(true);
    const auto [whole, wholeTriangles] = triangles(false);
    // The 12 triangles are those of the 1 m box at z = 10, which the wall at z = 4 covers
    // completely as seen from z = -6.
    EXPECT_EQ(culledTriangles, wholeTriangles - 12);
    EXPECT_TRUE(culled.pixels == whole.pixels);

    wall.SetSharedMaterial(_engine.GetContent().Load<Material>(Material::TransparentPath));
    // A wall that can be seen through must no longer hide the box, so even with hiding on the
    // count is that of the whole scene.
    EXPECT_EQ(triangles(true).second, wholeTriangles);
}

TEST_F(RenderingTest, WhatStandsOutOfSightCastsItsShadowIntoItUnlessTheShadowFallsOutOfSightToo) {
    Make(R"({"components": {"Environment": {"sunAngle": [90, 45]},
                            "MeshRenderer": {"model": {"shapes": [{"plane": 60, "color": "stone"}]}}}})");
    const Vec3 shaded{0, 0, 0};
    const float lit = Seen(shaded).r;
    // Far to the right of the view and high up, so that its shadow falls 14 m west, in the middle of the picture.
    Make(R"({"position": [14, 14, 0], "components": {"MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}})");
    // Behind the camera, where its shadow falls too.
    Make(R"({"position": [0, 1, -20], "components": {"MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}})");
    const auto drawn = [&](bool leaveOutHidden) {
        _rendering.LeaveOutHidden(leaveOutHidden);
        // New scenery far away makes the shadows be drawn again from nothing, every caster with them.
        Make(R"({"position": [0, 0, 900], "components": {"StaticScenery": {},
                 "MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}})");
        std::pair taken(_rendering.Capture(), _rendering.Counters().triangles);
        _rendering.LeaveOutHidden(true);
        return taken;
    };
    const auto [culled, culledTriangles] = drawn(true);
    const auto [whole, wholeTriangles] = drawn(false);
    EXPECT_LT(SeenIn(culled, shaded).r, lit - 0.15f);
    EXPECT_TRUE(culled.pixels == whole.pixels);
    // Only the box behind the camera is saved. Its shadow falls near (-1, 0, -20), behind the
    // camera too, while the box at (14, 14, 0) is out of sight itself but has to be drawn into the
    // shadows because its own falls at the origin.
    EXPECT_EQ(culledTriangles, wholeTriangles - 12);
}

TEST_F(RenderingTest, AShadowFromOutOfSightFallsAllTheWayDownASlopeIntoIt) {
    // The ground falls away to the east, and a low sun in the east shades its middle from far to the right of the
    // view; until it has come down below the ground's highest point, the shadow is out of sight.
    Make(R"({"rotation": [0, 0, -15], "components": {"Environment": {"sunAngle": [90, 20]},
             "MeshRenderer": {"model": {"shapes": [{"plane": 40, "color": "stone"}]}}}})");
    const Vec3 shaded{0, 0, 0};
    const float lit = Seen(shaded).r;
    // Under a sun 20 degrees high a shadow comes down 10 m over 10 / tan 20, about 27.5 m, and so
    // meets the slope at the origin. The slope's upper edge is about 5.2 m high; followed only
    // down to that height, the shadow would end near x = 14, short of the view.
    Make(R"({"position": [27.5, 10, 0], "components": {"MeshRenderer": {"model": {"shapes": [{"box": 1}]}}}})");
    EXPECT_LT(Seen(shaded).r, lit - 0.15f);
}

TEST_F(RenderingTest, ATintReadsAsRedOnItsOwnCopyAndCopiesStillShareADraw) {
    const std::string crate =
        R"({"components": {"MeshRenderer": {"model": {"shapes": [{"box": 1, "color": "green"}]}}}})";
    Object& tinted = Make(crate);
    // Both counts are taken once the shadows stand still, so that neither has shadows redrawn.
    _rendering.Capture();
    _rendering.Capture();
    const DrawCounters one = _rendering.Counters();
    Make(crate).SetPosition({3, 0, 0});
    // Far behind the camera, so this copy must add neither a draw nor triangles.
    Make(crate).SetPosition({0, 0, -500});
    // Changes the material of this one object; the copy at x = 3 has to stay green.
    tinted.Require<MeshRenderer>().Materials()[0]->SetColor("_BaseColor", {1, 0.42f, 0.4f});

    // Two pictures are taken here, so the counters below are those of the second, after the first
    // has redrawn the shadows for the new copies.
    const Color red = Seen({0, 0.5f, 0}), green = Seen({3, 0.5f, 0});
    EXPECT_GT(red.r, red.g * 1.8f);
    EXPECT_GT(green.g, green.r * 1.8f);
    EXPECT_EQ(_rendering.Counters().drawCalls, one.drawCalls);
    // Of the two added copies one is in sight, which makes 12 triangles more in the same number of
    // draws.
    EXPECT_EQ(_rendering.Counters().triangles, one.triangles + 12);
}

TEST_F(RenderingTest, StripesRunOnlyOnceTheirSpeedIsSet) {
    Object& track =
        Make(R"({"components": {"MeshRenderer": {"material": {"stripes": 1}, "model": {"shapes": [{"plane": 8}]}}}})");
    const Vec3 onStripe{0, 0, 0.2f};
    const float dark = Seen(onStripe).r;
    RunSeconds(0.5);
    EXPECT_EQ(Seen(onStripe).r, dark);
    track.Require<MeshRenderer>().Materials()[0]->SetFloat("_Speed", 1);
    // No time passes between setting the speed and this picture, so the stripes must be shifted by
    // the time that has run already.
    EXPECT_GT(Seen(onStripe).r, dark + 0.2f);
}

TEST_F(RenderingTest, AScenePreviewShowsThatSceneAndNotTheRunningOne) {
    // Large and red about the origin, so that the running scene could not be mistaken for the
    // preview's grass.
    Make(R"({"components": {"MeshRenderer": {"model": {"shapes": [{"box": 30, "color": "red"}]}}}})");
    const Picture preview =
        PaintSprite(_engine, {.scene = "Scenes/RenderYard", .size = {96, 54}, .target = {25, 0, -10}});
    // The middle pixel of a picture 96 by 54.
    const Color grass = preview.ColorAt(48, 27);
    EXPECT_GT(grass.g, grass.r + 0.1f);
    EXPECT_EQ(grass.a, 1);
}

TEST_F(RenderingTest, AnIconIsFramedOnAClearBackgroundAndLeavesNothingInTheScene) {
    // Placed at x = 50, so the framing has to follow the thing and not the origin, and given a
    // component the engine does not know, which must not keep the icon from being made.
    _engine.GetContent().Define("Toy", Template::Kind, R"({"position": [50, 0, 0],
        "components": {"NotOfTheEngine": {}, "MeshRenderer": {"model": "Render/Car"}}})");
    const std::size_t objects = _scene.ObjectCount();
    const Picture icon = PaintSprite(_engine, {.source = "Toy"});
    // Gathers the pixels that are not fully clear, in pixel coordinates, to find where in the icon
    // the thing stands.
    Bounds covered;
    for (int y = 0; y < icon.size.y; ++y)
        for (int x = 0; x < icon.size.x; ++x)
            if (icon.Pixel(x, y).a > 0)
                covered.Include(Vec3(x, y, 0));
    // The thing must nearly fill the icon's width but leave a margin, with its middle within 8
    // pixels of (80, 80).
    EXPECT_THAT(covered.Size().x, testing::AllOf(testing::Gt(140), testing::Lt(156)));
    EXPECT_THAT(covered.Center(), IsNear({80, 80, 0}, 8));
    EXPECT_EQ(_scene.ObjectCount(), objects);
}

TEST_F(RenderingTest, AnEffectPlaysUntilItsLastChildParticleDiesAndLeavesTheGamesDiceAlone) {
    // A copy of the generator's state. At the end both give their next value, and the two agree
    // only if nothing has drawn from the engine's own generator in between.
    Rng untouched = _engine.Random();
    Object& effect =
        Make(R"({"components": {"ParticleSystem": {"burst": 5, "lifetime": 0.2, "deactivateWhenFinished": true}},
        "children": {"Smoke": {"components": {"ParticleSystem": {"loop": true, "rate": 20, "lifetime": 1}}}}})");
    auto& particles = effect.Require<ParticleSystem>();
    RunFrames(1);
    EXPECT_EQ(particles.ParticleCount(), 5);
    // The effect's own particles live 0.2 s and are long gone by now; only the looping child keeps
    // it playing.
    RunSeconds(3);
    particles.Stop();
    // The child's youngest particles have up to 1 s left when the effect is stopped. At 0.8 s some
    // still live, and at 1.1 s none do.
    RunSeconds(0.8);
    EXPECT_TRUE(particles.IsPlaying());
    RunSeconds(0.3);
    EXPECT_TRUE(particles.IsStopped());
    EXPECT_FALSE(effect.ActiveSelf());

    // Activating the object again has to start the effect afresh, with the full burst of 5.
    effect.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(particles.ParticleCount(), 5);
    EXPECT_EQ(_engine.Random().Bits(), untouched.Bits());
}

TEST_F(RenderingTest, TheYardShowsSkyGhostSpritesAndBeamAndRepeatsExactly) {
    _engine.SetScreenSize({1280, 720});
    _scene.Load("RenderYard");
    RunSeconds(2);
    const Picture picture = _rendering.Capture();
    picture.WritePng(support::BuildFolder() / "shots/RenderYard.png");
    // Asks for the main camera instead of using _camera, because the picture is that of the scene
    // loaded above.
    const auto at = [&](Vec3 point) {
        const glm::ivec2 pixel(Camera::Main(_engine)->WorldToScreenPoint(point));
        return picture.ColorAt(pixel.x, pixel.y);
    };
    // Rows count upwards, so row 715 of 720 is just below the top edge, where the sky is.
    const Color sky = picture.ColorAt(5, 715), ghost = at({5, 0.8f, -4}), icon = at({-3.3f, 3.9f, 2});
    EXPECT_GT(sky.b, sky.r + 0.3f);
    EXPECT_GT(ghost.g, ghost.r + 0.15f);
    EXPECT_GT(icon.r, icon.b + 0.3f);
    for (const Color yellow : {at({1.6f, 0.1f, -3.9f}), at({3, 1.95f, -4.5f})})
        EXPECT_GT(yellow.r, yellow.b + 0.25f);
    // No time has run since the first picture, so drawing must not itself change anything that the
    // next picture depends on.
    EXPECT_TRUE(_rendering.Capture().pixels == picture.pixels);
}

} // namespace
} // namespace engine
