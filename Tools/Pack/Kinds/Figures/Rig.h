#pragma once

#include "Tools/Pack/Kinds/Figures/Folder.h"

namespace Pack::Figures
{

/// One pose for each bone, in the rig's order.
using Posture = std::vector<sPose>;

/// The skeleton that all figures share.
class cRig
{
public:
    /// One joint, and the piece that hangs from it.
    struct sBone
    {
        sPiece piece;
        std::optional<std::size_t> parent;
        sPose rest;
        /// Frames by which it follows the keys late, as hair and cloth do.
        int lag = 0;
        /// It does not turn with its parent, as a shield stays upright on a swinging arm.
        bool isSteady = false;
    };

    explicit cRig(const cElement& source);

    const std::vector<sBone>& GetBones() const { return _Bones; }
    std::size_t FindBone(const std::string& name, const cElement& user) const;

    Posture GetRestPosture() const;
    /// Applies those attributes of a pose or a key that are named for bones.
    void Change(Posture& posture, const cElement& changes) const;
    /// Turns poses within their parents into poses within the figure.
    Posture Solve(const Posture& posture) const;

private:
    std::vector<sBone> _Bones;
};

}
