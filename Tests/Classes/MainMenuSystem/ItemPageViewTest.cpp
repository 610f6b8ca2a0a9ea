/*
 * Drives a page view with simulated taps and drags and compares the tags it reports with an
 * expected list. The fixture records each selection in order, so one list shows both which cell
 * was hit and when.
 */
#include "Classes/MainMenuSystem/ItemPageView/ItemPageView.h"

#include "Tests/Support/GameTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{

/// A view of four columns and two rows, in the bottom-left corner.
class ItemPageView : public cGameTest
{
protected:
    ItemPageView()
    {
        StartOnEmptyScene();
        _View = cItemPageView::Create();
        _View->RegisterSelectedEvent([this](int tag) { _Selections.push_back(tag); });
        _View->Show();
    }

    static cItemPageView::Item MakeItem(int tag, float side = 96)
    {
        auto item = MakeEngineObject<engine::Node>();
        item->setTag(tag);
        item->setContentSize({side, side});
        return item;
    }

    std::shared_ptr<cItemPageView> _View;
    std::vector<int> _Selections;
};

TEST_F(ItemPageView, FillsPagesInTagOrderAndSelectsByTapButNotByDrag)
{
    for (int tag = 8; tag >= 0; --tag)
        ASSERT_TRUE(_View->AddItem(MakeItem(tag)));
    // One page holds 4 x 2 = 8 items, so nine need a second; this one, of side 50 among items of
    // 96, is refused.
    EXPECT_FALSE(_View->AddItem(MakeItem(9, 50)));

    Game().tapAt({150, 40});
    Game().drag({350, 150}, {20, 150});
    Game().wait(1);
    Game().tapAt({40, 150});
    _View->RemoveItem(8);
    Game().wait(1);
    Game().tapAt({350, 150});
    _View->RemoveAllItems();
    Game().tapAt({40, 150});

    // With cells of 96, x 150 in the lower row is column 1, so tag 4 + 1 = 5. The first 8 comes
    // before the taps and the 0 follows the removal of item 8.
    EXPECT_THAT(_Selections, ElementsAre(8, 5, 8, 0, 3));
}

TEST_F(ItemPageView, GivesAnItemLargerThanTheViewAPageOfItsOwn)
{
    const auto first = MakeItem(1, 500);
    const auto second = MakeItem(2, 500);
    _View->AddItem(first);
    _View->AddItem(second);

    EXPECT_NE(first->parent(), second->parent());
}

}
