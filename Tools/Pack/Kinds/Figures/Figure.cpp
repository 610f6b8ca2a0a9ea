/*
 * Builds the animations and still pictures of one cast member from the shared rig, shapes and
 * motions, its style and its own file. WriteFolder finds a motion for each animation that is
 * needed, samples it frame by frame into a folder and has the folder written last. WritePictures
 * paints single poses as SVG and renders them to PNG. Motions are searched from the figure's own
 * file to the shared one, while poses are applied the other way round, so the figure's own file
 * has the last word in both.
 */
#include "Tools/Pack/Kinds/Figures/Figure.h"

#include "Library/QVLib/Format.h"
#include "Tools/Pack/Svg.h"

#include <algorithm>

namespace Pack::Figures
{
namespace
{

/// What a battle counts on in an animation.
enum class eRole
{
    /// Its "hit" marker makes the targets react and the numbers show.
    Attack,
    /// Its effect frame starts the effect of whatever struck the figure.
    Receiver,
    // Must not have a "hit" marker, and may do without an effect frame.
    Plain
};

/// An animation that the game plays by name.
struct sRequiredAnimation
{
    const char* name;
    eRole role;
};

// A figure for which no motion can be found for one of these names fails to pack.
constexpr sRequiredAnimation RequiredAnimations[] = {
    {"idle", eRole::Plain},          {"move", eRole::Plain},      {"normal", eRole::Attack},
    {"hit", eRole::Receiver},        {"buff", eRole::Receiver},   {"shake", eRole::Receiver},
    {"miss", eRole::Plain},          {"phy_block", eRole::Plain}, {"mag_block", eRole::Plain},
    {"partial_block", eRole::Plain}, {"reflect", eRole::Plain},   {"die", eRole::Plain}};
// Columns of the class table. The column chooses the motion, and the number in the cell only names
// the animation.
constexpr const char* SkillColumns[] = {"Status1", "Status2", "SSkill1", "SSkill2", "USkill1", "USkill2"};

/// Each picture's size in HD pixels, and where the standing figure is put in it.
constexpr int StandingSize = 384;
// The scale works before the shift, so a point 100 above the figure's origin lands at 280 - 230 =
// 50 from the top.
constexpr char StandingView[] = "translate(192 280) scale(2.3)";
constexpr int PortraitSize = 256;
constexpr char PortraitView[] = "translate(124 225) scale(2.34)";
constexpr int IconSize = 128;
// The origin falls at 130, just below the icon's lower edge, so only what lies above it can be
// seen.
constexpr char IconView[] = "translate(64 130) scale(1.5)";
// The clip runs from 2 to 126 and so leaves a rim of 2 pixels on each side.
constexpr char IconClip[] = R"(<clipPath id="icon"><rect x="2" y="2" width="124" height="124" rx="16"/></clipPath>)";

cElement LoadStyle(const Path& folder, const cElement& figure)
{
    const Path file = folder / "Styles" / (figure.GetText("style") + ".xml");
    if (!std::filesystem::exists(file))
        throw figure.MakeError("there is no style \"" + figure.GetText("style") + '"');
    return cElement(file);
}

// The role belongs to the use and not to the motion, as one motion may list several names. One
// that serves both "normal" and "hit" can't pass, because the first demands the marker and the
// second forbids it.
void CheckRole(const cElement& motion, const sAnimation& animation, eRole role)
{
    const bool hits = std::ranges::any_of(animation.markers, [](const auto& marker) { return marker.second == "hit"; });
    if (role == eRole::Attack && !hits)
        throw motion.MakeError("an attack needs a \"hit\" marker");
    if (role != eRole::Attack && hits)
        throw motion.MakeError("only an attack may have a \"hit\" marker");
    if (role == eRole::Receiver && !animation.effectFrame)
        throw motion.MakeError("this motion needs an effect frame");
}

std::string MakeTransform(const sPose& pose)
{
    // SVG applies these from right to left: the shape is scaled, then turned, then moved.
    return QVLib::MakeFormatString("translate(%s %s) rotate(%s) scale(%s %s)", FormatNumber(pose.x),
                                   FormatNumber(pose.y), FormatNumber(pose.rotation), FormatNumber(pose.scaleX),
                                   FormatNumber(pose.scaleY));
}

}

// The style's name is read from _Source, so _Source must stay declared before _Style in the class.
cFigure::cFigure(const Path& folder, const Path& file)
    : _Name(file.stem()), _Source(file), _Style(LoadStyle(folder, _Source)), _Motions(folder / "Motions.xml"),
      _Rig(cElement(folder / "Rig.xml"))
{
    for (const cElement& source : {cElement(folder / "Shapes.xml"), _Style, _Source})
        _Painter.Learn(source, _Source.GetText("side"));
}

void cFigure::WriteFolder(const std::vector<sRow>& classes, const cOutputs& outputs)
{
    cFolder folder(_Name);
    const auto add = [&](const std::string& name, const cElement& motion, eRole role) {
        // Animate already puts parts into the folder, but the animation itself joins it only after
        // the check.
        const sAnimation animation = Animate(motion, folder);
        CheckRole(motion, animation, role);
        folder.AddAnimation(name, animation);
    };

    for (const sRequiredAnimation& required : RequiredAnimations)
        add(required.name, FindMotion("name", required.name), required.role);
    for (const sRow& row : classes)
    {
        for (const char* column : SkillColumns)
        {
            const auto skill = row.cells.find(column);
            // A missing column or a 0 stands for no skill. A 12 under SSkill1 gives "skill_12",
            // played with the motion whose "skills" list has the word SSkill1.
            if (skill != row.cells.end() && QVLib::StringToInt(skill->second) != 0)
                add("skill_" + skill->second, FindMotion("skills", column), eRole::Attack);
        }
    }
    folder.Write(_Painter, _Source.GetFile(), outputs);
}

// The first match wins: the figure's own file, then its style, then the shared motions. Within a
// file the earlier motion wins, so a motion for certain figures must stand before a general one.
cElement cFigure::FindMotion(const char* attribute, const std::string& word) const
{
    for (const cElement& source : {_Source, _Style, _Motions})
    {
        for (const cElement& motion : source.GetChildren("motion"))
        {
            // Without a "for" list the figure's own name is the fallback, so the motion fits
            // everyone.
            if (HasWord(motion.GetText(attribute), word) && HasWord(motion.GetText("for", _Name), _Name))
                return motion;
        }
    }
    throw _Source.MakeError(_Name + " has no motion for \"" + word + '"');
}

// Applies each pose of that name and doesn't stop at the first, from the shared file to the
// figure's own. A figure can therefore adjust a shared pose by giving just the changes. The user
// is the element that gets the blame when no source has the pose.
void cFigure::ApplyPose(Posture& posture, const std::string& name, const cElement& user) const
{
    bool isFound = false;
    for (const cElement& source : {_Motions, _Style, _Source})
    {
        for (const cElement& pose : source.GetChildren("pose"))
        {
            if (pose.GetText("name") == name)
            {
                _Rig.Change(posture, pose);
                isFound = true;
            }
        }
    }
    if (!isFound)
        throw user.MakeError(_Name + " has no pose \"" + name + '"');
}

std::vector<cTrack> cFigure::ReadTracks(const cElement& motion) const
{
    if (motion.GetChildren("key").empty())
        throw motion.MakeError("a motion needs a key");

    // One track for each bone, in the rig's order. Tracks, postures and bones are matched by this
    // index alone.
    std::vector<cTrack> tracks(_Rig.GetBones().size());
    for (const cElement& key : motion.GetChildren("key"))
    {
        // Each key starts afresh from the rest posture, then takes the stance, the pose it names
        // and its own changes. Nothing carries over from the key before, so a change that should
        // last must be repeated.
        Posture posture = _Rig.GetRestPosture();
        ApplyPose(posture, "stance", key);
        if (key.Has("pose"))
            ApplyPose(posture, key.GetText("pose"), key);
        _Rig.Change(posture, key);
        // Bones that the key doesn't mention get a key too, so all tracks have keys at the same
        // times.
        for (std::size_t bone = 0; bone < tracks.size(); ++bone)
            tracks[bone].AddKey(key, posture[bone]);
    }
    return tracks;
}

void cFigure::ApplyLooks(Posture& posture, const cElement& motion, int frame) const
{
    for (const cElement& look : motion.GetChildren("look"))
    {
        // The end is exclusive: from 5 until 8 covers frames 5, 6 and 7. Both attributes are
        // required, and where looks overlap the later one wins.
        if (frame >= look.GetCount("frame", MaxFrames) && frame < look.GetCount("until", MaxFrames))
            posture[_Rig.FindBone("head", look)].look = look.GetText("head");
    }
}

sAnimation cFigure::Animate(const cElement& motion, cFolder& folder) const
{
    sAnimation animation;
    const int frameCount = animation.frameCount = motion.GetCount("frames", MaxFrames);
    // The limit is the last frame, so 20 frames allow 0 to 19. With 0 frames the limit is -1 and
    // each effect or marker is an error.
    if (motion.Has("effect"))
        animation.effectFrame = motion.GetCount("effect", frameCount - 1);
    for (const cElement& marker : motion.GetChildren("marker"))
        animation.markers.emplace(marker.GetCount("frame", frameCount - 1), marker.GetText("name"));

    const auto& bones = _Rig.GetBones();
    const std::vector<cTrack> tracks = ReadTracks(motion);
    const float size = _Source.GetNumber("size", 1);
    for (int frame = 0; frame < frameCount; ++frame)
    {
        Posture posture;
        for (std::size_t bone = 0; bone < bones.size(); ++bone)
        {
            // A lagging bone shows where its track was some frames ago. In a loop of 20 frames, a
            // lag of 3 at frame 1 gives -2, which wraps to 18. Adding the frame count keeps the
            // remainder from being negative as long as the lag is no greater than that count.
            const int lateFrame = frame - bones[bone].lag;
            posture.push_back(
                tracks[bone].Sample(motion.Has("loop") ? (lateFrame + frameCount) % frameCount : lateFrame));
        }
        // Looks must follow the sampling, whose result they overwrite. They go by the real frame,
        // without the bone's lag.
        ApplyLooks(posture, motion, frame);
        // The figure's size enters through the first bone alone, and before the posture is solved.
        posture.front().scaleX *= size;
        posture.front().scaleY *= size;

        posture = _Rig.Solve(posture);
        for (std::size_t bone = 0; bone < bones.size(); ++bone)
        {
            // Bones without a shape still take part in solving the posture; they just show
            // nothing.
            if (_Painter.HasShape(bones[bone].piece.shape))
                folder.Show(bones[bone].piece, posture[bone], frame, animation);
        }
    }
    return animation;
}

// Paints the pose straight from the rest posture, without the stance beneath it and without the
// figure's size, so the pictures share one scale.
std::string cFigure::PaintPose(const std::string& name)
{
    Posture posture = _Rig.GetRestPosture();
    ApplyPose(posture, name, _Source);
    posture = _Rig.Solve(posture);

    // The map runs from low z to high, and SVG paints later groups over earlier ones. Pieces of
    // equal z keep the order of the rig.
    std::map<int, std::string> layers;
    for (std::size_t bone = 0; bone < posture.size(); ++bone)
    {
        const sPiece& piece = _Rig.GetBones()[bone].piece;
        const sPose& pose = posture[bone];
        if (pose.opacity > 0 && _Painter.HasShape(piece.shape))
            layers[piece.z] += MakeGroup(MakeTransform(pose), _Painter.Paint(piece.shape, pose.look, piece.source));
    }

    std::string picture;
    for (const auto& [z, layer] : layers)
        picture += layer;
    return picture;
}

void cFigure::WritePictures(const Path& palette, const cOutputs& outputs)
{
    const auto write = [&](const std::string& prefix, int size, const std::string& content) {
        const Path svg = outputs.ScratchPathOf(prefix + ".svg");
        WriteFile(svg, MakeSvg(size, size, content));
        RenderSvg(svg, palette, "UI/" + prefix + _Name + ".png", _Source.GetFile(), outputs);
    };

    write("standing_", StandingSize, MakeGroup(StandingView, PaintPose("stance")));

    const std::string bust = PaintPose("portrait");
    write("portrait_", PortraitSize, MakeGroup(PortraitView, bust));

    // The clip sits on a group outside the scaled one, so its rectangle is measured in pixels of
    // the icon.
    const std::string head = IconClip + ("<g clip-path=\"url(#icon)\">" + MakeGroup(IconView, bust) + "</g>");
    // The order is the stacking: the tile behind, the clipped head on it, and the frame over both.
    write("head_", IconSize,
          _Painter.Paint("tile", RestLook, _Source) + head + _Painter.Paint("tile-frame", RestLook, _Source));
}

}
