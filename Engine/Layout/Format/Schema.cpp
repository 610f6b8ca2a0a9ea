/*
 * Checks expanded markup against a table of standard elements and turns attribute texts into typed
 * values. checkElement walks the tree: ruleFor supplies the kind and the readers of an element,
 * readAttribute applies the reader for one attribute, and checkTrack ties an animation to its
 * timeline. The first unknown name or refused value ends the walk with a LayoutError. The list of
 * timelines is shared by the whole walk and changed by it, so durations are final only when the
 * call for the root returns.
 */
#include "Engine/Layout/Format/Schema.h"

#include "Engine/Layout/Format/Animation.h"

#include <algorithm>
#include <cctype>

namespace engine
{
namespace
{

using Reading = std::optional<AttributeValue>;
using Reader = std::function<Reading(std::string_view text, const Palette& palette)>;
using Attributes = std::map<std::string, Reader>;

// Adapts a reader that needs no palette. An empty result stays empty, which readAttribute reports
// as a bad value.
template <class Function>
Reader plain(Function read)
{
    return [read](std::string_view text, const Palette&) -> Reading { return read(text); };
}

// Accepts every text. The type argument decides which alternative of AttributeValue is filled, and
// so which type a later find has to ask for.
template <class Text>
Reading asText(std::string_view text, const Palette&)
{
    return Text{std::string(text)};
}

// The words are copied into the reader, which outlives this call. They must match exactly, so
// "Left" is refused where "left" is listed.
Reader oneOf(std::vector<std::string> words)
{
    return [words](std::string_view text, const Palette&) {
        const auto word = std::find(words.begin(), words.end(), text);
        return word == words.end() ? Reading() : Reading(*word);
    };
}

// The two words give an Area, anything else has to be a pair of lengths, so whoever reads a size
// must be ready for both types.
Reading asSize(std::string_view text, const Palette&)
{
    if (text == "window" || text == "visible")
        return text == "window" ? Area::Window : Area::Visible;
    return values::lengthPair(text);
}

/// Left, top, right and bottom; a shorter list of one or two numbers is repeated.
Reading asInsets(std::string_view text, const Palette&)
{
    const auto parts = values::split(text, ',');
    FourNumbers insets{};
    // Only 1, 2 and 4 divide the four sides evenly, so three or five numbers are refused.
    if (insets.size() % parts.size() != 0)
        return std::nullopt;
    for (std::size_t side = 0; side < insets.size(); ++side)
    {
        // "10, 20" gives 10 to left and right, and 20 to top and bottom.
        const auto inset = values::number(parts[side % parts.size()]);
        if (!inset)
            return std::nullopt;
        insets[side] = *inset;
    }
    return insets;
}

// merge leaves out keys that exist already, so the left side wins a clash.
Attributes operator+(Attributes some, Attributes more)
{
    some.merge(more);
    return some;
}

/// A standard element and the attributes that it takes.
struct ElementRule
{
    ElementKind kind;
    Attributes attributes;
};

// The reader named here fixes the type in which an attribute is stored: "z" becomes a float and
// "image" an ImagePath. Changing a reader therefore changes what LayoutElement::find must be asked
// for, and the old type would give null without any error.
std::map<std::string, ElementRule> makeRules()
{
    const Reader name = asText<std::string>;
    const Reader image = asText<ImagePath>;
    const Reader flag = plain(values::flag);
    const Reader number = plain(values::number);
    const Reader numbers = plain(values::numberPair);
    const Reader lengths = plain(values::lengthPair);
    const Reader spot = plain(values::spot);
    // Takes the palette itself, so it fits Reader without plain.
    const Reader color = values::color;
    const Reader blend = oneOf({"normal", "add"});

    // Every element in the table takes these.
    const Attributes node = {{"class", name},     {"member", name},   {"tag", number},         {"z", number},
                             {"at", lengths},     {"size", asSize},   {"dock", spot},          {"anchor", spot},
                             {"pivot", spot},     {"scale", numbers}, {"rotation", number},    {"visible", flag},
                             {"opacity", number}, {"color", color},   {"fade-children", flag}, {"barrier", flag}};
    // Layer, fill, clip, button, scroll and nest build on this set; node, sprite, slice and label
    // do not, so "touch" is refused on them.
    const Attributes layer = node + Attributes{{"touch", flag}, {"touch-priority", number}};
    // "text" is stored as a TextKey and "literal" as a plain string, which keeps the two apart for
    // later code.
    const Attributes text = {{"text", asText<TextKey>},
                             {"literal", name},
                             {"font", name},
                             {"font-size", number},
                             {"outline", number},
                             {"outline-color", color},
                             {"shrink", flag},
                             {"align", oneOf({"left", "centre", "right"})},
                             {"valign", oneOf({"top", "centre", "bottom"})}};
    const Attributes button = {{"image", image},          {"pressed-image", image}, {"disabled-image", image},
                               {"selected-image", image}, {"insets", asInsets},     {"text-color", color},
                               {"text-margins", numbers}, {"enabled", flag},        {"on-click", name}};
    const Attributes scroll = {{"direction", oneOf({"horizontal", "vertical", "both"})},
                               {"content", lengths},
                               {"container", asText<LayoutPath>}};

    return {{"node", {ElementKind::Node, node}},
            {"layer", {ElementKind::Layer, layer}},
            {"fill", {ElementKind::Fill, layer}},
            {"clip", {ElementKind::Clip, layer}},
            {"sprite", {ElementKind::Sprite, node + Attributes{{"image", image}, {"blend", blend}}}},
            {"slice",
             {ElementKind::NineSlice, node + Attributes{{"image", image}, {"blend", blend}, {"insets", asInsets}}}},
            {"label", {ElementKind::Label, node + text}},
            {"button", {ElementKind::Button, layer + text + button}},
            {"scroll", {ElementKind::Scroll, layer + scroll}},
            {"nest", {ElementKind::Nest, layer + Attributes{{"file", asText<LayoutPath>}}}}};
}

const ElementRule& ruleFor(const Markup& markup)
{
    // Built at the first call and kept, so the returned reference stays valid.
    static const auto rules = makeRules();
    const auto rule = rules.find(markup.name);
    // Pieces are resolved by now, so a misspelled piece ends up here too.
    if (rule == rules.end())
        throw LayoutError(markup.where, "unknown element or piece <" + markup.name + ">");
    return rule->second;
}

AttributeValue readAttribute(const Markup& markup, const std::string& key, const Palette& palette)
{
    const Attributes& known = ruleFor(markup).attributes;
    const auto reader = known.find(key);
    if (reader == known.end())
        throw LayoutError(markup.where, "<" + markup.name + "> has no attribute \"" + key + "\"");
    const std::string text = markup.attribute(key);
    const Reading value = reader->second(text, palette);
    // The reader has no access to the line, so the fault is thrown here, where the markup is
    // known.
    if (!value)
        throw LayoutError(markup.where, "\"" + text + "\" is no value for \"" + key + "\"");
    return *value;
}

LayoutTrack checkTrack(const Markup& markup, const Palette& palette, std::vector<LayoutTimeline>& timelines)
{
    LayoutTrack track = parseTrack(markup, palette);
    // A track without a timeline has nothing to look up or to lengthen.
    if (track.timeline.empty())
        return track;
    const auto timeline = std::ranges::find(timelines, track.timeline, &LayoutTimeline::name);
    if (timeline == timelines.end())
        throw LayoutError(markup.where, "unknown timeline \"" + track.timeline + "\"");
    // A timeline of 1 second whose track ends at 2.5 becomes 2.5 long, and one of 4 seconds stays
    // at 4. The track has a last key because parseTrack refuses absent or empty "keys".
    timeline->duration = std::max(timeline->duration, track.keys.back().seconds);
    return track;
}

}

LayoutElement checkElement(const Markup& markup, const Palette& palette, std::vector<LayoutTimeline>& timelines)
{
    LayoutElement element;
    element.kind = ruleFor(markup).kind;
    element.shift = markup.shift;
    element.where = markup.where;
    // The loop below sees only attributes that are present, so a missing "file" has to be caught
    // here.
    if (element.kind == ElementKind::Nest)
        markup.requiredAttribute("file");

    for (const auto& [key, text] : markup.attributes)
    {
        // A capital initial passes the attribute on without a look at the table; its number and
        // colour stay empty where the text has no such reading. The cast is needed because isupper
        // is undefined for negative values other than EOF.
        if (std::isupper(static_cast<unsigned char>(key.front())))
            element.properties.push_back({key, text, values::number(text), values::color(text, palette)});
        else
            element.attributes[key] = readAttribute(markup, key, palette);
    }
    for (const Markup& child : markup.children)
    {
        // animate has no entry in the table, so it must be picked out before checkElement would
        // refuse it as unknown.
        if (child.name == "animate")
            element.tracks.push_back(checkTrack(child, palette, timelines));
        else
            element.children.push_back(checkElement(child, palette, timelines));
    }
    return element;
}

}
