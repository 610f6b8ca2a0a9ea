#pragma once

#include "Engine/Layout/Format/CustomProperty.h"
#include "Engine/Layout/Format/Markup.h"
#include "Engine/Layout/Format/Values.h"

#include <array>
#include <variant>

namespace engine
{

enum class ElementKind
{
    Node,
    Layer,
    Fill,
    Clip,
    Sprite,
    NineSlice,
    Label,
    Button,
    Scroll,
    Nest
};

/// Texts that name something outside the file, kept apart by type so that a tool can check them.
struct ImagePath
{
    std::string path;
};
struct LayoutPath
{
    std::string path;
};
struct TextKey
{
    std::string key;
};

/// A size that follows the display.
enum class Area
{
    Window,
    Visible
};

using FourNumbers = std::array<float, 4>;
using AttributeValue =
    std::variant<bool, float, Point, LengthPair, Area, FourNumbers, Color, std::string, ImagePath, LayoutPath, TextKey>;

enum class TrackProperty
{
    Move,
    Scale,
    Rotation,
    Opacity,
    Color,
    Visible
};

/// Maps the share of time passed to the share of the way done.
using Easing = float (*)(float);

/// One moment of a track. Its easing shapes the way from the key before.
struct LayoutKey
{
    float seconds = 0;
    AttributeValue value;
    Easing easing = nullptr;
};

/// How one property of a node changes. Without a timeline it plays whenever the file's root enters the scene.
struct LayoutTrack
{
    std::string timeline;
    TrackProperty property = TrackProperty::Move;
    bool loops = false;
    std::vector<LayoutKey> keys;
};

/// A named animation, which lasts as long as its longest track unless it is given more time.
struct LayoutTimeline
{
    std::string name;
    float duration = 0;
    bool loops = false;
    bool autoplays = false;
};

/// The checked description of one node.
struct LayoutElement
{
    ElementKind kind = ElementKind::Node;
    std::map<std::string, AttributeValue, std::less<>> attributes;
    std::vector<CustomProperty> properties;
    std::vector<LayoutTrack> tracks;
    std::vector<LayoutElement> children;
    Point shift;
    SourceLine where;

    /// Null when the attribute is absent or of another type.
    template <class T>
    const T* find(std::string_view name) const
    {
        const auto found = attributes.find(name);
        return found == attributes.end() ? nullptr : std::get_if<T>(&found->second);
    }

    template <class T>
    T get(std::string_view name, T fallback = {}) const
    {
        const T* value = find<T>(name);
        return value ? *value : fallback;
    }
};

/// A parsed layout file; nothing in it depends on the display or the language.
struct LayoutDocument
{
    LayoutElement root;
    std::vector<LayoutTimeline> timelines;
};

}
