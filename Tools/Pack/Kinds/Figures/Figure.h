#pragma once

#include "Tools/Pack/Csv.h"
#include "Tools/Pack/Kinds/Figures/Rig.h"

namespace Pack::Figures
{

/// One member of the cast: its own shapes and colours on the shared rig, moving in its weapon style.
class cFigure
{
public:
    /// The folder is Content/Figures.
    cFigure(const Path& folder, const Path& file);

    /// The rows are those of the class table that use this figure; each of their skills gets an animation.
    void WriteFolder(const std::vector<sRow>& classes, const cOutputs& outputs);
    /// The head icon and the conversation portrait.
    void WritePictures(const Path& palette, const cOutputs& outputs);

private:
    void ApplyPose(Posture& posture, const std::string& name, const cElement& user) const;
    std::vector<cTrack> ReadTracks(const cElement& motion) const;
    void ApplyLooks(Posture& posture, const cElement& motion, int frame) const;
    sAnimation Animate(const cElement& motion, cFolder& folder) const;
    cElement FindMotion(const char* attribute, const std::string& word) const;
    std::string PaintPose(const std::string& name);

    std::string _Name;
    cElement _Source;
    cElement _Style;
    cElement _Motions;
    cRig _Rig;
    cPainter _Painter;
};

}
