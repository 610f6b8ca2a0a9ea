#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Classes/Misc/Tutorial/Spotlight.h"
#include "Library/QVLib/String.h"

class cConversationBox;

/// The overlay of one tutorial step, a notice or a spotlight; it is gone before the step's callback runs.
/// A spotlight that cannot be shown is skipped: its callback runs on the next tick.
class cTutorial : public cLayoutScreen<cTutorial>
{
public:
    static constexpr auto CLASS_NAME = "cTutorial";

    using Callback = std::function<void()>;

    static std::shared_ptr<cTutorial> Create();
    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    void ShowNotice(const QVLib::cBasicString& portraitName, const QVLib::cBasicString& nameKey,
                    const QVLib::cBasicString& textKey, Callback onEnded);
    void ShowSpotlight(engine::Point centre, engine::Size size, eSpotlightType type, eSpotlightDisplayType displayType,
                       bool replaysTap, bool takesWholeScreen, const QVLib::cBasicString& messageKey, Callback onEnded);
    void ShowSpotlight(int tag, eSpotlightType type, eSpotlightDisplayType displayType, bool replaysTap,
                       bool takesWholeScreen, const QVLib::cBasicString& messageKey, Callback onEnded);
    void ShowSpotlight(const std::shared_ptr<cSpotlight>& spotlight, const QVLib::cBasicString& messageKey);

    /// A function that removes the overlay and then runs the callback.
    Callback GetEndTutorialHandler(Callback onEnded);

private:
    void Bind(cLayoutBinder& layout) override;

    void ShowOrSkip(const std::shared_ptr<cSpotlight>& spotlight, const QVLib::cBasicString& messageKey,
                    const Callback& endHandler);
    void ShowMessage(const QVLib::cBasicString& message, const engine::Rect& hole);

    std::shared_ptr<engine::Layer> _Background;
    std::shared_ptr<engine::Layer> _SpotlightLayer;
    std::shared_ptr<engine::NineSlice> _SpotlightMessageBox;
    std::shared_ptr<engine::Label> _SpotlightMessage;
    std::shared_ptr<cConversationBox> _NoticeBox;
};

using cTutorialLoader = cLayoutLoader<cTutorial>;
