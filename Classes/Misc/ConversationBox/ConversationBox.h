#pragma once

#include "Classes/Misc/Layout/LayoutScreen.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/String.h"

/// The side on which the speaker's portrait stands.
enum class eConversationDirection
{
    Left,
    Right
};

/// One speaker's lines, a page for each tap; "||" in the text begins a new page.
class cConversationBox : public cLayoutScreen<cConversationBox>
{
public:
    static constexpr auto CLASS_NAME = "cConversationBox";

    /// Empty for a direction that is neither left nor right.
    static std::shared_ptr<cConversationBox> Create(const QVLib::cBasicString& portraitName,
                                                    const QVLib::cBasicString& nameKey,
                                                    const QVLib::cBasicString& textKey, std::function<void()> onEnded,
                                                    eConversationDirection direction);
    static void RegisterNestedClasses(const NodeLibraryPtr& library);

    /// Shows the first page. The callback runs once, after the box has left its parent.
    void SetUp(const QVLib::cBasicString& portraitName, const QVLib::cBasicString& nameKey,
               const QVLib::cBasicString& textKey, std::function<void()> onEnded);
    void Show();
    /// Closes the box after the last page.
    void NextPage();

private:
    void Bind(cLayoutBinder& layout) override;
    void OnClicked();

    std::shared_ptr<engine::Layer> _CharacterHeadIconSlot;
    std::shared_ptr<engine::Label> _NameLabel;
    std::shared_ptr<engine::Label> _ContentLabel;
    std::shared_ptr<engine::Layer> _NextIdentification;
    std::function<void()> _OnEnded;
    QVLib::cList<QVLib::cBasicString> _Pages;
};

using cConversationBoxLoader = cLayoutLoader<cConversationBox>;
