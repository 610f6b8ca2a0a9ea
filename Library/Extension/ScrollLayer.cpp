/*
 * Shows pages side by side in a clipped container, with a row of dots below that marks the current
 * one. The container's position follows from the page number, and a change of the pages or the
 * size lays everything out again. A touch becomes a drag once it has moved far enough sideways;
 * its end chooses the page to slide to. Both sliding and jumping go through SetCurrentScreen(),
 * which ends a running slide and updates the dots.
 */
#include "Library/Extension/ScrollLayer.h"

#include "Engine/Action/Action.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/MessageBox.h"
#include "Engine/Scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr auto CURRENT_DOT_IMAGE = "UI/cScrollLayer/WhitePoint.png";
constexpr auto OTHER_DOT_IMAGE = "UI/cScrollLayer/GrayPoint.png";
constexpr int TOUCH_PRIORITY = 1;
constexpr float DOT_MARGIN = 2;
constexpr float DOT_SPACING = 8;
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float PAGE_TURN_SHARE = 1.0f / 3;

engine::Node* MakeDot(const char* image)
{
    engine::Sprite* dot = engine::Sprite::load(image);
    return dot ? dot : engine::make<engine::Sprite>();
}

}

void cScrollLayer::registerNodeLibrary(const std::shared_ptr<engine::LoaderLibrary>& library)
{
    library->add("cScrollLayer", std::make_unique<cScrollLayerLoader>());
}

cScrollLayer* cScrollLayer::createWithLayers(const Pages& pages, float widthOffset)
{
    if (pages.empty())
        engine::showMessageBox("Assert error", "cScrollLayer needs at least one page");
    auto* layer = engine::make<cScrollLayer>();
    layer->_CurrentDot->removeFromParent();
    layer->_OtherDots->removeFromParent();
    // Set before the layout, because the distance between pages depends on it.
    layer->_PagesWidthOffset = widthOffset;
    layer->_Pages = pages;
    layer->LayOutPages();
    return layer;
}

cScrollLayer::cScrollLayer()
    : _Container(engine::make<engine::Layer>()), _CurrentDot(MakeDot(CURRENT_DOT_IMAGE)),
      _OtherDots(engine::make<engine::Node>()), _MarginOffset(engine::director().windowSize().width)
{
    addChild(_Container);
    addChild(_OtherDots);
    addChild(_CurrentDot);
    setTouchPriority(TOUCH_PRIORITY);
    setTouchEnabled(true);
    // Passes the present size on to the container and places the dots, so it needs the members and
    // children set up above.
    cScrollLayer::setContentSize(contentSize());
}

void cScrollLayer::addPage(engine::Layer* page)
{
    addPage(page, getTotalScreens());
}

void cScrollLayer::addPage(engine::Layer* page, int index)
{
    _Pages.insert(_Pages.begin() + std::clamp(index, 0, getTotalScreens()), page);
    LayOutPages();
    // The current number stays the same, so a page inserted at that number becomes the current
    // one.
    moveToPage(_CurrentScreen);
}

void cScrollLayer::removePage(engine::Layer* page)
{
    // A page that is not found yields the page count, which removePageWithNumber() ignores as out
    // of range.
    removePageWithNumber(
        static_cast<int>(std::ranges::find(_Pages, page, &engine::Ref<engine::Layer>::get) - _Pages.begin()));
}

void cScrollLayer::removePageWithNumber(int page)
{
    if (page < 0 || page >= getTotalScreens())
        return;
    _Container->removeChild(_Pages[page]);
    _Pages.erase(_Pages.begin() + page);
    // Removing the last of three pages while it is current leads to page 1; an emptied layer keeps
    // 0.
    _CurrentScreen = std::max(std::min(_CurrentScreen, getTotalScreens() - 1), 0);
    LayOutPages();
    moveToPage(_CurrentScreen);
}

void cScrollLayer::moveToPage(int page)
{
    if (!SetCurrentScreen(page))
        return;
    // Runs only after the full slide. Another page change or a drag stops the container's actions,
    // and this call with them.
    const auto tellDelegate = [this, page] {
        if (_Delegate)
            _Delegate->OnScrolledToPage(*this, page);
    };
    _Container->runAction(
        engine::actions::sequence({engine::actions::moveTo(SLIDE_SECONDS, positionForPageWithNumber(page)),
                                   engine::actions::call(tellDelegate)}));
}

void cScrollLayer::selectPage(int page)
{
    // Jumps without a slide, and without telling the delegate.
    if (SetCurrentScreen(page))
        _Container->setPosition(positionForPageWithNumber(page));
}

int cScrollLayer::pageNumberForPosition(engine::Point position) const
{
    if (_Pages.empty() || GetPageStep() == 0)
        return 0;
    // Halfway between two pages the lower number wins: with a step of 100, x = -150 gives page 1
    // and x = -151 gives page 2.
    const float nearestWithHalvesDown = std::ceil(-position.x / GetPageStep() - 0.5f);
    return static_cast<int>(std::clamp(nearestWithHalvesDown, 0.0f, getTotalScreens() - 1.0f));
}

engine::Point cScrollLayer::positionForPageWithNumber(int page) const
{
    return {-page * GetPageStep(), 0};
}

void cScrollLayer::setContentSize(engine::Size size)
{
    ClipLayer::setContentSize(size);
    _Container->setContentSize(size);
    _IndicatorPosition = {size.width / 2, _CurrentDot->contentSize().height / 2 - GetDotRowHeight()};
    LayOutPages();
}

// Reaches below the layer by the height of the dot row, which would otherwise be cut off.
engine::Rect cScrollLayer::clipRect() const
{
    return {{0, -GetDotRowHeight()}, {contentSize().width, contentSize().height + GetDotRowHeight()}};
}

void cScrollLayer::onExit()
{
    // Otherwise the old touch would block every new one after a return to the scene.
    _TouchID.reset();
    ClipLayer::onExit();
}

bool cScrollLayer::onTouchBegan(const engine::Touch& touch)
{
    if (_TouchID || !engine::isUnderPoint(*this, touch.location))
        return false;
    _TouchID = touch.id;
    _StartX = touch.location.x;
    _IsDragging = false;
    return true;
}

void cScrollLayer::onTouchMoved(const engine::Touch& touch)
{
    if (!_IsDragging && std::abs(touch.location.x - _StartX) >= _MinimumTouchLengthToSlide)
        StartDragging(touch);
    if (_IsDragging)
        DragTo(touch.location.x);
}

void cScrollLayer::onTouchEnded(const engine::Touch& touch)
{
    _TouchID.reset();
    // A mere tap comes through here too, so the delegate hears of the current page again.
    moveToPage(ChoosePageAfterDrag(touch.location.x - _StartX));
}

void cScrollLayer::onTouchCancelled(const engine::Touch&)
{
    _TouchID.reset();
    selectPage(_CurrentScreen);
}

float cScrollLayer::GetPageStep() const
{
    // A width of 300 with an offset of 40 puts pages 260 apart, which leaves 40 of the next page
    // inside the layer.
    return contentSize().width - _PagesWidthOffset;
}

float cScrollLayer::GetDotRowHeight() const
{
    return _CurrentDot->contentSize().height + DOT_MARGIN * engine::director().resourceScale();
}

// Checks the number before changing anything, so a refused page leaves a running slide alone.
bool cScrollLayer::SetCurrentScreen(int page)
{
    if (page < 0 || page >= getTotalScreens())
    {
        engine::log("cScrollLayer has no page " + std::to_string(page));
        return false;
    }
    _Container->stopAllActions();
    _CurrentScreen = page;
    LayOutDots();
    return true;
}

void cScrollLayer::LayOutPages()
{
    for (int number = 0; const auto& page : _Pages)
    {
        page->setAnchor({});
        page->setContentSize(contentSize());
        // The mirror image of the container's position for that page, so the two cancel out when
        // the page is current.
        page->setPosition(-positionForPageWithNumber(number++));
        if (!page->parent())
            _Container->addChild(page);
    }
    LayOutDots();
}

void cScrollLayer::LayOutDots()
{
    _OtherDots->removeAllChildren();
    // Without pages the loop below never places this dot, so it is hidden.
    _CurrentDot->setVisible(!_Pages.empty());
    const float spacing = DOT_SPACING * engine::director().resourceScale();
    // Centres the row: four pages have their middle at 1.5, so the dots lie -1.5, -0.5, 0.5 and
    // 1.5 spacings from it.
    const float middle = (getTotalScreens() - 1) / 2.0f;
    for (int page = 0; page < getTotalScreens(); ++page)
    {
        engine::Node* dot = page == _CurrentScreen ? _CurrentDot.get() : MakeDot(OTHER_DOT_IMAGE);
        dot->setPosition(_IndicatorPosition + engine::Point{spacing * (page - middle), 0});
        if (page != _CurrentScreen)
            _OtherDots->addChild(dot);
    }
}

void cScrollLayer::StartDragging(const engine::Touch& touch)
{
    _IsDragging = true;
    // Distances count from here on, so the pages do not jump by the length that the threshold used
    // up.
    _StartX = touch.location.x;
    _Container->stopAllActions();
    if (_StealTouches)
    {
        // By the time the action runs, the touch may have ended, hence the comparison of ids. The
        // touch is captured by value because the reference may not last that long.
        runAction(engine::actions::call([this, touch] {
            if (_TouchID == touch.id)
                engine::director().touchDispatcher().takeOver(touch, *this);
        }));
    }
    if (_Delegate)
        _Delegate->OnScrollingStarted(*this);
}

void cScrollLayer::DragTo(float touchX)
{
    const float wanted = positionForPageWithNumber(_CurrentScreen).x + touchX - _StartX;
    const int page = pageNumberForPosition({wanted, 0});
    const float pageX = positionForPageWithNumber(page).x;
    const float excess = wanted - pageX;
    // Only the part beyond the first or last page is damped. If _MarginOffset is a quarter of the
    // window's width, a pull of 80 past page 0 moves the container 20; at the full width, as
    // constructed, it moves all 80.
    const bool isBeyondEnds = (page == 0 && excess > 0) || (page == getTotalScreens() - 1 && excess < 0);
    const float damping = isBeyondEnds ? _MarginOffset / engine::director().windowSize().width : 1;
    _Container->setPosition({pageX + excess * damping, 0});
}

int cScrollLayer::ChoosePageAfterDrag(float distance) const
{
    // At a width of 300, a drag of less than 100 returns to the current page. From page 0 with a
    // step of 300, a drag of -120 still has page 0 nearest, so the direction decides and page 1
    // follows.
    if (_Pages.empty() || std::abs(distance) < contentSize().width * PAGE_TURN_SHARE)
        return _CurrentScreen;
    const int nearest = pageNumberForPosition(_Container->position());
    if (nearest != _CurrentScreen)
        return nearest;
    // The clamp keeps a pull past either end on the page where it began.
    return std::clamp(_CurrentScreen + (distance > 0 ? -1 : 1), 0, getTotalScreens() - 1);
}

engine::Node* cScrollLayerLoader::createNode() const
{
    return engine::make<cScrollLayer>();
}
