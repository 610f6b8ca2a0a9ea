#pragma once

#include "Tools/Pack/Kinds/Figures/Element.h"

#include <map>

namespace Pack::Figures
{

/// Turns named shapes into SVG, and gives each painted element its outline, its highlight and its shade.
class cPainter
{
public:
    /// Takes the shapes and palettes among the element's children, in place of earlier ones of the same name.
    /// A palette with an id is taken only when that is the side.
    void Learn(const cElement& source, const std::string& side = {});

    bool HasShape(const std::string& id) const { return _Shapes.contains(id); }
    /// The user is blamed when there is no such shape.
    std::string Paint(const std::string& id, const std::string& look, const cElement& user);

private:
    /// A shape is gone through twice, so that its silhouette has a bolder line than its inside.
    enum class ePass
    {
        Silhouette,
        Colors
    };

    struct sBrush
    {
        std::string look;
        ePass pass;
        int nesting;
    };

    std::string PaintShape(const std::string& id, sBrush brush, const cElement& user);
    std::string PaintChildren(const cElement& parent, const sBrush& brush);
    std::string PaintElement(const cElement& element, const sBrush& brush);
    std::string PaintSolid(const cElement& element, ePass pass);
    std::string CopyAttributes(const cElement& element) const;
    std::string FindColor(const std::string& name, const cElement& user) const;

    std::map<std::string, cElement> _Shapes;
    std::map<std::string, std::string> _Palette;
    int _ClipCount = 0;
};

/// A whole SVG file of that size in pixels.
std::string MakeSvg(int width, int height, const std::string& content);
std::string MakeGroup(const std::string& transform, const std::string& content);

}
