/*
 * Presents one tutorial step as an overlay, either a conversation box or a spotlight with a
 * message; showing one hides the other. The methods that take a callback wrap it with
 * GetEndTutorialHandler, so that the end of the step closes the overlay first. Those that make
 * their own spotlight go on to ShowOrSkip, which shows it or, if there is none, runs the same
 * handler later. The form that takes a finished spotlight adds no handler, so the spotlight must
 * already carry one.
 */
#include "Classes/Misc/Tutorial/Tutorial.h"

#include "Classes/Data/LanguageManager.h"
#include "Classes/Misc/ConversationBox/ConversationBox.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widget/NineSlice.h"

using QVLib::cBasicString;

namespace
{

/// A text that fits on one line takes only the width that it needs.
void SetTextSnugly(engine::Label& label, const std::string& text)
{
    const engine::TextStyle wrapping = label.style();
    engine::TextStyle singleLine = wrapping;
    singleLine.box = {};
    label.setStyle(singleLine);
    label.setText(text);
    // The text is measured unwrapped first. With a box 300 wide, a text of 200 stays 200 wide,
    // while one of 450 gets the wrapping style back.
    if (label.contentSize().width > wrapping.box.width)
        label.setStyle(wrapping);
}

}

std::shared_ptr<cTutorial> cTutorial::Create()
{
    const auto tutorial = Load(eLayoutArea::Visible);
    if (tutorial)
        tutorial->setPosition(engine::director().visibleOrigin());
    return tutorial;
}

void cTutorial::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    // The layout can then build the conversation box that Bind connects as _NoticeBox.
    RegisterClasses<cConversationBox>(library);
}

void cTutorial::Bind(cLayoutBinder& layout)
{
    layout.Member("_Background", _Background);
    layout.Member("_SpotlightLayer", _SpotlightLayer);
    layout.Member("_SpotlightMessageBox", _SpotlightMessageBox);
    layout.Member("_SpotlightMessage", _SpotlightMessage);
    layout.Member("_NoticeBox", _NoticeBox);
}

void cTutorial::ShowNotice(const cBasicString& portraitName, const cBasicString& nameKey, const cBasicString& textKey,
                           Callback onEnded)
{
    _NoticeBox->SetUp(portraitName, nameKey, textKey, GetEndTutorialHandler(std::move(onEnded)));
    _NoticeBox->setVisible(true);
    _SpotlightLayer->setVisible(false);
    Show();
}

void cTutorial::ShowSpotlight(engine::Point centre, engine::Size size, eSpotlightType type,
                              eSpotlightDisplayType displayType, bool replaysTap, bool takesWholeScreen,
                              const cBasicString& messageKey, Callback onEnded)
{
    // One handler serves both outcomes: the spotlight gets it for the tap, and ShowOrSkip runs it
    // if no spotlight was made.
    const Callback endHandler = GetEndTutorialHandler(std::move(onEnded));
    const auto spotlight =
        cSpotlight::Create(centre, size, type, displayType, replaysTap, takesWholeScreen, endHandler);
    ShowOrSkip(spotlight, messageKey, endHandler);
}

void cTutorial::ShowSpotlight(int tag, eSpotlightType type, eSpotlightDisplayType displayType, bool replaysTap,
                              bool takesWholeScreen, const cBasicString& messageKey, Callback onEnded)
{
    const Callback endHandler = GetEndTutorialHandler(std::move(onEnded));
    const auto spotlight = cSpotlight::Create(tag, type, displayType, replaysTap, takesWholeScreen, endHandler);
    ShowOrSkip(spotlight, messageKey, endHandler);
}

void cTutorial::ShowSpotlight(const std::shared_ptr<cSpotlight>& spotlight, const cBasicString& messageKey)
{
    // Without a spotlight the overlay is left as it was and is not shown.
    if (!spotlight)
        return;
    _Background->addChild(spotlight.get());
    _SpotlightLayer->setVisible(true);
    _NoticeBox->setVisible(false);
    ShowMessage(cLanguageManager::Instance()->GetText(messageKey), spotlight->GetHole());
    Show();
}

cTutorial::Callback cTutorial::GetEndTutorialHandler(Callback onEnded)
{
    // The returned function owns onEnded and touches no member after close(), since closing may
    // drop the overlay. An empty onEnded only closes.
    return [close = WhileAlive([this] { Close(); }), onEnded = std::move(onEnded)] {
        close();
        if (onEnded)
            onEnded();
    };
}

void cTutorial::ShowOrSkip(const std::shared_ptr<cSpotlight>& spotlight, const cBasicString& messageKey,
                           const Callback& endHandler)
{
    if (spotlight)
    {
        ShowSpotlight(spotlight, messageKey);
        return;
    }
    engine::logError("Skipped the tutorial step \"" + messageKey + "\": its spotlight cannot be shown");
    // Deferred, so that the caller has returned from ShowSpotlight before its callback runs, just
    // as with a spotlight that waits for a tap.
    cTimer::Once(endHandler);
}

void cTutorial::ShowMessage(const cBasicString& message, const engine::Rect& hole)
{
    _SpotlightMessage->setVisible(!message.empty());
    _SpotlightMessageBox->setVisible(!message.empty());
    SetTextSnugly(*_SpotlightMessage, message);

    // Read only after the text is set, as the box follows its final size: a text of 200 by 40 with
    // insets of 20 on each side gives a box of 240 by 80.
    const engine::Size text = _SpotlightMessage->contentSize();
    const engine::Insets frame = _SpotlightMessageBox->insets();
    _SpotlightMessageBox->setContentSize(
        {text.width + frame.left + frame.right, text.height + frame.top + frame.bottom});

    // The layout puts the message low on the screen, where it would cover a low target.
    engine::Point position = _SpotlightMessage->position();
    // Mirrors the message to the upper half. At a height of 640 and a message at 120, a hole
    // centred at 200 moves it to 520, while one at 400 leaves it at 120.
    if (hole.centre().y < contentSize().height / 2)
        position.y = contentSize().height - position.y;
    _SpotlightMessage->setPosition(position);
    _SpotlightMessageBox->setPosition(position);
}
