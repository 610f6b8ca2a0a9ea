/*
 * Animates the nodes of one layout file from the tracks of its document. Tracks without a timeline
 * name run on the time since the node entered the stage, and the others on the time of the one
 * timeline that is playing. On each update both clocks move on, and show applies the tracks that
 * belong to each, relative to the pose that addTrack recorded. The document is shared and held
 * here because tracks and timelines are kept as pointers into it.
 */
#include "Engine/Layout/Timelines.h"

#include "Engine/Core/Log.h"
#include "Engine/Layout/Format/LayoutDocument.h"
#include "Engine/Layout/LayoutReader.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

/// The two keys around a moment, and how much of the way between them is done.
struct Between
{
    const LayoutKey& from;
    const LayoutKey& to;
    float progress;

    template <class Value>
    Value mix(Value start, Value end) const
    {
        return start + (end - start) * progress;
    }

    // Both keys must hold this type; std::get throws otherwise.
    template <class Value>
    Value value() const
    {
        return mix(std::get<Value>(from.value), std::get<Value>(to.value));
    }
};

// Needs at least one key and keys in order of time. Before the first key and from the last one on,
// that key stands on both sides. Between keys at 1 and 3 seconds, the moment 1.5 is 0.25 of the
// way, which the later key's easing then shapes. The later key lies strictly after the moment, so
// the divisor is above zero even when two keys share a time.
Between keysAround(const std::vector<LayoutKey>& keys, float seconds)
{
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &LayoutKey::seconds);
    if (next == keys.begin())
        return {keys.front(), keys.front(), 0};
    const LayoutKey& previous = *std::prev(next);
    if (next == keys.end())
        return {previous, previous, 0};
    return {previous, *next, next->easing((seconds - previous.seconds) / (next->seconds - previous.seconds))};
}

std::uint8_t toByte(float value)
{
    // Clamped because an eased progress outside 0 to 1 would carry the value past its keys.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

Color colorBetween(const Between& keys)
{
    const auto from = std::get<Color>(keys.from.value);
    const auto to = std::get<Color>(keys.to.value);
    return {toByte(keys.mix<float>(from.r, to.r)), toByte(keys.mix<float>(from.g, to.g)),
            toByte(keys.mix<float>(from.b, to.b))};
}

Point offsetBetween(const Between& keys, const Node& node)
{
    // Resolved anew each time, so shares follow a parent that changes its size.
    const Size parentSize = node.parent() ? node.parent()->contentSize() : Size();
    return keys.mix(std::get<LengthPair>(keys.from.value).resolve(parentSize, layoutUnit()),
                    std::get<LengthPair>(keys.to.value).resolve(parentSize, layoutUnit()));
}

float wrap(float seconds, float period)
{
    // A period of 2 takes 2.5 to 0.5. A zero period, as of a track with its only key at 0, would
    // make fmod give NaN.
    return period > 0 ? std::fmod(seconds, period) : 0;
}

}

/// A track with the node that it animates and the pose that the file gave that node.
struct Timelines::BoundTrack
{
    const LayoutTrack* track;
    /// Null for the root, which a reference from here would keep alive for ever.
    Ref<Node> node;
    Point position;
    Point scale;
    float rotation;

    // Move and rotation add to the recorded pose and scale multiplies it, while opacity and colour
    // replace what the node has. Visibility is not blended: it holds the earlier key's value until
    // the next key is reached.
    void apply(Node& target, float seconds) const
    {
        const Between keys =
            keysAround(track->keys, track->loops ? wrap(seconds, track->keys.back().seconds) : seconds);
        switch (track->property)
        {
        case TrackProperty::Move:
            return target.setPosition(position + offsetBetween(keys, target));
        case TrackProperty::Scale:
            target.setScaleX(scale.x * keys.value<Point>().x);
            return target.setScaleY(scale.y * keys.value<Point>().y);
        case TrackProperty::Rotation:
            return target.setRotation(rotation + keys.value<float>());
        case TrackProperty::Opacity:
            // Opacity on a track is meant for the whole subtree, so fading the children is
            // switched on with it.
            target.setFadesChildren(true);
            return target.setOpacity(toByte(keys.value<float>() * 255));
        case TrackProperty::Color:
            return target.setColor(colorBetween(keys));
        case TrackProperty::Visible:
            return target.setVisible(std::get<bool>(keys.from.value));
        }
    }
};

Timelines* Timelines::of(const Node& root)
{
    return dynamic_cast<Timelines*>(root.userObject());
}

Timelines::Timelines(std::shared_ptr<const LayoutDocument> document) : _document(std::move(document))
{
    setVisible(false);
}

// Defaulted here, where BoundTrack is complete, as destroying the tracks requires.
Timelines::~Timelines() = default;

void Timelines::play(const std::string& name)
{
    const auto timeline = std::ranges::find(_document->timelines, name, &LayoutTimeline::name);
    if (timeline == _document->timelines.end())
        logError(_document->root.where.file + ": no timeline \"" + name + "\"");
    else
        start(*timeline);
}

void Timelines::replayAutoplay()
{
    const auto timeline = std::ranges::find(_document->timelines, true, &LayoutTimeline::autoplays);
    if (timeline != _document->timelines.end())
        start(*timeline);
}

std::string Timelines::playingName() const
{
    return _playing ? _playing->name : std::string();
}

// The pose is read once, at this call, so the node must already be placed. It comes separately
// because the node is null for the root.
void Timelines::addTrack(const LayoutTrack& track, Node* node, const Node& pose)
{
    _tracks.push_back({&track, node, pose.position(), {pose.scaleX(), pose.scaleY()}, pose.rotation()});
}

void Timelines::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
    _secondsOnStage = 0;
    // Shows the opening pose at once instead of waiting for the first update.
    show({}, 0, 0);
    // A timeline started earlier, even by play before the node entered, keeps autoplay from
    // starting again.
    if (!_hasStarted)
        replayAutoplay();
}

void Timelines::cleanUp()
{
    // One that loops, or has yet to begin, belongs to the screen's next appearance as well.
    if (_playing && !_playing->loops && _elapsed > 0)
        _playing = nullptr;
    Node::cleanUp();
}

void Timelines::update(float seconds)
{
    const float before = std::exchange(_secondsOnStage, _secondsOnStage + seconds);
    show({}, before, _secondsOnStage);
    if (_playing)
        advanceTimeline(seconds);
}

// Replaces a timeline that is still playing without calling the end handler for it.
void Timelines::start(const LayoutTimeline& timeline)
{
    _playing = &timeline;
    _hasStarted = true;
    _elapsed = 0;
    show(timeline.name, 0, 0);
}

// The earlier time decides whether a track is over, so its end is still shown: with the last key
// at 1, a step from 0.98 to 1.02 applies that key, and the next step leaves the property alone.
void Timelines::show(const std::string& timeline, float shownBefore, float seconds)
{
    for (const BoundTrack& bound : _tracks)
    {
        // A track that is over leaves its property to the code.
        const bool isOver = !bound.track->loops && shownBefore > bound.track->keys.back().seconds;
        Node* target = bound.node ? bound.node.get() : parent();
        if (target && !isOver && bound.track->timeline == timeline)
            bound.apply(*target, seconds);
    }
}

void Timelines::advanceTimeline(float seconds)
{
    const float before = std::exchange(_elapsed, _elapsed + seconds);
    if (_playing->loops)
    {
        _elapsed = wrap(_elapsed, _playing->duration);
        // Zero as the earlier time keeps tracks that do not loop themselves from counting as over,
        // so they run again in every round.
        show(_playing->name, 0, _elapsed);
        return;
    }
    show(_playing->name, before, _elapsed);
    if (_elapsed < _playing->duration)
        return;

    // The handler may remove the screen and with it the last other reference to this object, which
    // also holds the document that the finished timeline lies in.
    const Ref<Timelines> keepAlive = this;
    // Cleared before the handler runs, so that a timeline it starts is not wiped out afterwards.
    const LayoutTimeline& finished = *std::exchange(_playing, nullptr);
    // Called through a copy, so the handler may be replaced while it runs.
    if (const EndHandler handler = _endHandler)
        handler(finished.name);
}

}
