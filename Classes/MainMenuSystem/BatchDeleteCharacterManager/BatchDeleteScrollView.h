#pragma once

#include "Classes/Misc/ItemScrollView/ItemScrollView.h"

/// An item view that fills rows of five. Its second sample stands one column to the right and one row down.
class cBatchDeleteScrollView : public cItemScrollView
{
public:
    static void RegisterNodeLibrary(const NodeLibraryPtr& library);

private:
    engine::Point GetOffsetOf(std::size_t index) const override;
    engine::Size MeasureItems(float stripWidth) const override;
};

using cBatchDeleteScrollViewLoader = cLayoutLoader<cBatchDeleteScrollView>;
