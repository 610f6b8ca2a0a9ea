/*
 * Opens the skill editor for one character and carries out what its buttons ask for: equipping,
 * learning and raising skills. _CharacterID ties the calls together: Activate sets it,
 * GetCharacter looks the character up by it each time, and Close resets it to 0. Equipping and
 * upgrading change the records in memory first and then call SaveCharacter, so that one save
 * covers the price, the level and the equipped skill.
 */
#include "Classes/MainMenuSystem/SkillEditorManager/SkillEditorManager.h"

#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/SkillEditorManager/SkillEditorUI.h"
#include "Classes/Misc/InstalledFiles/InstalledFiles.h"
#include "Classes/Misc/Layout/NumberText.h"

#include <algorithm>
#include <iterator>

namespace
{

const cSkillManager& Skills()
{
    return *QVLib::cSingleton<cSkillManager>::Instance();
}

// Hands the two skills of a row to the given setter. With any other number of skills the row is
// left untouched and the answer is false.
template <class Setter, class Pair>
bool FillRow(cSkillEditorUI& editor, Setter setRow, const Pair& pair)
{
    if (pair.size() != 2)
        return false;
    (editor.*setRow)(pair.front(), pair.back());
    return true;
}

/// False when the character does not have two skills for each row.
bool FillRows(cSkillEditorUI& editor, const cCharacter& character)
{
    return FillRow(editor, &cSkillEditorUI::SetPSkillSlot, character.GetPassiveSkill()) &&
           FillRow(editor, &cSkillEditorUI::SetStatusSlot, character.GetActiveSkill(eActiveSkillType::Status)) &&
           FillRow(editor, &cSkillEditorUI::SetSSkillSlot, character.GetActiveSkill(eActiveSkillType::Super)) &&
           FillRow(editor, &cSkillEditorUI::SetUSkillSlot, character.GetActiveSkill(eActiveSkillType::Ultimate));
}

}

void cSkillEditorManager::Activate(unsigned characterID, eSkillEditorUISlotType row)
{
    if (!_EditorUI && HasLayout("The skills cannot open", cSkillEditorUI::LayoutFile()))
        _EditorUI = cSkillEditorUI::Create(this);
    if (!_EditorUI)
        return;
    // Must be set before anything below, because GetCharacter finds the character by it, both here
    // and when the screen selects an active skill.
    _CharacterID = characterID;
    const auto character = GetCharacter();
    if (!character || !FillRows(*_EditorUI, *character))
        return;
    // Has to come before SetSkillSelecting, whose refresh uses this flag to decide whether an
    // unlearnt skill gets a learn button.
    _EditorUI->SetIsUpgradable(character->IsUpgradable());
    _EditorUI->SetSkillSelecting(row);
    _Owner->GetContainerLayer()->addChild(_EditorUI.get());
}

void cSkillEditorManager::Close()
{
    _EditorUI->Close();
    // Sent before the ID is reset, so that a handler run by the dispatch can still get the
    // character.
    Dispatch<sSkillEditorDisappearedEvent>(*this);
    _CharacterID = 0;
}

std::shared_ptr<cCharacter> cSkillEditorManager::GetCharacter() const
{
    return PlayerCharacters().FindCharacter(_CharacterID);
}

void cSkillEditorManager::EquipActiveSkill(unsigned skillID) const
{
    if (TryToEquipActiveSkill(skillID))
        SaveCharacter();
}

void cSkillEditorManager::EquipPassiveSkill(unsigned skillID) const
{
    if (TryToEquipPassiveSkill(skillID))
        SaveCharacter();
}

void cSkillEditorManager::UpgradeActiveSkill(unsigned skillID) const
{
    if (const auto skill = Skills().FindActiveSkill(skillID))
    {
        const auto data = skill->GetActiveSkillData();
        const bool hasRisen =
            Upgrade(*skill, *data, data->GetActiveSkillDataID(),
                    {ANALYSIS_LEARN_ACTIVE_SKILL, ANALYSIS_UPGRADE_ACTIVE_SKILL, "active_skill_data_id"});
        // What the player paid for, and the skill that it equips, reach the save together.
        if (TryToEquipActiveSkill(skillID) || hasRisen)
            SaveCharacter();
    }
}

void cSkillEditorManager::UpgradePassiveSkill(unsigned skillID) const
{
    if (const auto skill = Skills().FindPassiveSkill(skillID))
    {
        const auto data = skill->GetPassiveSkillData();
        const bool hasRisen =
            Upgrade(*skill, *data, data->GetPassiveSkillDataID(),
                    {ANALYSIS_LEARN_PASSIVE_SKILL, ANALYSIS_UPGRADE_PASSIVE_SKILL, "passive_skill_data_id"});
        // The equipping stands first because || skips its right side once the left is true: the
        // other way round, a skill that has just risen would not be equipped.
        if (TryToEquipPassiveSkill(skillID) || hasRisen)
            SaveCharacter();
    }
}

void cSkillEditorManager::SaveCharacter() const
{
    // The player's row is always included, since money and coins are spent from it. If the
    // character is not found, that row is saved alone.
    QVLib::QVData::RecordList changed{PlayerInfo().GetRow()};
    if (const auto character = GetCharacter())
        std::ranges::copy(character->GetRows(), std::back_inserter(changed));
    cData::Instance()->SaveAction(changed);
}

bool cSkillEditorManager::TryToEquipActiveSkill(unsigned skillID) const
{
    const auto character = GetCharacter();
    const auto skill = Skills().FindActiveSkill(skillID);
    // A missing character or skill gives false. After an upgrade this runs with the new level, so
    // a skill just learnt is past the level test and is equipped at once.
    return character && skill && (skill->GetLevel() <= 0 || character->EquipActiveSkill(skillID));
}

bool cSkillEditorManager::TryToEquipPassiveSkill(unsigned skillID) const
{
    const auto character = GetCharacter();
    const auto skill = Skills().FindPassiveSkill(skillID);
    return character && skill && (skill->GetLevel() <= 0 || character->EquipPassiveSkill(skillID));
}

void cSkillEditorManager::RefreshAllSkill() const
{
    if (const auto character = GetCharacter())
        character->RefreshSkill();
}

bool cSkillEditorManager::Upgrade(cSkill& skill, const cSkillData& data, unsigned dataID,
                                  const sSkillReport& report) const
{
    const auto character = GetCharacter();
    const int levelCap = PlayerInfo().GetTeamLevel();
    // These refusals come before the payment, so that nothing is spent on a skill that cannot
    // rise. The class data is needed by the report further down.
    if (!character || !character->GetClassData() || !skill.IsUpgradable(levelCap))
        return false;

    // Read before LevelUp, after which a newly learnt skill no longer has level 0. It picks the
    // currency, the price and the event.
    const bool isLearning = skill.GetLevel() == 0;
    // Learning costs money and goes through RequireMoney, which opens the purchase screen on a
    // refusal. Raising costs coins, and a refusal there just ends the attempt.
    const bool isPaid = isLearning
                            ? RequireMoney(data.GetLearnPrice()) && PlayerInfo().ModifyMoney(-data.GetLearnPrice())
                            : PlayerInfo().ModifyCoin(-data.GetLevelPrice());
    if (!isPaid)
        return false;
    skill.LevelUp(levelCap);

    IAnalyzer::Parameters parameters = {{"class_data_id", NumberText(character->GetClassData()->GetClassID())},
                                        {report.DataIDKey, NumberText(dataID)}};
    // Read after LevelUp, so a skill that goes from 3 to 4 reports 4.
    if (!isLearning)
        parameters["reached_level"] = NumberText(skill.GetLevel());
    GetAnalyzer()->LogEvent(isLearning ? report.LearnEvent : report.UpgradeEvent, parameters);
    return true;
}
