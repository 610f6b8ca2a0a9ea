/*
 * Holds the bones in a list in which parents stand before their children. A bone's index there is
 * also its place in each Posture, so postures must come from GetRestPosture or keep its size and
 * order before Change and Solve use them.
 */
#include "Tools/Pack/Kinds/Figures/Rig.h"

#include <algorithm>
#include <set>

namespace Pack::Figures
{

cRig::cRig(const cElement& source)
{
    for (const cElement& element : source.GetChildren("bone"))
    {
        const std::string name = element.GetText("name");
        const int z = static_cast<int>(element.GetNumber("z"));
        sBone bone{.piece = {name, element.GetText("shape", name), z, element.GetText("blend"), element},
                   .parent = {},
                   .rest = {},
                   .lag = static_cast<int>(element.GetNumber("lag")),
                   .isSteady = element.Has("steady")};
        // Only bones already read can be found, so a bone cannot hang from itself or from a later
        // one. Solve needs this order.
        if (element.Has("parent"))
            bone.parent = FindBone(element.GetText("parent"), element);
        bone.rest.Change(element.GetText("at"), element);
        _Bones.push_back(bone);
    }
}

std::size_t cRig::FindBone(const std::string& name, const cElement& user) const
{
    const auto bone = std::ranges::find_if(_Bones, [&](const sBone& each) { return each.piece.name == name; });
    if (bone == _Bones.end())
        throw user.MakeError("there is no bone \"" + name + '"');
    return bone - _Bones.begin();
}

Posture cRig::GetRestPosture() const
{
    Posture posture;
    for (const sBone& bone : _Bones)
        posture.push_back(bone.rest);
    return posture;
}

void cRig::Change(Posture& posture, const cElement& changes) const
{
    static const std::set<std::string> otherAttributes = {"name", "frame", "pose", "ease"};
    for (const auto& [name, text] : changes.GetAttributes())
    {
        // Any other attribute is taken for a bone, so a misspelt name throws instead of being
        // passed over.
        if (!otherAttributes.contains(name))
            posture[FindBone(name, changes)].Change(text, changes);
    }
}

Posture cRig::Solve(const Posture& posture) const
{
    Posture solved;
    for (const sBone& bone : _Bones)
    {
        sPose pose = posture[solved.size()];
        // Takes off the parent's own turn, not what the parent inherits: under a parent turned 30
        // in a grandparent turned 20, a steady bone of rotation 0 ends at 20.
        if (bone.isSteady && bone.parent)
            pose.rotation -= posture[*bone.parent].rotation;
        solved.push_back(bone.parent ? pose.PlaceIn(solved[*bone.parent]) : pose);
    }
    return solved;
}

}
