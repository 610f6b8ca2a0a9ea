#pragma once

#include "Tools/Pack/Kinds/Figures/Element.h"

namespace Pack::Figures
{

inline constexpr char RestLook[] = "rest";
inline constexpr int MaxFrames = 1000;

/// How a bone or a sprite stands in its parent: HD pixels with y downwards, and degrees clockwise.
struct sPose
{
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;
    /// Added to every colour channel: above 0 it whitens, below 0 it darkens.
    float flash = 0;
    /// Chooses among the drawings of a shape.
    std::string look = RestLook;

    /// Applies a text such as "x 4 r -30 s 1.2". Moves and turns add up, scales multiply and the rest replace.
    void Change(const std::string& changes, const cElement& source);
    /// The same pose, seen from outside its parent.
    sPose PlaceIn(const sPose& parent) const;
};

/// The poses of one bone or sprite at its key frames.
class cTrack
{
public:
    /// The key gives its frame, and how the pose is approached: ease="in", "out", "none", or else smoothly.
    void AddKey(const cElement& key, const sPose& pose);

    bool IsEmpty() const { return _Keys.empty(); }
    int GetFirstFrame() const { return _Keys.front().frame; }
    int GetLastFrame() const { return _Keys.back().frame; }
    /// Outside its keys the track stands still.
    sPose Sample(int frame) const;

private:
    using Easing = float (*)(float);

    struct sKey
    {
        int frame;
        Easing ease;
        sPose pose;
    };

    static Easing ReadEasing(const cElement& key);

    std::vector<sKey> _Keys;
};

}
