#include "Classes/Misc/Notification/SaveFailedNotice.h"

#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"

#include <algorithm>

namespace
{

constexpr float TOP_MARGIN = 64;

}

void cSaveFailedNotice::ShowOverScene()
{
    const auto notice = Create();
    if (!notice)
        return;
    // The overlay outlasts a change of scene, which so often follows a save.
    engine::Node& overlay = engine::director().overlay();
    const auto& shown = overlay.children();
    if (const auto old = std::ranges::find(shown, CLASS_NAME, &engine::Node::name); old != shown.end())
        (*old)->removeFromParent();
    const engine::Rect visible = engine::director().view().visibleRect();
    notice->setName(CLASS_NAME);
    notice->setPosition({visible.centre().x, visible.top() - TOP_MARGIN});
    overlay.addChild(notice.get());
}

void cSaveFailedNotice::OnLoaded()
{
    CloseAfterTimeline("Default");
}
