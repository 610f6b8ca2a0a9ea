/*
 * Plays a text as a series of pages in a box with the speaker's name and portrait. Create picks
 * the layout by side and hands over to SetUp, which cuts the text into a queue and shows the first
 * page. From then on a tap takes the next page from the front of the queue, and a tap on the last
 * page closes the box and reports the end.
 */
#include "Classes/Misc/ConversationBox/ConversationBox.h"

#include "Classes/Data/LanguageManager.h"
#include "Classes/Misc/DialogBox/BlockingLayer.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Director.h"

using QVLib::cBasicString;

namespace
{

constexpr char PAGE_BREAK = '|';

/// The separator is a doubled break mark, but a lone one counts too. Even an empty text has one page.
QVLib::cList<cBasicString> CutIntoPages(const cBasicString& text)
{
    QVLib::cList<cBasicString> pages;
    std::size_t start = 0;
    do
    {
        // A search that finds no further mark is capped to the text's length, so the last page
        // runs to the end.
        const std::size_t end = std::min(text.find(PAGE_BREAK, start), text.size());
        // In "ab||cd" the first mark is at 2, which gives substr(0, 2), "ab"; the next page starts
        // at 4 and gives substr(4, 2), "cd".
        pages.push_back(text.substr(start, end - start));
        start = text[end + 1] == PAGE_BREAK ? end + 2 : end + 1;
    } while (start < text.size());
    return pages;
}

}

std::shared_ptr<cConversationBox> cConversationBox::Create(const cBasicString& portraitName,
                                                           const cBasicString& nameKey, const cBasicString& textKey,
                                                           std::function<void()> onEnded,
                                                           eConversationDirection direction)
{
    // Stays empty for an unknown direction or a failed load, and SetUp is then skipped.
    std::shared_ptr<cConversationBox> box;
    if (direction == eConversationDirection::Left)
        box = Load(eLayoutArea::Visible);
    else if (direction == eConversationDirection::Right)
        box = Load("UI/CCB/ConversationBoxRight.ccbi", eLayoutArea::Visible);
    if (box)
        box->SetUp(portraitName, nameKey, textKey, std::move(onEnded));
    return box;
}

void cConversationBox::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterClasses<cBlockingLayer>(library);
}

void cConversationBox::Bind(cLayoutBinder& layout)
{
    layout.Member("_CharacterHeadIconSlot", _CharacterHeadIconSlot);
    layout.Member("_NameLabel", _NameLabel);
    layout.Member("_ContentLabel", _ContentLabel);
    layout.Member("_NextIdentification", _NextIdentification);
    layout.Button("OnClicked", this, &cConversationBox::OnClicked);
}

void cConversationBox::SetUp(const cBasicString& portraitName, const cBasicString& nameKey, const cBasicString& textKey,
                             std::function<void()> onEnded)
{
    const auto& language = cLanguageManager::Instance();
    // The portrait name becomes part of a file name, so "07" gives UI/portrait07.png; the other
    // two strings are keys to the language's texts.
    FitImageIntoSlot(_CharacterHeadIconSlot, QVLib::MakeFormatString("UI/portrait%s.png", portraitName));
    _NameLabel->setText(language->GetText(nameKey));
    _Pages = CutIntoPages(language->GetText(textKey));
    _OnEnded = std::move(onEnded);
    NextPage();
}

void cConversationBox::Show()
{
    setPosition(engine::director().visibleOrigin());
    cLayoutOwner::Show();
}

void cConversationBox::NextPage()
{
    if (_Pages.empty())
    {
        Close();
        // Emptying the member first keeps a NextPage call from within the callback from running it
        // twice.
        if (const auto onEnded = std::exchange(_OnEnded, nullptr))
            onEnded();
        return;
    }
    _ContentLabel->setText(_Pages.front());
    _Pages.pop_front();
    // The mark shows only while pages are left: with two pages it is visible on the first and
    // hidden on the second.
    _NextIdentification->setVisible(!_Pages.empty());
}

void cConversationBox::OnClicked()
{
    NextPage();
}
