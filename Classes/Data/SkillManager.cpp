/*
 * Keeps the skills and their definitions in memory beside their table rows. Load reads the
 * definitions and then the stored skills, each joined to its definition by data ID. The Generate
 * methods add a new row and its skill object to the same maps that the Find, Mark and Remove
 * methods work on. Loading and row creation are templates, and a small struct for each kind names
 * the classes and columns they use.
 */
#include "Classes/Data/SkillManager.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/Registry.h"

namespace
{

/// The classes and ID columns of the active skills; the passive ones are loaded and created in the same way.
struct sActiveKind
{
    using DataRow = cActiveSkillDO;
    using Data = cActiveSkillData;
    using Row = cActiveSkillSO;
    using Skill = cActiveSkill;
    static constexpr char DataIDColumn[] = "ActiveSkillDataID";
    static constexpr char IDColumn[] = "ActiveSkillID";
};

struct sPassiveKind
{
    using DataRow = cPassiveSkillDO;
    using Data = cPassiveSkillData;
    using Row = cPassiveSkillSO;
    using Skill = cPassiveSkill;
    static constexpr char DataIDColumn[] = "PassiveSkillDataID";
    static constexpr char IDColumn[] = "PassiveSkillID";
};

template <class T>
using ByID = QVLib::cHashMap<unsigned, std::shared_ptr<T>>;

unsigned ReadID(const QVLib::QVData::cDataObject& row, const char* column)
{
    return row.Get<unsigned>(column);
}

// Refills both maps from the tables. The definitions must be complete before the second loop,
// because a skill is built from the definition its row names.
template <class Kind>
void LoadSkills(ByID<typename Kind::Data>& definitions, ByID<typename Kind::Skill>& skills)
{
    definitions.clear();
    for (const auto& row : cData::Instance()->Fetch<typename Kind::DataRow>())
        definitions.insert(ReadID(*row, Kind::DataIDColumn), std::make_shared<typename Kind::Data>(row));

    skills.clear();
    for (const auto& row : cData::Instance()->Fetch<typename Kind::Row>())
    {
        // A row whose definition is absent gets no skill object, so its ID cannot be found later.
        if (const auto data = FindShared(definitions, ReadID(*row, Kind::DataIDColumn)))
            skills.insert(ReadID(*row, Kind::IDColumn), std::make_shared<typename Kind::Skill>(data, row));
    }
}

template <class Kind>
std::shared_ptr<typename Kind::Row> CreateSkillRow(unsigned dataID)
{
    const auto row = cData::Instance()->CreateStorageObject<typename Kind::Row>();
    if (row)
    {
        // The row's own UID becomes the skill ID, so no separate counter is needed.
        row->Set(Kind::IDColumn, row->GetUID());
        row->Set(Kind::DataIDColumn, dataID);
    }
    return row;
}

}

void cSkillManager::Load()
{
    LoadSkills<sActiveKind>(_ActiveSkillData, _ActiveSkills);
    LoadSkills<sPassiveKind>(_PassiveSkillData, _PassiveSkills);
}

std::shared_ptr<cActiveSkill> cSkillManager::GenerateActiveSkill(unsigned dataID, ePartyType party, int minRange,
                                                                 int maxRange)
{
    const auto data = FindActiveSkillData(dataID);
    // The definition is looked up first so that an unknown data ID creates no row.
    const auto row = data ? CreateSkillRow<sActiveKind>(dataID) : nullptr;
    if (!row)
        return nullptr;

    // Any negative bound takes the definition's value, and the two bounds are handled separately.
    // With a definition of 1 to 3, passing -1 and 5 gives 1 to 5. A bound of 0 is kept as given.
    if (minRange < 0)
        minRange = data->GetMinRange();
    if (maxRange < 0)
        maxRange = data->GetMaxRange();
    const auto skill = std::make_shared<cActiveSkill>(data, row, minRange, maxRange, party);
    // Registered at once, so the Find and Mark methods see the new skill without another Load.
    _ActiveSkills.insert(skill->GetActiveSkillID(), skill);
    return skill;
}

std::shared_ptr<cPassiveSkill> cSkillManager::GeneratePassiveSkill(unsigned dataID, ePartyType party)
{
    const auto data = FindPassiveSkillData(dataID);
    const auto row = data ? CreateSkillRow<sPassiveKind>(dataID) : nullptr;
    if (!row)
        return nullptr;

    const auto skill = std::make_shared<cPassiveSkill>(data, row, party);
    _PassiveSkills.insert(skill->GetPassiveSkillID(), skill);
    return skill;
}

std::shared_ptr<cActiveSkillData> cSkillManager::FindActiveSkillData(unsigned dataID) const
{
    return FindShared(_ActiveSkillData, dataID);
}

std::shared_ptr<cActiveSkill> cSkillManager::FindActiveSkill(unsigned skillID) const
{
    return FindShared(_ActiveSkills, skillID);
}

void cSkillManager::MarkActiveSkillLearnt(unsigned skillID, bool isLearnt)
{
    // An unknown ID is ignored, and the caller is not told.
    if (const auto skill = FindActiveSkill(skillID))
        skill->MarkLearnt(isLearnt);
}

void cSkillManager::MarkActiveSkillEquipped(unsigned skillID, bool isEquipped)
{
    if (const auto skill = FindActiveSkill(skillID))
        skill->MarkEquipped(isEquipped);
}

bool cSkillManager::RemoveActiveSkill(unsigned skillID)
{
    // Anyone still holding the shared pointer keeps the skill object alive after this.
    return RemoveShared(_ActiveSkills, skillID);
}

std::shared_ptr<cPassiveSkillData> cSkillManager::FindPassiveSkillData(unsigned dataID) const
{
    return FindShared(_PassiveSkillData, dataID);
}

std::shared_ptr<cPassiveSkill> cSkillManager::FindPassiveSkill(unsigned skillID) const
{
    return FindShared(_PassiveSkills, skillID);
}

void cSkillManager::MarkPassiveSkillLearnt(unsigned skillID, bool isLearnt)
{
    if (const auto skill = FindPassiveSkill(skillID))
        skill->MarkLearnt(isLearnt);
}

void cSkillManager::MarkPassiveSkillEquipped(unsigned skillID, bool isEquipped)
{
    if (const auto skill = FindPassiveSkill(skillID))
        skill->MarkEquipped(isEquipped);
}

bool cSkillManager::RemovePassiveSkill(unsigned skillID)
{
    return RemoveShared(_PassiveSkills, skillID);
}
