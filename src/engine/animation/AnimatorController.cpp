/*
 * Reads an animator's description and replaces its names with indices, so that playback has no
 * names to look up. `Describe` reads the parameters first, then each layer, and within a layer the
 * states before the transitions, because each step looks up what the earlier ones stored. Bones
 * need no list of their own: clips, masks and steady bones add them as they are met, so `bones` is
 * complete only once the last layer has been read. A parameter or state that cannot be found is
 * reported at the node that named it.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/scene/Fields.h"

#include <charconv>

namespace engine {
namespace {

using Controller = AnimatorController;

// Gives the first match, or `None`. `nameOf` picks the member to compare, and by default the
// element itself is the name.
template <class List, class Name = std::identity>
int IndexOf(const List& list, std::string_view name, Name nameOf = {}) {
    const auto found = std::ranges::find(list, name, nameOf);
    return found == list.end() ? Controller::None : static_cast<int>(found - list.begin());
}

// Stands between a lookup and the index that is stored, so that `None` becomes an error at
// `where`.
int Known(int index, const Node& where, std::string_view kind) {
    if (index == Controller::None)
        where.Fail("there is no such " + std::string(kind));
    return index;
}

// Adds the name on first mention. The list only grows, so indices handed out earlier stay right,
// and clips that share a bone name share its index.
int BoneIndex(Controller& controller, const std::string& name) {
    if (IndexOf(controller.bones, name) == Controller::None)
        controller.bones.push_back(name);
    return IndexOf(controller.bones, name);
}

// A plain text is a clip at speed 1. A record holds either a clip or a blend, whose motions are
// read by the same method and so may be blends themselves.
Controller::Motion ReadMotion(Controller& controller, const Node& node) {
    Controller::Motion motion;
    if (node.IsText()) {
        ReadValue(node, motion.clip);
    } else {
        Fields fields(node);
        fields("speed", motion.speed);
        if (const Node* blend = fields.Take("blend")) {
            motion.parameter = Known(controller.FindParameter(blend->AsText()), *blend, "parameter");
            const Node* motions = fields.Take("motions");
            // `Motion::Loops` and `LayerPlayer::AddShares` take the first child of a blend without
            // a test, so an empty one must not get through.
            if (!motions || motions->Items().empty())
                fields.Fail("a blend needs motions");
            for (const Node& item : motions->Items()) {
                const std::vector<Node> pair = detail::ExactItems(item, 2);
                // `LayerPlayer` searches the thresholds in order and divides by the gap between
                // neighbours, so equal ones are refused too: 0, 2, 2 fails at the third item.
                if (!motion.thresholds.empty() && pair[0].AsFloat() <= motion.thresholds.back())
                    item.Fail("the thresholds must rise");
                motion.thresholds.push_back(pair[0].AsFloat());
                motion.children.push_back(ReadMotion(controller, pair[1]));
            }
        } else {
            fields.Required("clip", motion.clip);
        }
        // Comes after every field has been taken. A "clip" beside a "blend" is left over and thus
        // refused.
        fields.RejectUnknown();
    }
    // The pointers lead into the clip's own tracks, which must stay in place while the motion is
    // in use. A blend has no clip and leaves `tracks` empty; its children carry theirs.
    if (motion.clip)
        for (const auto& [bone, track] : motion.clip->tracks)
            motion.tracks.emplace_back(BoneIndex(controller, bone), &track);
    return motion;
}

/// The words of a text, between blanks.
std::vector<std::string_view> WordsOf(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n";
    std::vector<std::string_view> words;
    // The last word ends at the text's size, from where the next search finds nothing and ends the
    // loop. The words are views, so the text must outlive them.
    for (std::size_t start = text.find_first_not_of(Blanks); start != text.npos;) {
        const std::size_t end = std::min(text.find_first_of(Blanks, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(Blanks, end);
    }
    return words;
}

/// "Name", "!Name", "Name > 1" or "Name < 1". The number is read the same under any locale.
Controller::Condition ReadCondition(const Controller& controller, const Node& node) {
    Controller::Condition condition;
    const std::vector<std::string_view> words = WordsOf(node.AsText());
    std::string_view name = words.empty() ? std::string_view() : words.front();
    if (words.size() > 1) {
        const std::string_view comparison = words[1];
        // Any count but three leaves the number empty, which `from_chars` reports as an error. So
        // "Speed >" and "Speed > 1 2" both fail, and "Speed > 1x" fails because the number stops
        // short of the word's end.
        const std::string_view number = words.size() == 3 ? words[2] : std::string_view();
        const char* const numberEnd = number.data() + number.size();
        const auto [end, error] = std::from_chars(number.data(), numberEnd, condition.threshold);
        if ((comparison != ">" && comparison != "<") || error != std::errc() || end != numberEnd)
            node.Fail("expected a comparison such as \"Speed > 1\"");
        // A lone name keeps the defaults and asks for more than 0.5, while "!Name" asks for less
        // than 0.5. A value of exactly 0.5 meets neither.
        condition.above = comparison == ">";
    } else if (name.starts_with('!')) {
        name.remove_prefix(1);
        condition.above = false;
    }
    condition.parameter = Known(controller.FindParameter(name), node, "parameter");
    return condition;
}

// A list that is absent counts as empty, which makes "from", "when", "transitions" and "mask"
// optional.
std::vector<Node> ItemsOf(Fields& fields, std::string_view name) {
    const Node* list = fields.Take(name);
    return list ? list->Items() : std::vector<Node>();
}

// An empty record fails like an absent one. A `LayerPlayer` starts in state 0, so each layer needs
// at least one state.
std::vector<std::pair<std::string_view, Node>> RequiredMembersOf(Fields& fields, std::string_view name) {
    const Node* record = fields.Take(name);
    if (!record || record->Members().empty())
        fields.Fail("there are no " + std::string(name));
    return record->Members();
}

Controller::Transition ReadTransition(const Controller& controller, const Controller::Layer& layer, const Node& node) {
    Controller::Transition transition;
    Fields fields(node);
    std::string to;
    fields.Required("to", to);
    transition.to = Known(layer.FindState(to), node, "state as " + to);
    for (const Node& state : ItemsOf(fields, "from"))
        transition.from.push_back(Known(layer.FindState(state.AsText()), state, "state"));
    for (const Node& condition : ItemsOf(fields, "when"))
        transition.conditions.push_back(ReadCondition(controller, condition));
    fields("after", transition.after);
    fields("fade", transition.fade);
    fields.RejectUnknown();
    return transition;
}

Controller::Layer ReadLayer(Controller& controller, const Node& node) {
    Controller::Layer layer;
    Fields fields(node);
    for (const auto& [name, motion] : RequiredMembersOf(fields, "states"))
        layer.states.push_back({std::string(name), ReadMotion(controller, motion)});
    // `ReadTransition` looks up states in this half-built layer, so all of them must be in it by
    // now.
    for (const Node& transition : ItemsOf(fields, "transitions"))
        layer.transitions.push_back(ReadTransition(controller, layer, transition));
    for (const Node& bone : ItemsOf(fields, "mask"))
        layer.mask.push_back(BoneIndex(controller, bone.AsText()));
    if (const Node* steady = fields.Take("steady"))
        layer.steady = BoneIndex(controller, steady->AsText());
    fields("fade", layer.fade);
    fields.RejectUnknown();
    return layer;
}

} // namespace

int AnimatorController::Layer::FindState(std::string_view name) const {
    return IndexOf(states, name, &State::name);
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name, &Parameter::name);
}

void AnimatorController::Describe(Fields& fields) {
    // The map sorts by name, so parameter indices follow the alphabet and not the order in the
    // description.
    std::map<std::string, ParameterType> types;
    fields("parameters", types);
    for (const auto& [name, type] : types)
        parameters.push_back({name, type});
    // Layers are known by their position from here on; their names are not kept.
    for (const auto& [name, layer] : RequiredMembersOf(fields, "layers"))
        layers.push_back(ReadLayer(*this, layer));
}

} // namespace engine
