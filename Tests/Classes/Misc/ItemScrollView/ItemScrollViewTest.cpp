/*
 * Checks how a scrolling strip places its items from two sample nodes, in a row and in a column.
 * The fixture adds the samples, reports the layout as loaded and then adds the items, in that
 * order. The tests then sort, move and remove items, and compare places in the view as well as the
 * size of the container.
 */
#include "Classes/Misc/ItemScrollView/ItemScrollView.h"

#include "Tests/Support/GameTest.h"

namespace
{

constexpr engine::Size VIEW_SIZE{400, 240};
constexpr engine::Size ITEM_SIZE{100, 120};

class ItemScrollView : public cGameTest
{
protected:
    /// Makes a strip as a layout would, and fills it with items tagged from 10 upwards.
    void Fill(engine::Point first, engine::Point step, int count)
    {
        StartEngine();
        _Strip = MakeEngineObject<cItemScrollView>();
        _Strip->setViewSize(VIEW_SIZE);
        // The first sample gives the place of the first item, and the distance to the second gives
        // the step from one item to the next.
        for (const int tag : {0, 1})
        {
            auto* sample = engine::make<engine::Node>();
            sample->setContentSize(ITEM_SIZE);
            sample->setPosition(first + step * static_cast<float>(tag));
            _Strip->addChild(sample, 0, tag);
        }
        _Strip->onLayoutLoaded();
        for (int index = 0; index < count; ++index)
        {
            _Items.push_back(MakeEngineObject<engine::Node>());
            _Items.back()->setTag(10 + index);
            _Strip->AddItem(_Items.back());
        }
    }

    // An item's position is relative to the container, so the scroll offset is added to get where
    // it appears in the view.
    engine::Point PlaceInView(std::size_t index) const { return _Items[index]->position() + _Strip->contentOffset(); }

    std::shared_ptr<cItemScrollView> _Strip;
    std::vector<cItemScrollView::ItemPtr> _Items;
};

TEST_F(ItemScrollView, ARowGrowsSortsAndShrinksByTheSamplesStep)
{
    Fill({20, 200}, {110, 0}, 4);
    // The fourth item starts at 20 + 3 * 110 = 350 and is 100 wide, which makes 450. The height
    // stays that of the view.
    EXPECT_EQ(_Strip->containerSize(), (engine::Size{450, 240}));
    EXPECT_EQ(PlaceInView(3), (engine::Point{350, 200}));

    // The tags are 10 to 13, so the odd ones, items 1 and 3, come first, and equal items keep
    // their order. Sorting by null and removing a node that is not in the strip change nothing.
    _Strip->Sort([](const auto& first, const auto& second) { return first->tag() % 2 > second->tag() % 2; });
    _Strip->Sort(nullptr);
    _Strip->RemoveItem(MakeEngineObject<engine::Node>());
    EXPECT_EQ(_Strip->GetItems(), (std::vector{_Items[1], _Items[3], _Items[0], _Items[2]}));

    _Strip->MoveToFirst(_Items[1]);
    // 350 is where the fourth item stood after filling, so the item that the sort had put in front
    // is now at the far end.
    EXPECT_EQ(PlaceInView(1).x, 350);

    _Strip->RemoveAllItem();
    // The container does not shrink below the size of the view.
    EXPECT_EQ(_Strip->containerSize(), VIEW_SIZE);
    EXPECT_TRUE(_Strip->container()->children().empty());
}

TEST_F(ItemScrollView, AColumnOpensAtItsTopAndStaysReachableAsItShrinks)
{
    // The step leads downwards: the sixth item lies at 120 - 5 * 130 = -530 in the view, below its
    // edge, while the first is in sight at the top.
    Fill({0, 120}, {0, -130}, 6);
    EXPECT_EQ(PlaceInView(0), (engine::Point{0, 120}));

    _Strip->RemoveItem(_Items[2]);
    EXPECT_EQ(PlaceInView(0), (engine::Point{0, 120}));
    // The largest offset scrolls to the column's end, where the last item rests on the lower edge.
    _Strip->setContentOffset(_Strip->maxOffset());
    EXPECT_EQ(PlaceInView(5).y, 0);

    _Strip->RemoveItem(_Items[5]);
    // Item 4 is now the last and moves down to the edge, so no gap stays where item 5 was.
    EXPECT_EQ(PlaceInView(4).y, 0);
}

}
