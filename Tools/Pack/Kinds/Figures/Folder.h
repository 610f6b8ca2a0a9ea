#pragma once

#include "Tools/Pack/Kinds/Figures/Painter.h"
#include "Tools/Pack/Kinds/Figures/Pose.h"
#include "Tools/Pack/Plan.h"

#include <optional>

namespace Pack::Figures
{

/// One movable piece of a figure or an effect. Each look that it takes becomes a part of its own.
struct sPiece
{
    std::string name;
    std::string shape;
    int z = 0;
    /// The game's blend mode, or empty for the normal one.
    std::string blend;
    cElement source;
};

/// One animation, as it is gathered frame by frame.
struct sAnimation
{
    int frameCount = 0;
    std::optional<int> effectFrame;
    std::multimap<int, std::string> markers;
    /// The Frame elements of each part.
    std::map<std::string, std::string> parts;
};

/// Gathers and writes one folder "Character/NAME/": its part images, sheets.dat and animations.dat.
class cFolder
{
public:
    explicit cFolder(std::string name) : _Name(std::move(name)) {}

    /// Shows the piece on one frame, unless the pose is invisible.
    void Show(const sPiece& piece, const sPose& pose, int frame, sAnimation& animation);
    void AddAnimation(const std::string& name, const sAnimation& animation);
    void Write(cPainter& painter, const Path& source, const cOutputs& outputs) const;

private:
    struct sPart
    {
        sPiece piece;
        std::string look;
        std::string image;
    };

    /// Gives each image's registration point, as attributes.
    std::map<std::string, std::string> WriteImages(cPainter& painter, const Path& source,
                                                   const cOutputs& outputs) const;

    std::string _Name;
    std::map<std::string, sPart> _Parts;
    std::string _Animations;
};

}
