#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"

#include <list>

class cScrollLayer;

/// A paged grid of equally sized items in the order of their tags, of which one is selected by a tap.
class cItemPageView : public cLayoutScreen<cItemPageView>
{
public:
    static constexpr auto CLASS_NAME = "cItemPageView";

    using Item = std::shared_ptr<engine::Node>;

    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    cItemPageView();

    /// Refuses an item whose size differs from that of the others.
    bool AddItem(const Item& item);
    void RemoveItem(int tag);
    void RemoveAllItems();
    /// An empty pointer selects nothing, and is not reported.
    void SelectItem(const Item& item);
    void SortItem();
    engine::Point ComputePosition(const Item& item, int index, int columns, int rows) const;
    /// The callback is given the tag of the selected item.
    void RegisterSelectedEvent(std::function<void(int)> callback) { _OnSelected = std::move(callback); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override { _TouchedItem = nullptr; }
    void onTouchCancelled(const engine::Touch&) override { _TouchedItem = nullptr; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void Bind(cLayoutBinder& layout) override;
    void OnLoaded() override;

    void SetPageCount(std::size_t count);

    std::shared_ptr<cScrollLayer> _ScrollLayer;
    std::vector<std::shared_ptr<engine::Layer>> _Pages;
    std::list<Item> _Items;
    Item _TouchedItem;
    Item _SelectedItem;
    std::shared_ptr<engine::Node> _Cursor;
    std::function<void(int)> _OnSelected;
};

using cItemPageViewLoader = cLayoutLoader<cItemPageView>;
