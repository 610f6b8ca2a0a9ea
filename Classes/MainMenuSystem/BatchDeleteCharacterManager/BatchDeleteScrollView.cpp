/*
 * Lays items out row by row, and adds a margin below the last row.
 */
#include "Classes/MainMenuSystem/BatchDeleteCharacterManager/BatchDeleteScrollView.h"

#include "Engine/Scene/Director.h"

namespace
{

constexpr std::size_t COLUMNS = 5;
/// In SD points.
constexpr float BOTTOM_MARGIN = 20;

}

void cBatchDeleteScrollView::RegisterNodeLibrary(const NodeLibraryPtr& library)
{
    library->add("cBatchDeleteScrollView", std::make_unique<cBatchDeleteScrollViewLoader>());
}

engine::Point cBatchDeleteScrollView::GetOffsetOf(std::size_t index) const
{
    // Index 7 gives row 1 and column 2, so the item stands two steps across and one step along the
    // rows.
    const std::size_t row = index / COLUMNS;
    return {static_cast<float>(index % COLUMNS) * _Step.x, static_cast<float>(row) * _Step.y};
}

engine::Size cBatchDeleteScrollView::MeasureItems(float) const
{
    // The width passed in is ignored; the view's own width is used.
    const engine::Size rows = cItemScrollView::MeasureItems(viewSize().width);
    return {rows.width, rows.height + BOTTOM_MARGIN * engine::director().resourceScale()};
}
