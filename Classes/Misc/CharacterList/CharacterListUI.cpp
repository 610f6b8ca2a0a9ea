/*
 * Sets up a character page that comes in two forms: with a header and a short list, or with a long
 * list alone. Create loads the page, centres it and picks the form; SetHasHeader moves the one
 * scroll view into the matching bar. The cure and fire buttons only forward to the manager.
 */
#include "Classes/Misc/CharacterList/CharacterListUI.h"

#include "Classes/Misc/ItemScrollView/ItemScrollView.h"
#include "Engine/Scene/Sprite.h"

#include <algorithm>

// Subtracting the centres leaves equal margins: an 800 by 600 page in a room of 960 by 640 goes to
// (80, 20). A page larger than the room gets a negative position and sticks out evenly.
std::shared_ptr<cCharacterListUI> cCharacterListUI::Create(ICharacterListUIManager* manager, bool hasHeader,
                                                           engine::Size size)
{
    const auto screen = LoadFor(&cCharacterListUI::_Manager, manager);
    if (!screen)
        return nullptr;
    // The page has one size, and stands in the middle of the room that it is given.
    screen->setPosition(size.centre() - screen->contentSize().centre());
    // Without a manager hasHeader is ignored, and the page stays as the layout made it.
    if (manager)
        screen->SetHasHeader(hasHeader);
    return screen;
}

void cCharacterListUI::RegisterNestedClasses(const NodeLibraryPtr& library)
{
    RegisterRosterClasses(library);
}

void cCharacterListUI::Bind(cLayoutBinder& layout)
{
    BindRoster(layout);
    layout.Member("_TeamLevelLabel", _TeamLevelLabel);
    layout.Member("_WeaponInfoSlot", _WeaponInfoSlot);
    layout.Member("_PSkillInfoSlot", _PSkillInfoSlot);
    layout.Member("_StatusInfoSlot", _StatusInfoSlot);
    layout.Member("_SSkillInfoSlot", _SSkillInfoSlot);
    layout.Member("_USkillInfoSlot", _USkillInfoSlot);
    layout.Member("_HPBar", _HPBar);
    layout.Member("_ShortBar", _ShortBar);
    layout.Member("_ShortMask", _ShortMask);
    layout.Member("_LongBar", _LongBar);
    layout.Member("_LongMask", _LongMask);
    layout.Member("_LongSize", _LongSize);
    layout.Button("OnCureButtonClicked", this, &cCharacterListUI::OnCureButtonClicked);
    layout.Button("OnFireButtonClicked", this, &cCharacterListUI::OnFireButtonClicked);
}

void cCharacterListUI::SetHasHeader(bool hasHeader)
{
    _CureButton->setVisible(hasHeader);
    _FireButton->setVisible(hasHeader);
    _HeaderLayer->setVisible(hasHeader);
    _ShortBar->setVisible(hasHeader);
    _ShortMask->setVisible(hasHeader);
    _LongBar->setVisible(!hasHeader);
    _LongMask->setVisible(!hasHeader);

    // The view has to leave its old parent before it joins another. _ItemScrollView holds a
    // reference, so it survives the move.
    _ItemScrollView->removeFromParent();
    (hasHeader ? _ShortBar : _LongBar)->addChild(_ItemScrollView.get());
    // Only the long form sets a size, taken from the _LongSize node; with a header the view keeps
    // the size that it has.
    if (!hasHeader)
        _ItemScrollView->setViewSize(_LongSize->contentSize());
}

void cCharacterListUI::SetHPPercentage(float share)
{
    // The bar is scaled by the share that is missing, not the share that is left: 0.75 gives a
    // scale of 0.25, and full HP gives 0. The clamp keeps a share such as 1.2 from turning the
    // scale negative.
    _HPBar->setScaleX(1 - std::clamp(share, 0.0f, 1.0f));
}

void cCharacterListUI::OnCureButtonClicked()
{
    // Without a manager the click is ignored, as in the handler below.
    if (_Manager)
        _Manager->Cure();
}

void cCharacterListUI::OnFireButtonClicked()
{
    if (_Manager)
        _Manager->Fire();
}
