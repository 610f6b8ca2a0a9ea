/*
 * Ties a set-up list entry to its layout: Bind connects the members to the layout's named nodes,
 * and SetIcon relies on that, since it centres the icon within _IconSlot.
 */
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupCharacterBox.h"

#include "Classes/Misc/CharacterIcon/CharacterIcon.h"

void cBattleSetupCharacterBox::SetIcon(const std::shared_ptr<cCharacterIcon>& icon)
{
    icon->setPosition(_IconSlot->contentSize().centre());
    _IconSlot->addChild(icon.get());
}

void cBattleSetupCharacterBox::Bind(cLayoutBinder& layout)
{
    layout.Member("_IconSlot", _IconSlot);
    layout.Member("_NameLabel", _NameLabel);
    layout.Member("_ClassNameLabel", _ClassNameLabel);
    layout.Member("_ClassIconSlot", _ClassIconSlot);
    layout.Member("_DisableMask", _DisableMask);
}
