/*
 * Collects what the animations show and writes it as part images and two XML descriptions. Show
 * registers a part for each piece and look and adds a frame to the animation; AddAnimation turns
 * the finished animation into text; Write paints each distinct image once and writes everything.
 * Write must therefore come after all the other calls. Both descriptions know a part by the same
 * key, the piece's name with its look.
 */
#include "Tools/Pack/Kinds/Figures/Folder.h"

#include "Library/QVLib/Format.h"
#include "Tools/Pack/Kinds/Figures/Bitmap.h"

namespace Pack::Figures
{
namespace
{

// Positions and registration points both go through this factor: an x of 10.5 is written as 21.
constexpr float DataUnitsPerPixel = 2;
/// Parts are drawn larger than they are shown, so that they stay sharp when they turn or the map zooms in.
constexpr float Detail = 1.5f;
/// All images of a folder are rendered as one column of cells, each with its shape's origin in the middle.
constexpr int CellSize = 300;
constexpr int Margin = 2;
constexpr float FaintestOpacity = 0.02f;

/// Nothing for a value that the game assumes anyway.
std::string MakeNumber(const char* name, float value, float fallback, int decimals)
{
    // The rounded texts are compared, not the numbers, so an x of 0.04 with one decimal counts as
    // 0 and is left out.
    const std::string text = FormatNumber(value, decimals);
    return text == FormatNumber(fallback) ? "" : MakeAttribute(name, text);
}

std::string MakeFrame(int frame, const sPose& pose, const std::string& blend)
{
    std::string text = "<Frame" + MakeAttribute("index", std::to_string(frame));
    text += MakeNumber("x", pose.x * DataUnitsPerPixel, 0, 1) + MakeNumber("y", pose.y * DataUnitsPerPixel, 0, 1);
    // The image is already 1.5 times too large, so a pose at scale 1 is written as 0.667, and only
    // a pose at 1.5 needs no attribute.
    text += MakeNumber("scaleX", pose.scaleX / Detail, 1, 3) + MakeNumber("scaleY", pose.scaleY / Detail, 1, 3);
    text += MakeNumber("rotation", pose.rotation, 0, 1) + MakeNumber("ratioA", pose.opacity, 1, 2);
    for (const char* offset : {"offsetR", "offsetG", "offsetB"})
        text += MakeNumber(offset, pose.flash, 0, 2);
    return text + (blend.empty() ? "" : MakeAttribute("blend", blend)) + "/>\n";
}

cBitmap Render(const Path& svg, const char* zoom, const Path& source)
{
    // Both zooms render to the same file name, so the picture must be loaded here, before the next
    // call overwrites it.
    const Path picture = Path(svg).replace_extension(".png");
    RunProgram(source, {"rsvg-convert", "--zoom", zoom, "--output", picture, svg});
    return cBitmap(picture);
}

/// The drawing in a cell with a clear margin, on even pixels so that the SD image is exactly its half.
sBox FindImage(const cBitmap& sheet, int cellTop, const sPiece& piece)
{
    const sBox cell{0, cellTop, CellSize, cellTop + CellSize};
    const sBox drawing = sheet.FindDrawing(cell);
    // Clearing the lowest bit rounds down, also below zero. The extra 1 on right and bottom turns
    // that into rounding up: a drawing from 51 to 101 gives a box from 48 to 104.
    const auto roundDown = [](int edge) { return edge & ~1; };
    const sBox box{roundDown(drawing.left - Margin), roundDown(drawing.top - Margin),
                   roundDown(drawing.right + Margin + 1), roundDown(drawing.bottom + Margin + 1)};
    if (drawing.left >= drawing.right)
        throw piece.source.MakeError("the shape \"" + piece.shape + "\" draws nothing");
    // With its margin the drawing must stay between 2 and 298 in the cell. That is 148 pixels from
    // the middle, or about 98 units of the shape before it is enlarged.
    if (box.left < cell.left || box.top < cell.top || box.right > cell.right || box.bottom > cell.bottom)
        throw piece.source.MakeError("the shape \"" + piece.shape + "\" reaches too far from its origin");
    return box;
}

}

void cFolder::Show(const sPiece& piece, const sPose& pose, int frame, sAnimation& animation)
{
    // A negative scale passes, since only zero makes a piece vanish. A skipped frame leaves no
    // Frame element at all.
    if (pose.opacity < FaintestOpacity || pose.scaleX == 0 || pose.scaleY == 0)
        return;

    // The part is named after the piece, but the image after the shape, so two pieces with the
    // same shape and look are two parts that share one image.
    const std::string suffix = pose.look == RestLook ? "" : "-" + pose.look;
    _Parts.try_emplace(piece.name + suffix, sPart{piece, pose.look, piece.shape + suffix + ".png"});
    animation.parts[piece.name + suffix] += MakeFrame(frame, pose, piece.blend);
}

void cFolder::AddAnimation(const std::string& name, const sAnimation& animation)
{
    using QVLib::MakeFormatString;
    _Animations += MakeFormatString("<Animation name=\"%s\" frameCount=\"%d\">\n", name, animation.frameCount);
    for (const auto& [part, frames] : animation.parts)
        _Animations += "<Part name=\"" + part + "\">\n" + frames + "</Part>\n";
    // This part has no texture; its only frame tells where the effect begins.
    if (animation.effectFrame)
        _Animations +=
            MakeFormatString("<Part name=\"effect_pos\"><Frame index=\"%d\"/></Part>\n", *animation.effectFrame);
    for (const auto& [frame, marker] : animation.markers)
        _Animations += MakeFormatString("<Marker name=\"%s\" frame=\"%d\"/>\n", marker, frame);
    _Animations += "</Animation>\n";
}

void cFolder::Write(cPainter& painter, const Path& source, const cOutputs& outputs) const
{
    // Without parts there would be no cells, and the picture to render would have no height.
    if (_Parts.empty())
        throw cContentError(source, _Name + " shows nothing");

    // The images come first, because each texture line needs the registration point found while
    // cutting them.
    const auto registrationPoints = WriteImages(painter, source, outputs);
    std::string sheet = "<Textures><TextureSheet" + MakeAttribute("name", _Name) + ">\n";
    for (const auto& [name, part] : _Parts)
    {
        sheet += "<Texture" + MakeAttribute("name", name) + MakeAttribute("path", _Name + "/" + part.image);
        sheet += registrationPoints.at(part.image) + MakeAttribute("zIndex", std::to_string(part.piece.z)) + "/>\n";
    }
    const Path folder = Path("Character") / _Name;
    outputs.Write(folder / "sheets.dat", sheet + "</TextureSheet></Textures>\n");
    outputs.Write(folder / "animations.dat", "<Animations>\n" + _Animations + "</Animations>\n");
}

std::map<std::string, std::string> cFolder::WriteImages(cPainter& painter, const Path& source,
                                                        const cOutputs& outputs) const
{
    // Keyed by file name, so an image that several parts share is painted once, from the first of
    // them.
    std::map<std::string, const sPart*> images;
    for (const auto& [name, part] : _Parts)
        images.emplace(part.image, &part);

    std::string cells;
    int cellTop = 0;
    for (const auto& [image, part] : images)
    {
        const std::string place = QVLib::MakeFormatString("translate(%d %d) scale(%s)", CellSize / 2,
                                                          cellTop + CellSize / 2, FormatNumber(Detail));
        cells += MakeGroup(place, painter.Paint(part->piece.shape, part->look, part->piece.source));
        cellTop += CellSize;
    }
    // One sheet for the whole folder means two runs of the renderer, however many images there
    // are.
    const Path svg = outputs.ScratchPathOf("parts.svg");
    WriteFile(svg, MakeSvg(CellSize, cellTop, cells));
    const cBitmap large = Render(svg, "1", source);
    const cBitmap small = Render(svg, "0.5", source);

    std::map<std::string, std::string> registrationPoints;
    // This loop must walk the same map in the same order as the one above, as the position alone
    // tells which cell belongs to which image.
    cellTop = 0;
    for (const auto& [image, part] : images)
    {
        const sBox box = FindImage(large, cellTop, part->piece);
        const Path name = Path("Character") / _Name / image;
        large.SavePiece(box, outputs.PathOf("HD" / name));
        // The box is sought only in the large sheet. Its edges are even, so halving is exact: 48
        // to 104 becomes 24 to 52.
        small.SavePiece({box.left / 2, box.top / 2, box.right / 2, box.bottom / 2}, outputs.PathOf("SD" / name));
        // The registration point is the shape's origin, the middle of the cell, measured from the
        // corner of the cut image. A box starting at 48 gives (150 - 48) * 2 = 204.
        registrationPoints[image] =
            MakeAttribute("registrationPointX", FormatNumber((CellSize / 2 - box.left) * DataUnitsPerPixel)) +
            MakeAttribute("registrationPointY", FormatNumber((cellTop + CellSize / 2 - box.top) * DataUnitsPerPixel));
        cellTop += CellSize;
    }
    return registrationPoints;
}

}
