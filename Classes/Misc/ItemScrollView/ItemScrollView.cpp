/*
 * Lays out items in a scrolling container at a fixed step from a first position, both taken from
 * sample nodes once the layout has loaded. Adding and removing go through Resize(), which fits the
 * container to the items, restores the scroll position and ends in ComputeItemPosition(). The
 * order of _Items decides each place, so Sort() only reorders that list and positions the items
 * anew.
 */
#include "Classes/Misc/ItemScrollView/ItemScrollView.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int TOUCH_PRIORITY = 1;
constexpr int FIRST_SAMPLE_TAG = 0;
constexpr int SECOND_SAMPLE_TAG = 1;

}

cItemScrollView::cItemScrollView()
{
    setTouchPriority(TOUCH_PRIORITY);
}

void cItemScrollView::OnLoaded()
{
    if (engine::Node* first = container()->childByTag(FIRST_SAMPLE_TAG))
    {
        _FirstPosition = first->position();
        _ItemSize = first->contentSize();
        first->removeFromParent();
    }
    if (engine::Node* second = container()->childByTag(SECOND_SAMPLE_TAG))
    {
        _Step = second->position() - _FirstPosition;
        second->removeAllChildren();
    }
}

void cItemScrollView::AddItem(const ItemPtr& item)
{
    if (!item)
        return;
    const auto itemsBefore = static_cast<float>(_Items.size());
    addChild(item.get());
    _Items.push_back(item);
    Resize(_FirstPosition.x + _ItemSize.width + itemsBefore * _Step.x);
}

// Takes the item by value: a caller may pass an element of GetItems(), and std::erase must not
// compare against a reference into the list that it is changing.
void cItemScrollView::RemoveItem(ItemPtr item)
{
    if (!Holds(item))
        return;
    item->removeFromParent();
    std::erase(_Items, item);
    Resize(_FirstPosition.x + _ItemSize.width / 2 + static_cast<float>(_Items.size()) * _Step.x);
}

void cItemScrollView::RemoveAllItem()
{
    removeAllChildren();
    _Items.clear();
    Resize(0);
}

void cItemScrollView::Sort(const Comparator& comparator)
{
    if (!comparator)
        return;
    std::stable_sort(_Items.begin(), _Items.end(), comparator);
    ComputeItemPosition();
}

void cItemScrollView::MoveToFirst(ItemPtr item)
{
    if (!Holds(item))
        return;
    RemoveItem(item);
    AddItem(item);
}

void cItemScrollView::ComputeItemPosition()
{
    // A container taller than the view moves the items up by the difference: 500 against 300 adds
    // 200 to y, which keeps the first item equally far from the container's top.
    const engine::Point first = _FirstPosition + engine::Point{0, containerSize().height - viewSize().height};
    for (std::size_t index = 0; const ItemPtr& item : _Items)
        item->setPosition(first + GetOffsetOf(index++));
}

engine::Point cItemScrollView::GetOffsetOf(std::size_t index) const
{
    return _Step * static_cast<float>(index);
}

engine::Size cItemScrollView::MeasureItems(float stripWidth) const
{
    // The index would wrap round for an empty list, so Resize() calls this only when there are
    // items.
    return {stripWidth, _ItemSize.height + std::abs(GetOffsetOf(_Items.size() - 1).y)};
}

bool cItemScrollView::Holds(const ItemPtr& item) const
{
    return item && item->parent() == container();
}

void cItemScrollView::Resize(float contentWidth)
{
    // Read before the size changes, while minOffset() still belongs to the old container. An
    // offset of -150 over a minimum of -200 gives 50, which is then added to the new minimum.
    const float scrolledDown = contentOffset().y - minOffset().y;
    const engine::Size items = _Items.empty() ? engine::Size{} : MeasureItems(contentWidth);

    setContainerSize({std::max(items.width, viewSize().width), std::max(items.height, viewSize().height)});
    setContentOffset({std::clamp(contentOffset().x, minOffset().x, maxOffset().x),
                      std::clamp(minOffset().y + scrolledDown, minOffset().y, maxOffset().y)});
    ComputeItemPosition();
}
