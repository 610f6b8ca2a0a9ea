/*
 * Fills a card with a character's name, six values, class, portrait, rank and four equipped
 * skills. SetUp reads everything at once and keeps no reference to the character, so later changes
 * appear only after another SetUp. The skill names are stored by slot number, and a tap on a slot
 * then needs only that number to place the marker and show the name.
 */
#include "Classes/Misc/CharacterProfileBox/CharacterProfileBox.h"

#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/EnumIcons.h"
#include "Classes/Data/LanguageManager.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Misc/Layout/NumberText.h"
#include "Classes/Misc/Layout/Slot.h"
#include "Engine/Scene/Sprite.h"

// The marker is loaded once and held by the box, because the same sprite serves all four skill
// slots.
cCharacterProfileBox::cCharacterProfileBox()
    : _SlotMarker(WrapEngineObject(engine::Sprite::load("UI/map_player_select.png")))
{
}

void cCharacterProfileBox::Bind(cLayoutBinder& layout)
{
    layout.Member("_NameLabel", _NameLabel);
    layout.Member("_SkillNameLabel", _SkillNameLabel);
    layout.Member("_STALabel", _STALabel);
    layout.Member("_STRLabel", _STRLabel);
    layout.Member("_DEFLabel", _DEFLabel);
    layout.Member("_TECLabel", _TECLabel);
    layout.Member("_MAGLabel", _MAGLabel);
    layout.Member("_MENLabel", _MENLabel);
    layout.Member("_ClassTypeLabel", _ClassTypeLabel);
    layout.Member("_PortraitSlot", _PortraitSlot);
    layout.Member("_ClassSlot", _ClassSlot);
    layout.Member("_RankSlot", _RankSlot);
    // The layout counts its slots from 1 and the array from 0, so _SkillSlot1 is _SkillSlots[0]
    // and _SkillSlot4 is _SkillSlots[3].
    layout.Members("_SkillSlot%d", _SkillSlots, 1);
    layout.Button("OnCloseButtonClicked", this, &cCharacterProfileBox::OnCloseButtonClicked);
    layout.Button("OnSkill1Clicked", this, &cCharacterProfileBox::OnSkill1Clicked);
    layout.Button("OnSkill2Clicked", this, &cCharacterProfileBox::OnSkill2Clicked);
    layout.Button("OnSkill3Clicked", this, &cCharacterProfileBox::OnSkill3Clicked);
    layout.Button("OnSkill4Clicked", this, &cCharacterProfileBox::OnSkill4Clicked);
}

void cCharacterProfileBox::SetUp(const std::shared_ptr<const cCharacter>& character)
{
    // Without a character the card keeps what it showed before.
    if (!character)
        return;
    const auto& language = cLanguageManager::Instance();
    _NameLabel->setText(language->GetCharacterName(character->GetName1(), character->GetName2()));
    _STALabel->setText(NumberText(character->GetSta()));
    _STRLabel->setText(NumberText(character->GetStr()));
    _DEFLabel->setText(NumberText(character->GetDef()));
    _TECLabel->setText(NumberText(character->GetTec()));
    _MAGLabel->setText(NumberText(character->GetMag()));
    _MENLabel->setText(NumberText(character->GetMen()));

    const auto classData = character->GetClassData();
    // Class data can be absent, so each of the next three uses tests it before reading from it.
    _ClassTypeLabel->setText(classData ? language->GetClassName(classData->GetClassID()) : "");
    FitImageIntoSlot(_PortraitSlot, classData ? classData->GetIconPath() : "");
    FitIntoSlot(_ClassSlot, classData ? GetClassTypeOnIcon(classData->GetClassType()) : nullptr);
    FitIntoSlot(_RankSlot, GetRankIcon(character->GetRank()));
    ShowSkills(*character);
}

void cCharacterProfileBox::ShowSkills(const cCharacter& character)
{
    const auto& language = cLanguageManager::Instance();
    // Counts through the slots in a fixed order: passive 0, status 1, super 2, ultimate 3. Another
    // type in the loop below needs a larger SKILL_COUNT, as ShowSkill indexes the arrays
    // unchecked.
    std::size_t index = 0;
    const auto passive = character.GetEquippedPassiveSkill();
    ShowSkill(index++, passive.get(), passive ? language->GetPassiveSkillName(passive->GetPassiveSkillData()) : "");
    for (const auto type : {eActiveSkillType::Status, eActiveSkillType::Super, eActiveSkillType::Ultimate})
    {
        const auto active = character.GetEquippedActiveSkill(type);
        ShowSkill(index++, active.get(), active ? language->GetActiveSkillName(active->GetActiveSkillData()) : "");
    }
    _SkillNameLabel->setText("");
}

// The skill may be null for an empty slot. The pointer is used only during the call, while the
// name is copied for SelectSkill.
void cCharacterProfileBox::ShowSkill(std::size_t index, const cSkill* skill, const QVLib::cBasicString& name)
{
    FitImageIntoSlot(_SkillSlots[index], skill ? skill->GetIconPath() : "");
    _SkillNames[index] = name;
}

// The index must be below SKILL_COUNT; the click handlers pass 0 to 3.
void cCharacterProfileBox::SelectSkill(std::size_t index)
{
    AddIntoSlot(_SkillSlots[index], _SlotMarker);
    _SkillNameLabel->setText(_SkillNames[index]);
}

void cCharacterProfileBox::OnCloseButtonClicked()
{
    Close();
}
