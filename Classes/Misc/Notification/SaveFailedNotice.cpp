/*
 * Loads a notice, picks its text and puts it on the director's overlay in place of an older one,
 * which is found by the node name given to it here. The layout's timeline then closes it.
 */
#include "Classes/Misc/Notification/SaveFailedNotice.h"

#include "Classes/Data/LanguageManager.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/View.h"

#include <algorithm>

namespace
{

constexpr float TOP_MARGIN = 64;
constexpr char SAVE_REFUSED_TEXT[] = "SYSTEM_SAVE_REFUSED";

}

void cSaveFailedNotice::ShowOverScene(bool isDiskFull)
{
    const auto notice = Create();
    if (!notice)
        return;
    // The layout's own text stays for a full disk; only a save refused for another reason replaces
    // it.
    if (!isDiskFull && notice->_Label)
        notice->_Label->setText(cLanguageManager::Instance()->GetText(SAVE_REFUSED_TEXT));
    // The overlay outlasts a change of scene, which so often follows a save.
    engine::Node& overlay = engine::director().overlay();
    const auto& shown = overlay.children();
    // The old notice goes only after the new one has loaded, so a failed load leaves it in place.
    if (const auto old = std::ranges::find(shown, CLASS_NAME, &engine::Node::name); old != shown.end())
        (*old)->removeFromParent();
    const engine::Rect visible = engine::director().view().visibleRect();
    notice->setName(CLASS_NAME);
    // With the visible top at 640, the notice sits at 576.
    notice->setPosition({visible.centre().x, visible.top() - TOP_MARGIN});
    overlay.addChild(notice.get());
}

void cSaveFailedNotice::Bind(cLayoutBinder& layout)
{
    layout.Member("_Label", _Label);
}

void cSaveFailedNotice::OnLoaded()
{
    CloseAfterTimeline("Default");
}
