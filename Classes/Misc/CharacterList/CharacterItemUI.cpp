/*
 * Builds a list entry out of an icon and a name, and shows its selected, highlighted, switched on
 * and dead states. Both Create overloads go through LoadShowing. The cursor and the dead cover are
 * made on first use and afterwards only shown or hidden. A click reports the entry's tag, so the
 * owner has to set the tag before clicks can be told apart.
 */
#include "Classes/Misc/CharacterList/CharacterItemUI.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Misc/CharacterIcon/CharacterIcon.h"
#include "Classes/Misc/CharacterList/CharacterListCursor.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Sprite.h"

namespace
{

constexpr engine::Color DEAD_COVER_COLOR{0, 0, 0, 200};
constexpr char DEAD_MARK_IMAGE[] = "UI/CCB/fallen_mark.png";
/// In front of the dead cover; the layout puts the name and the on mark further in front.
constexpr int CURSOR_Z_ORDER = 1;

}

// Returns null only when the layout fails to load. An empty character gives a bare entry, and a
// missing icon still leaves the name.
template <class Character>
std::shared_ptr<cCharacterItemUI> cCharacterItemUI::LoadShowing(const std::shared_ptr<const Character>& character)
{
    const auto item = Load();
    if (!item || !character)
        return item;
    if (const auto icon = cCharacterIcon::Create())
    {
        icon->SetUp(character);
        item->_IconSlot->addChild(icon.get());
    }
    item->_NameLabel->setText(
        cLanguageManager::Instance()->GetCharacterName(character->GetName1(), character->GetName2()));
    return item;
}

std::shared_ptr<cCharacterItemUI> cCharacterItemUI::Create(const std::shared_ptr<const cCharacter>& character)
{
    const auto item = LoadShowing(character);
    // Only a roster character gets the dead look here; an entry for a battle unit starts without
    // it.
    if (item && character)
        item->SetIsDead(character->GetIsDead());
    return item;
}

std::shared_ptr<cCharacterItemUI> cCharacterItemUI::Create(const std::shared_ptr<const cBattleCharacter>& unit)
{
    return LoadShowing(unit);
}

void cCharacterItemUI::Bind(cLayoutBinder& layout)
{
    layout.Member("_IconSlot", _IconSlot);
    layout.Member("_NameLabel", _NameLabel);
    layout.Member("_SelectBG", _SelectBG);
    layout.Member("_SelectIcon", _SelectIcon);
    layout.Button("OnClicked", this, &cCharacterItemUI::OnClicked);
}

void cCharacterItemUI::OnLoaded()
{
    // Any action that runs on the label is stopped before it is hidden, so that it cannot go on
    // changing the label.
    _NameLabel->stopAllActions();
    _NameLabel->setVisible(false);
}

void cCharacterItemUI::onEnter()
{
    Layer::onEnter();
    // Hidden again on each entry into the scene, so a name left showing earlier does not come back
    // with the entry.
    _NameLabel->setVisible(false);
}

void cCharacterItemUI::Select(bool isSelected)
{
    if (isSelected && !_Cursor)
    {
        _Cursor = cCharacterListCursor::Create();
        AddIntoSlot(WrapEngineObject(this), _Cursor);
    }
    // Covers both an entry that was never selected and a cursor that failed to load.
    if (!_Cursor)
        return;
    _Cursor->setZOrder(CURSOR_Z_ORDER);
    _Cursor->setVisible(isSelected);
}

// SetIsDead(false) on an entry that was never dead creates nothing. The cover takes the entry's
// size at the moment it is made.
void cCharacterItemUI::SetIsDead(bool isDead)
{
    if (isDead && !_DeadCover)
    {
        _DeadCover = MakeEngineObject<engine::ColorLayer>(DEAD_COVER_COLOR, contentSize());
        _DeadCover->setName("_DeadCover");
        // The cover itself serves as the slot for the mark, so showing or hiding the cover takes
        // the mark along.
        FitImageIntoSlot(_DeadCover, DEAD_MARK_IMAGE);
        addChild(_DeadCover.get());
    }
    if (_DeadCover)
        _DeadCover->setVisible(isDead);
}

void cCharacterItemUI::SetIsEnableHighlight(bool isHighlighted)
{
    _SelectBG->setVisible(isHighlighted);
}

void cCharacterItemUI::SetIsOn(bool isOn)
{
    _SelectIcon->setVisible(isOn);
}

bool cCharacterItemUI::GetIsOn() const
{
    // The icon's visibility is the only record of the state, so anything else that hides the icon
    // also switches the entry off.
    return _SelectIcon->isVisible();
}

void cCharacterItemUI::ShowNameLabel()
{
    PlayTimeline("ShowName");
}

void cCharacterItemUI::HideNameLabel()
{
    PlayTimeline("HideName");
}

void cCharacterItemUI::OnClicked()
{
    // A copy is called, so the callback may replace _OnClicked or remove this entry while it runs.
    if (const auto onClicked = _OnClicked)
        onClicked(tag());
}
