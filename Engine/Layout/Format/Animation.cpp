/*
 * Reads the two animation elements from text into typed data and throws a LayoutError for what it
 * cannot read. A timeline yields its name, duration and flags; a track yields a property and a
 * list of keys, whose values are parsed by the reader that suits that property. The easing stored
 * with a key is a plain function pointer from the table below, so a key needs nothing from the
 * markup later.
 */
#include "Engine/Layout/Format/Animation.h"

#include <cmath>

namespace engine
{
namespace
{

// Runs past the end and comes back: time 0 gives 0, 0.5 gives 1.0875 and 1 gives 1.
float overshoot(float time)
{
    constexpr float Pull = 1.7f;
    const float left = time - 1;
    return 1 + left * left * ((Pull + 1) * left + Pull);
}

// Each entry leads from 0 at time 0 to 1 at time 1. "step" stays at 0 in between, so the value
// jumps when its key is reached.
const std::map<std::string_view, Easing> Easings = {{"linear", [](float time) { return time; }},
                                                    {"in", [](float time) { return time * time; }},
                                                    {"out", [](float time) { return time * (2 - time); }},
                                                    {"in-out", [](float time) { return time * time * (3 - 2 * time); }},
                                                    {"back", overshoot},
                                                    {"step", [](float time) { return std::floor(time); }}};

const std::map<std::string_view, TrackProperty> Properties = {
    {"move", TrackProperty::Move},       {"scale", TrackProperty::Scale}, {"rotation", TrackProperty::Rotation},
    {"opacity", TrackProperty::Opacity}, {"color", TrackProperty::Color}, {"visible", TrackProperty::Visible}};

// An absent or empty attribute counts as false.
bool flagOf(const Markup& markup, const std::string& key)
{
    const std::string text = markup.attribute(key);
    if (!text.empty() && !values::flag(text).has_value())
        throw LayoutError(markup.where, "\"" + key + "\" is true or false");
    return text == "true";
}

std::optional<AttributeValue> parseKeyValue(TrackProperty property, std::string_view text, const Palette& palette)
{
    switch (property)
    {
    case TrackProperty::Move:
        return values::lengthPair(text);
    case TrackProperty::Scale:
        return values::numberPair(text);
    case TrackProperty::Color:
        return values::color(text, palette);
    case TrackProperty::Visible:
        return values::flag(text);
    // Rotation and opacity are single numbers.
    default:
        return values::number(text);
    }
}

/// "seconds: value", with the name of an easing after it unless it is linear.
std::optional<LayoutKey> parseKey(TrackProperty property, std::string_view text, const Palette& palette)
{
    const auto parts = values::split(text, ':');
    if (parts.size() != 2)
        return std::nullopt;

    std::string_view valueText = parts.back();
    // Only a last word that names an easing is cut off. "1: 0.5 out" gives the value 0.5 with
    // "out", while in "1: 10, 20" the word "20" is no easing and stays in the value. Without a
    // blank, npos + 1 wraps to 0 and the whole text is looked up.
    const auto lastBlank = valueText.rfind(' ');
    auto easing = Easings.find(valueText.substr(lastBlank + 1));
    if (easing == Easings.end())
        easing = Easings.find("linear");
    else
        valueText = valueText.substr(0, lastBlank);

    const auto seconds = values::number(parts.front());
    const auto value = parseKeyValue(property, valueText, palette);
    if (!seconds || !value)
        return std::nullopt;
    return LayoutKey{*seconds, *value, easing->second};
}

}

LayoutTimeline parseTimeline(const Markup& markup)
{
    markup.allowOnly({"name", "duration", "loop", "autoplay"});
    // Zero stands for no stated duration; checkTrack later raises it to the latest key of the
    // timeline's tracks.
    const auto duration = markup.attributes.contains("duration") ? values::number(markup.attribute("duration")) : 0.0f;
    if (!duration)
        throw LayoutError(markup.where, "\"duration\" is a number of seconds");
    return {markup.requiredAttribute("name"), *duration, flagOf(markup, "loop"), flagOf(markup, "autoplay")};
}

LayoutTrack parseTrack(const Markup& markup, const Palette& palette)
{
    markup.allowOnly({"timeline", "property", "keys", "loop"});
    const auto property = Properties.find(markup.requiredAttribute("property"));
    if (property == Properties.end())
        throw LayoutError(markup.where, "\"" + markup.attribute("property") + "\" cannot be animated");

    LayoutTrack track{markup.attribute("timeline"), property->second, flagOf(markup, "loop"), {}};
    // Kept in a named string because the loop works on views into it.
    const std::string keys = markup.requiredAttribute("keys");
    for (const std::string_view text : values::split(keys, ';'))
    {
        // The first key may not lie before 0 and no later one before its predecessor; two keys at
        // the same time pass.
        const auto key = parseKey(track.property, text, palette);
        if (!key || key->seconds < (track.keys.empty() ? 0 : track.keys.back().seconds))
            throw LayoutError(markup.where, "the key \"" + std::string(text) + "\" is malformed or out of order");
        track.keys.push_back(*key);
    }
    return track;
}

}
