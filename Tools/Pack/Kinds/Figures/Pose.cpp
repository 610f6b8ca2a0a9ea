/*
 * Works out where things stand: poses are changed by short texts, placed in their parents, and
 * sampled between the keys of a track. AddKey keeps the frames strictly rising, and both the
 * search and the division in Sample rest on that.
 */
#include "Tools/Pack/Kinds/Figures/Pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pack::Figures
{
namespace
{

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

void ChangeChannel(sPose& pose, const std::string& channel, float value, const cElement& source)
{
    if (channel == "x")
        pose.x += value;
    else if (channel == "y")
        pose.y += value;
    else if (channel == "r")
        pose.rotation += value;
    else if (channel == "a")
        pose.opacity = value;
    else if (channel == "flash")
        pose.flash = value;
    else if (channel != "s" && channel != "sx" && channel != "sy")
        throw source.MakeError("there is no channel \"" + channel + '"');

    // "s" meets both tests, so "s 2 sx 0.5" turns a scale of 1 and 1 into 1 and 2.
    if (channel == "s" || channel == "sx")
        pose.scaleX *= value;
    if (channel == "s" || channel == "sy")
        pose.scaleY *= value;
}

sPose Blend(const sPose& from, const sPose& to, float share)
{
    // The copy keeps the look of the earlier key until the next one is reached. A new numeric
    // channel must join the list below, or it would stand still between keys. Rotation is blended
    // as a plain number: from 350 to 10 it passes 180.
    sPose pose = from;
    for (const auto channel :
         {&sPose::x, &sPose::y, &sPose::rotation, &sPose::scaleX, &sPose::scaleY, &sPose::opacity, &sPose::flash})
    {
        pose.*channel = std::lerp(from.*channel, to.*channel, share);
    }
    return pose;
}

}

void sPose::Change(const std::string& changes, const cElement& source)
{
    const std::vector<std::string> words = Split(changes);
    if (words.size() % 2 != 0)
        throw source.MakeError('"' + changes + "\" must be pairs of a channel and its value");

    for (std::size_t i = 0; i < words.size(); i += 2)
    {
        // The value of a look is a word, so it must not reach ToNumber.
        if (words[i] == "look")
            look = words[i + 1];
        else
            ChangeChannel(*this, words[i], source.ToNumber(words[i + 1]), source);
    }
}

// Scales, then turns, then moves. A child at x 10, y 0 in a parent at 100, 50 with rotation 90 and
// scaleX 2 is 20 across, and lands at 100, 70.
sPose sPose::PlaceIn(const sPose& parent) const
{
    const float cosine = std::cos(parent.rotation * RadiansPerDegree);
    const float sine = std::sin(parent.rotation * RadiansPerDegree);
    const float across = x * parent.scaleX;
    const float down = y * parent.scaleY;
    return {.x = parent.x + across * cosine - down * sine,
            .y = parent.y + across * sine + down * cosine,
            .rotation = parent.rotation + rotation,
            .scaleX = parent.scaleX * scaleX,
            .scaleY = parent.scaleY * scaleY,
            .opacity = parent.opacity * opacity,
            .flash = parent.flash + flash,
            .look = look};
}

cTrack::Easing cTrack::ReadEasing(const cElement& key)
{
    // Each curve runs from 0 to 1, so the keys' own poses are met exactly. Halfway, "in" gives
    // 0.25, "out" 0.75 and the other two 0.5.
    const std::string ease = key.GetText("ease");
    if (ease.empty())
        return [](float t) { return t * t * (3 - 2 * t); };
    if (ease == "in")
        return [](float t) { return t * t; };
    if (ease == "out")
        return [](float t) { return t * (2 - t); };
    if (ease == "none")
        return [](float t) { return t; };
    throw key.MakeError("ease must be in, out or none");
}

void cTrack::AddKey(const cElement& key, const sPose& pose)
{
    const int frame = key.GetCount("frame", MaxFrames);
    if (!IsEmpty() && frame <= GetLastFrame())
        throw key.MakeError("keys must be in the order of their frames");
    _Keys.push_back({frame, ReadEasing(key), pose});
}

sPose cTrack::Sample(int frame) const
{
    // Finds the first key after the frame; a frame right on a key thus has that key as the
    // previous one. The track must hold a key, as without any the next line would read past the
    // end.
    const auto next = std::ranges::upper_bound(_Keys, frame, {}, &sKey::frame);
    if (next == _Keys.begin())
        return next->pose;
    const sKey& previous = *std::prev(next);
    if (next == _Keys.end())
        return previous.pose;

    // The cast keeps the fraction: frame 11 between keys 10 and 14 gives 0.25. The later key's
    // easing counts.
    const float time = static_cast<float>(frame - previous.frame) / (next->frame - previous.frame);
    return Blend(previous.pose, next->pose, next->ease(time));
}

}
