/*
 * Declares a clipping layer that keeps a list of pages and lets a finger drag move between them.
 * Callers add or remove pages and pick one by number, while the touch overrides follow a drag and
 * an optional delegate hears about it. The page list, the current page number and the drag state
 * are shared by these paths. A loader at the end creates the layer for layout files.
 */
#pragma once

#include "Engine/Layout/LoaderLibrary.h"
#include "Engine/Widget/ClipLayer.h"

#include <memory>
#include <optional>

class cScrollLayer;

/// Is told what the player does with a paged layer.
class IScrollLayerDelegate
{
public:
    virtual ~IScrollLayerDelegate() = default;

    virtual void OnScrollingStarted(cScrollLayer& layer) = 0;
    virtual void OnScrolledToPage(cScrollLayer& layer, int page) = 0;
};

/// Pages side by side that the player drags and that snap into place, with a row of dots beneath them.
class cScrollLayer : public engine::ClipLayer
{
public:
    using Pages = std::vector<engine::Ref<engine::Layer>>;

    static void registerNodeLibrary(const std::shared_ptr<engine::LoaderLibrary>& library);
    /// Unlike the layer of a layout file, this one shows no dots.
    static cScrollLayer* createWithLayers(const Pages& pages, float widthOffset);

    cScrollLayer();

    void addPage(engine::Layer* page);
    void addPage(engine::Layer* page, int index);
    void removePage(engine::Layer* page);
    void removePageWithNumber(int page);
    // Hands out the live list, not a copy, so adding or removing a page while looping over it can
    // invalidate the loop's iterators.
    const Pages& getPages() const { return _Pages; }
    int getTotalScreens() const { return static_cast<int>(_Pages.size()); }

    /// Slides there; selectPage jumps. Both ignore a page that does not exist.
    void moveToPage(int page);
    void selectPage(int page);
    // Starts at 0 even while there are no pages, so check getTotalScreens() before using it as an
    // index into getPages().
    int getCurrentScreen() const { return _CurrentScreen; }
    int pageNumberForPosition(engine::Point position) const;
    engine::Point positionForPageWithNumber(int page) const;

    IScrollLayerDelegate* getDelegate() const { return _Delegate; }
    // The layer holds a plain pointer and does not own the delegate. Pass null before the delegate
    // is destroyed if the layer outlives it.
    void setDelegate(IScrollLayerDelegate* delegate) { _Delegate = delegate; }
    float getMinimumTouchLengthToSlide() const { return _MinimumTouchLengthToSlide; }
    void setMinimumTouchLengthToSlide(float length) { _MinimumTouchLengthToSlide = length; }
    bool getStealTouches() const { return _StealTouches; }
    void setStealTouches(bool steals) { _StealTouches = steals; }
    float getPagesWidthOffset() const { return _PagesWidthOffset; }
    // Only stores the value: pages that are already laid out do not move through this call alone.
    // The setters for the margin and the indicator position work the same way.
    void setPagesWidthOffset(float offset) { _PagesWidthOffset = offset; }
    float getMarginOffset() const { return _MarginOffset; }
    void setMarginOffset(float offset) { _MarginOffset = offset; }
    engine::Point getPagesIndicatorPosition() const { return _IndicatorPosition; }
    void setPagesIndicatorPosition(engine::Point position) { _IndicatorPosition = position; }

    void setContentSize(engine::Size size) override;
    engine::Rect clipRect() const override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    float GetPageStep() const;
    float GetDotRowHeight() const;
    bool SetCurrentScreen(int page);
    void LayOutPages();
    void LayOutDots();
    void StartDragging(const engine::Touch& touch);
    void DragTo(float touchX);
    int ChoosePageAfterDrag(float distance) const;

    Pages _Pages;
    engine::Ref<engine::Node> _Container;
    engine::Ref<engine::Node> _CurrentDot;
    engine::Ref<engine::Node> _OtherDots;
    int _CurrentScreen = 0;
    float _PagesWidthOffset = 0;
    float _MinimumTouchLengthToSlide = 30;
    bool _StealTouches = true;
    float _MarginOffset = 0;
    engine::Point _IndicatorPosition;
    IScrollLayerDelegate* _Delegate = nullptr;
    // Being optional, it needs no reserved number to say that there is no touch.
    std::optional<int> _TouchID;
    float _StartX = 0;
    bool _IsDragging = false;
};

/// Makes a paged layer for a layout file.
class cScrollLayerLoader : public engine::NodeLoader
{
public:
    engine::Node* createNode() const override;
};
