/*
 * Drives a scene with small JSON templates and whole frames, then checks call order, poses,
 * references, content errors and loads. A probe component appends the calls it gets to one
 * journal, which the fixture owns and binds in the engine's container, so a test compares a whole
 * sequence of strings. Reading the journal also empties it, so a check covers what happened since
 * the last read. Some work waits for a frame, such as Start and destruction, so frames are run
 * between a change and its check.
 */
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using support::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

using Journal = std::vector<std::string>;

struct IGreeter {
    virtual ~IGreeter() = default;
};

/// Writes down the calls it gets.
struct Probe : Component, IGreeter {
    void Describe(Fields& fields) override {
        fields("other", other);
        fields("place", place);
        fields("size", size);
        fields("color", color);
    }
    // The container supplies the arguments of Construct and calls it, which puts injection into
    // the journal as a step of its own.
    void Inject(Container& container) override { container.Call(*this, &Probe::Construct); }
    // The fixture binds no IGreeter, so the argument arrives as null instead of failing the call,
    // and the load test expects plain "Construct".
    void Construct(IGreeter* unbound) { Note(unbound ? "Construct(bound)" : "Construct"); }
    // The text depends on the link, so "Awake(linked)" proves that references are resolved before
    // Awake runs.
    void Awake() override { Note(other ? "Awake(linked)" : "Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(std::string call) {
        GetEngine().GetContainer().Require<Journal>().push_back(GetObject().Name() + "." + call);
    }

    Ref<Probe> other;
    Ref<Object> place;
    float size = 1;
    Color color;
};

// Writes "Install" without an object name, which marks where bindings are installed among the
// probes' calls during a load.
struct Wiring : Installer {
    void InstallBindings() override { GetEngine().GetContainer().Require<Journal>().push_back("Install"); }
};

// Moves one unit a second, but in fixed steps, so its drawn pose must be smoothed between them to
// look even.
struct Walker : Component {
    void FixedUpdate() override { GetObject().SetPosition(GetObject().Position() + axis::Right * Time().DeltaTime()); }
};

// As the first base of the fixture it is built before the engine and destroyed after it, so a
// probe that is called while the engine goes down still has a journal to write to.
struct JournalHolder {
    Journal _journal;
};

class SceneTest : protected JournalHolder, public support::EngineTest {
protected:
    SceneTest() {
        // Templates name components by text, so both types must be registered before a template
        // that uses them is made.
        _engine.GetRegistry().Add<Probe, Wiring>();
        _engine.GetContainer().Bind<Journal>(_journal);
    }

    Journal Calls() { return std::exchange(_journal, {}); }
    void Define(std::string_view path, std::string json, std::string_view kind = Template::Kind) {
        _engine.GetContent().Define(path, kind, std::move(json));
    }
};

TEST_F(SceneTest, CallsComeInOrderFromCreationToDestruction) {
    Object& a = Make(R"({"name": "A", "components": {"Probe": {"other": "B"}},
                         "children": {"B": {"active": false, "components": {"Probe": {}}}}})");
    // B is inactive and has had no Awake, yet A is already linked to it.
    EXPECT_THAT(Calls(), ElementsAre("A.Awake(linked)", "A.OnEnable"));
    a.Find("B")->SetActive(true);
    RunFrames(1);
    // A's Start has waited for this frame, so B wakes before it, and both Starts come before the
    // first Update.
    EXPECT_THAT(Calls(), ElementsAre("B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update", "B.Update"));

    const Ref<IGreeter> greeter = a.Find("B")->Get<IGreeter>();
    a.Destroy();
    // Destroy takes effect at the end of the next frame: until then the reference holds, and both
    // probes get one more Update.
    EXPECT_TRUE(greeter);
    RunFrames(1);
    EXPECT_THAT(Calls(),
                ElementsAre("A.Update", "B.Update", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"));
    EXPECT_FALSE(greeter);
    EXPECT_THROW(*greeter, std::logic_error);
    EXPECT_EQ(_scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, SwitchingOffAndOnDoesNotDoubleTheCalls) {
    Probe& probe = _scene.Create("A").Add<Probe>();
    RunFrames(1);
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    // Drops the calls made so far, so the next frame shows whether switching back on registered
    // the probe for Update twice.
    Calls();
    RunFrames(1);
    EXPECT_THAT(Calls(), ElementsAre("A.Update"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    Object& parent = Make(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    Object& child = Make(R"({"position": [5, 0, 0]})");
    ASSERT_TRUE(child.SetParent(&parent));
    // The world pose is kept by working out a new local one, which undoes the parent's place,
    // quarter turn and scale of 2.
    EXPECT_THAT(child.Position(), IsNear({5, 0, 0}));
    EXPECT_THAT(child.Forward(), IsNear(axis::Forward));
    EXPECT_THAT(child.WorldPose().scale, IsNear(Vec3(1)));
    EXPECT_FALSE(parent.SetParent(&child));

    parent.SetPosition({2, 2, 3});
    // The parent moved by 1 along x in the world, so the child goes from 5 to 6, whatever the
    // parent's turn and scale.
    EXPECT_THAT(child.Position(), IsNear({6, 0, 0}));
}

TEST_F(SceneTest, WhatMovesInStepsIsDrawnEvenlyAndAJumpAtOnce) {
    Object& walker = _scene.Create("Walker");
    const Object& hat = _scene.Create("Hat", &walker);
    walker.Add<Walker>();
    // A few frames let the smoothing settle before the distances are measured.
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = hat.DrawnPose().position.x;
        RunFrames(1);
        // At one unit a second a frame must show one frame's seconds of travel, also for the hat,
        // which moves just because its parent does.
        EXPECT_NEAR(hat.DrawnPose().position.x - before, support::FrameSeconds, 1e-5);
    }
    walker.SetPosition({50, 0, 0});
    // A position set from outside a fixed step is drawn at once, with no glide from the old place.
    EXPECT_EQ(hat.DrawnPose().position.x, 50);
}

TEST_F(SceneTest, TemplatesExtendOverrideAndFindTheNearestName) {
    Define("Arm", R"({"components": {"Probe": {"place": "Hand", "size": 2, "color": "red@0.5"}},
                      "children": {"Hand": {}, "Watch": {}}})");
    Define("Body", R"({"layer": "Character", "children": {"Left": {"extends": "Arm"}, "Right": {"extends": "Arm"}}})");
    // Right changes size alone and keeps the colour from Arm, while null removes the Watch that
    // Arm would have given it.
    Object& body = Make(R"({"extends": "Body", "children": {
        "Right": {"components": {"Probe": {"size": 3}}, "children": {"Watch": null}},
        "Tail": {"position": [0, 0, 1], "components": {"Probe": {"place": "/"}}, "copies": [[1, 0, 0], [2, 0, 0, 90, 2]]}}})");

    const Probe& right = body.Find("Right")->Require<Probe>();
    EXPECT_EQ(right.size, 3);
    EXPECT_EQ(right.color.a, 0.5f);
    // Both arms hold a Hand, and the name must lead to the one under the probe's own arm.
    EXPECT_EQ(right.place, body.Find("Right/Hand"));
    EXPECT_EQ(body.Find("Right/Watch"), nullptr);
    EXPECT_EQ(body.Find("Left")->Require<Probe>().size, 2);
    EXPECT_EQ(body.Find("Left/Watch")->Layer(), _engine.Layers().IndexOf("Character"));
    // This copy has offset (2, 0, 0), a turn of 90 and a scale of 2: the tail's (0, 0, 1) becomes
    // (0, 0, 2), turns to (2, 0, 0) and ends at (4, 0, 0).
    EXPECT_THAT(body.Find("Tail2")->Position(), IsNear({4, 0, 0}));
    EXPECT_EQ(body.Find("Tail2")->Require<Probe>().place, &body);
}

TEST_F(SceneTest, ContentErrorsNameTheFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"name\": }", "Bad.template.json: parse error at line 2"},
        {R"({"components": {"Nope": {}}})", "Bad.template.json: /components/Nope: unknown component"},
        {R"({"children": {"A": {"components": {"Probe": {"sise": 1}}}}})",
         "/children/A/components/Probe/sise: unknown field"},
        {R"({"components": {"Probe": {"place": "Gone"}}})", "/components/Probe/place: there is no object \"Gone\""},
        {R"({"components": {"Probe": {"other": "A"}}, "children": {"A": {}}})", "\"A\" has no Probe"},
        {R"({"position": [1, 2]})", "/position: expected a list of 3"},
        {R"({"children": {"A": {"extends": "Bad"}}})", "/children/A/extends: \"Bad\" extends or contains itself"},
    };
    for (const auto& [json, message] : cases) {
        // Defining the same path again replaces the content, so a case does not see the one before
        // it.
        Define("Bad", json);
        EXPECT_THAT([&] { _scene.Instantiate("Bad"); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
        EXPECT_EQ(_scene.ObjectCount(), 0u);
    }
}

TEST_F(SceneTest, AResourcePathCannotLeaveTheContentFolder) {
    EXPECT_TRUE(_engine.GetContent().Exists("Settings/Layers", "data"));
    // This path climbs out and comes back into the content folder, and is refused all the same, as
    // is the absolute path below.
    EXPECT_FALSE(_engine.GetContent().Exists("../content/Settings/Layers", "data"));
    EXPECT_FALSE(_engine.GetContent().Exists((support::BuildFolder() / "content/Settings/Layers").string(), "data"));
}

TEST_F(SceneTest, ALoadReplacesTheSceneThenInjectsInstallsAndWakes) {
    Define("Scenes/Next", R"({"components": {"Wiring": {}}, "children": {"New": {"components": {"Probe": {}}}}})",
           Scene::Kind);
    _scene.Create("Old").Add<Probe>();
    _scene.Create("Kept").KeepAcrossLoads();
    Calls();

    const auto load = _scene.LoadAsync("Next");
    EXPECT_FALSE(load->done);
    RunFrames(2);
    ASSERT_TRUE(load->done);
    // The old scene is gone before the new one is injected, and bindings are installed before the
    // first Awake.
    EXPECT_THAT(Calls(), ElementsAre("Old.OnDisable", "Old.OnDestroy", "New.Construct", "Install", "New.Awake",
                                     "New.OnEnable", "New.Start", "New.Update"));
    EXPECT_EQ(_scene.ActiveName(), "Next");
    EXPECT_NE(_scene.Find("Kept"), nullptr);
    // The root in the scene file does not become a parent: its children stand at the top of the
    // scene.
    EXPECT_EQ(_scene.Find("New")->Parent(), nullptr);
}

TEST_F(SceneTest, AFailedLoadSaysWhyAndLeavesNothingHalfMade) {
    Define("Scenes/Broken", R"({"children": {"A": {"components": {"Probe": {"size": "big"}}}}})", Scene::Kind);
    _scene.Create("Old");
    EXPECT_THROW(_scene.Load("Missing"), ContentError);
    // A missing file is noticed before the running scene is touched, so Old survives.
    EXPECT_NE(_scene.Find("Old"), nullptr);

    const auto load = _scene.LoadAsync("Broken");
    RunFrames(3);
    EXPECT_THAT(load->error, HasSubstr("Scenes/Broken.scene.json: /children/A/components/Probe/size"));
    // Here the error comes to light after Old has been removed, so the scene ends empty and
    // without a name.
    EXPECT_EQ(_scene.ObjectCount(), 0u);
    EXPECT_EQ(_scene.ActiveName(), "");
}

} // namespace
} // namespace engine
