/*
 * Fills one row with an icon, a text and a level, and forwards its click to the registered
 * callback. The setters need the layout's nodes to be bound.
 */
#include "Classes/Misc/CharacterList/CharacterInfoSlot.h"

#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Sprite.h"

void cCharacterInfoSlot::Bind(cLayoutBinder& layout)
{
    layout.Member("_LeftIconSlot", _LeftIconSlot);
    layout.Member("_LeftLabel", _LeftLabel);
    layout.Member("_LevelLabel", _LevelLabel);
    layout.Button("OnClicked", this, &cCharacterInfoSlot::OnClicked);
}

void cCharacterInfoSlot::SetLeftIcon(const std::shared_ptr<engine::Sprite>& icon)
{
    FitIntoSlot(_LeftIconSlot, icon);
}

void cCharacterInfoSlot::SetLeftIcon(const QVLib::cBasicString& path)
{
    FitImageIntoSlot(_LeftIconSlot, path);
}

void cCharacterInfoSlot::SetLeftLabelString(const QVLib::cBasicString& text)
{
    _LeftLabel->setText(text);
}

void cCharacterInfoSlot::SetLevel(int level)
{
    _LevelLabel->setText(PositiveNumberText(level));
}

void cCharacterInfoSlot::OnClicked()
{
    // Runs a copy, so the callback stays intact even if it registers another one or destroys this
    // row. Without a callback the click does nothing.
    if (const auto onClicked = _OnClicked)
        onClicked();
}
