/*
 * Spreads equally sized items over the pages of a scroll layer, ordered by tag, and keeps a cursor
 * on the selected one. Adding or removing an item leads to SortItem, which works out the grid,
 * sets the number of pages and puts each item in its place. A touch remembers its item when it
 * begins and selects it when it ends. SelectItem is the one place that moves the cursor and calls
 * the selection handler.
 */
#include "Classes/MainMenuSystem/ItemPageView/ItemPageView.h"

#include "Engine/Render/Texture.h"
#include "Engine/Scene/Sprite.h"
#include "Library/Extension/ScrollLayer.h"

#include <utility>

namespace
{

constexpr int TOUCH_PRIORITY = 1;
// Items hang from their top left corner, which is the point that ComputePosition returns.
constexpr engine::Point TOP_LEFT{0, 1};

/// At least one, so that an item larger than the view still has a place.
int CountFitting(float room, float length)
{
    // A room of 320 holds 3 items of length 100. A length of zero gives 1 and avoids the division.
    return length > 0 ? std::max(1, static_cast<int>(room / length)) : 1;
}

bool IsUnderTouch(const engine::Node& node, const engine::Touch& touch)
{
    // A bounding box is in the parent's space, so the touch is converted there first; the node
    // must have a parent.
    return node.boundingBox().contains(node.parent()->toLocal(touch.location));
}

}

void cItemPageView::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    cScrollLayer::registerNodeLibrary(library);
}

cItemPageView::cItemPageView()
    : _Cursor(MakeEngineObject<engine::Sprite>(engine::Texture::load("UI/ItemSelectCursor.png")))
{
    _Cursor->setIgnoresAnchor(true);
    setTouchPriority(TOUCH_PRIORITY);
}

bool cItemPageView::AddItem(const Item& item)
{
    // SortItem measures only the front item, so one of another size is refused.
    if (!item || (!_Items.empty() && _Items.front()->contentSize() != item->contentSize()))
        return false;
    item->setAnchor(TOP_LEFT);
    _Items.push_back(item);
    SortItem();
    // A cursor without a parent means that nothing is selected, so the first item added becomes
    // the selection.
    if (!_Cursor->parent())
        SelectItem(item);
    return true;
}

void cItemPageView::RemoveItem(int tag)
{
    for (const Item& item : _Items)
        if (item->tag() == tag)
            item->removeFromParent();
    _Items.remove_if([tag](const Item& item) { return item->tag() == tag; });

    // _SelectedItem keeps the removed item alive, so its tag can still be read. The selection then
    // falls to the front item, the one with the lowest tag.
    if (_SelectedItem && _SelectedItem->tag() == tag)
        SelectItem(_Items.empty() ? nullptr : _Items.front());
    SortItem();
}

void cItemPageView::RemoveAllItems()
{
    for (const Item& item : std::exchange(_Items, {}))
        item->removeFromParent();
    SelectItem(nullptr);
}

void cItemPageView::SelectItem(const Item& item)
{
    // A node has one parent at a time, so the cursor leaves the old item before it joins the new
    // one. The handler is not called when the selection becomes empty.
    _Cursor->removeFromParent();
    _SelectedItem = item;
    if (!item)
        return;
    item->addChild(_Cursor.get());
    if (_OnSelected)
        _OnSelected(item->tag());
}

void cItemPageView::SortItem()
{
    _Items.sort([](const Item& left, const Item& right) { return left->tag() < right->tag(); });
    if (_Items.empty() || !_ScrollLayer)
        return;

    const engine::Size itemSize = _Items.front()->contentSize();
    const int columns = CountFitting(_ScrollLayer->contentSize().width, itemSize.width);
    const int rows = CountFitting(_ScrollLayer->contentSize().height, itemSize.height);
    const int itemsOnPage = columns * rows;
    // Rounds up: at 6 to a page, 6 items give 5 / 6 + 1 = 1 page and 7 give 6 / 6 + 1 = 2. The
    // subtraction relies on the list not being empty, as checked above.
    SetPageCount((_Items.size() - 1) / itemsOnPage + 1);

    for (int index = 0; const Item& item : _Items)
    {
        engine::Layer& page = *_Pages[index / itemsOnPage];
        // An item that stays on its page is only moved, not detached and added again.
        if (item->parent() != &page)
        {
            item->removeFromParent();
            page.addChild(item.get());
        }
        item->setPosition(ComputePosition(item, index++ % itemsOnPage, columns, rows));
    }
}

engine::Point cItemPageView::ComputePosition(const Item& item, int index, int columns, int rows) const
{
    if (index >= columns * rows)
        return {};
    // The y axis points up, so rows count down from the layer's height. With 3 columns, 100 by 100
    // items and a height of 200, index 4 lands at (100, 100).
    const engine::Size size = item->contentSize();
    return {static_cast<float>(index % columns) * size.width,
            _ScrollLayer->contentSize().height - static_cast<float>(index / columns) * size.height};
}

bool cItemPageView::onTouchBegan(const engine::Touch& touch)
{
    // A second touch is refused while one is still held.
    if (_TouchedItem || !_ScrollLayer || !isVisible() || !IsUnderTouch(*this, touch))
        return false;
    const auto page = static_cast<std::size_t>(_ScrollLayer->getCurrentScreen());
    if (page >= _Pages.size())
        return false;

    // Only items on the current page are tested, so those on other pages cannot be picked.
    for (const Item& item : _Items)
        if (item->parent() == _Pages[page].get() && IsUnderTouch(*item, touch))
            _TouchedItem = item;
    return _TouchedItem != nullptr;
}

void cItemPageView::onTouchEnded(const engine::Touch&)
{
    // Cleared before selecting, so the view can take a new touch whatever the handler does.
    if (const Item item = std::exchange(_TouchedItem, nullptr))
        SelectItem(item);
}

void cItemPageView::Bind(cLayoutBinder& layout)
{
    layout.Member("_ScrollLayer", _ScrollLayer);
}

void cItemPageView::OnLoaded()
{
    // Gives the scroll layer one empty page to show before there are items.
    if (_ScrollLayer && _Pages.empty())
        SetPageCount(1);
}

// Adds or drops pages at the end only, so the remaining ones keep their index. Callers must make
// sure that _ScrollLayer exists.
void cItemPageView::SetPageCount(std::size_t count)
{
    for (; _Pages.size() > count; _Pages.pop_back())
        _ScrollLayer->removePage(_Pages.back().get());
    while (_Pages.size() < count)
    {
        const auto& page = _Pages.emplace_back(MakeEngineObject<engine::Layer>());
        page->setContentSize(_ScrollLayer->contentSize());
        _ScrollLayer->addPage(page.get());
    }
}
