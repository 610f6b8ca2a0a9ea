/*
 * Turns one effect element into a folder with a single animation. The keys of a sprite become a
 * track, which is sampled for each copy and frame and handed to the folder. The folder paints and
 * writes only at the end, so the painter must have learned the shapes by then. A sprite's z is its
 * place in the list.
 */
#include "Tools/Pack/Kinds/Figures/Effect.h"

#include "Tools/Pack/Kinds/Figures/Folder.h"

namespace Pack::Figures
{
namespace
{

constexpr int MaxCopies = 64;
constexpr float FullTurn = 360;

sPose ReadPose(const std::string& changes, const cElement& source)
{
    sPose pose;
    pose.Change(changes, source);
    return pose;
}

/// Where the copies of a sprite stand: evenly round a ring, as listed, or just one in the middle.
std::vector<sPose> ReadCopies(const cElement& sprite)
{
    std::vector<sPose> copies;
    const int ring = sprite.Has("ring") ? sprite.GetCount("ring", MaxCopies) : 0;
    // A ring of 4 gives turns of 0, 90, 180 and 270 degrees. Listed copies are added to the ring,
    // not put in its place.
    for (int i = 0; i < ring; ++i)
        copies.push_back({.rotation = FullTurn * i / ring});
    for (const std::string& copy : Split(sprite.GetText("copies"), ';'))
        copies.push_back(ReadPose(copy, sprite));
    return copies.empty() ? std::vector<sPose>(1) : copies;
}

cTrack ReadTrack(const cElement& sprite)
{
    cTrack track;
    for (const cElement& key : sprite.GetChildren("key"))
        track.AddKey(key, ReadPose(key.GetText("set"), key));
    if (track.IsEmpty())
        throw sprite.MakeError("a sprite needs a key");
    return track;
}

/// A sprite shows from its first key to its last, and each copy starts a little later than the one before.
void AddSprite(const cElement& sprite, int z, cFolder& folder, sAnimation& animation)
{
    const cTrack track = ReadTrack(sprite);
    const sPose place = ReadPose(sprite.GetText("at"), sprite);
    const std::vector<sPose> copies = ReadCopies(sprite);
    for (std::size_t copy = 0; copy < copies.size(); ++copy)
    {
        // The folder gathers frames by piece name, so copies need different names or their frames
        // would run into one part. The second copy of the first sprite is "0.1".
        const std::string name = std::to_string(z) + "." + std::to_string(copy);
        const sPiece piece{name, sprite.GetText("shape"), z, sprite.GetText("blend"), sprite};
        // The product is cut to a whole frame, not the stagger itself: a stagger of 1.5 delays the
        // copies by 0, 1, 3 and 4 frames.
        const int delay = static_cast<int>(copy * sprite.GetNumber("stagger"));
        // The track is sampled at its own time and shown later by the delay, so each copy makes
        // the same movement.
        for (int frame = track.GetFirstFrame(); frame <= track.GetLastFrame(); ++frame)
            folder.Show(piece, track.Sample(frame).PlaceIn(copies[copy]).PlaceIn(place), frame + delay, animation);
        // Frames count from 0, so a last frame of 10 with a delay of 4 needs 15 frames. The
        // longest sprite decides.
        animation.frameCount = std::max(animation.frameCount, track.GetLastFrame() + delay + 1);
    }
}

}

void WriteEffect(const cElement& effect, const std::vector<cElement>& libraries, const cOutputs& outputs)
{
    cPainter painter;
    for (const cElement& library : libraries)
        painter.Learn(library);
    painter.Learn(effect);

    cFolder folder(effect.GetText("name"));
    sAnimation animation;
    int z = 0;
    for (const cElement& sprite : effect.GetChildren("sprite"))
        AddSprite(sprite, z++, folder, animation);
    folder.AddAnimation("effect", animation);
    folder.Write(painter, effect.GetFile(), outputs);
}

}
