#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Engine/Widget/ScrollView.h"
#include "Library/QVLib/Containers.h"

/// A scrolling strip of items, whose place, size and step a layout gives by two sample nodes tagged 0 and 1.
/// A strip that grows or shrinks keeps its top edge where it is, so a list opens at its top.
class cItemScrollView : public cLayoutScreen<cItemScrollView, engine::ScrollView>
{
public:
    static constexpr auto CLASS_NAME = "cItemScrollView";

    using ItemPtr = std::shared_ptr<engine::Node>;
    /// True when the first item belongs before the second.
    using Comparator = std::function<bool(const ItemPtr&, const ItemPtr&)>;

    cItemScrollView();

    const QVLib::cVector<ItemPtr>& GetItems() const { return _Items; }
    void AddItem(const ItemPtr& item);
    void RemoveItem(ItemPtr item);
    void RemoveAllItem();
    /// Equal items keep their order.
    void Sort(const Comparator& comparator);
    /// Makes the item the newest one, which stands last.
    void MoveToFirst(ItemPtr item);
    void ComputeItemPosition();

protected:
    /// From the first item to the one at the index.
    virtual engine::Point GetOffsetOf(std::size_t index) const;
    /// The room that the items take, given the width that they would have in one line.
    virtual engine::Size MeasureItems(float stripWidth) const;

    engine::Size _ItemSize;
    engine::Point _Step;

private:
    void OnLoaded() override;

    bool Holds(const ItemPtr& item) const;
    void Resize(float contentWidth);

    engine::Point _FirstPosition;
    QVLib::cVector<ItemPtr> _Items;
};

using cItemScrollViewLoader = cLayoutLoader<cItemScrollView>;
