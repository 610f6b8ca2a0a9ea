/*
 * Gives read-only access to one row of the class table. The mapper names the table and its
 * columns, the record type is tied to the mapper by its template argument, and cClassData wraps a
 * shared record. Its getters fetch their column by name at each call, so it keeps no copies of the
 * values.
 */
#pragma once

#include "Classes/Data/Attributes.h"
#include "Library/QVLib/Data/Record.h"

struct sClassDOMapper : QVLib::QVData::sDataObjectMapper
{
    sClassDOMapper();
};

/// A row of the class table.
class cClassDO : public QVLib::QVData::cRecord<sClassDOMapper>
{
public:
    using cRecord::cRecord;
};

/// What a character is: its figure, base attributes, pace and the skills that it can learn.
class cClassData
{
public:
    // The row must not be empty, since the getters dereference it without a check.
    explicit cClassData(std::shared_ptr<const cClassDO> row) : _Row(std::move(row)) {}

    unsigned GetClassID() const { return _Row->Get<unsigned>("ClassID"); }
    // The table keeps the type as an integer, so renumbering eClassType would change what the
    // existing rows mean.
    eClassType GetClassType() const { return _Row->Get<eClassType>("ClassType"); }
    QVLib::cBasicString GetIconPath() const { return _Row->Get<QVLib::cBasicString>("IconPath"); }
    QVLib::cBasicString GetCharacterPath() const { return _Row->Get<QVLib::cBasicString>("CharacterPath"); }

    // Base attributes are steps on the growth curve, not points.
    int GetAttribute(eAttrType attr) const { return _Row->Get<int>(GetAttributeColumn(attr)); }
    int GetSta() const { return _Row->Get<int>("Sta"); }
    int GetStr() const { return _Row->Get<int>("Str"); }
    int GetDef() const { return _Row->Get<int>("Def"); }
    int GetTec() const { return _Row->Get<int>("Tec"); }
    int GetMag() const { return _Row->Get<int>("Mag"); }
    int GetMen() const { return _Row->Get<int>("Men"); }

    int GetMov() const { return _Row->Get<int>("Mov"); }
    eMoveType GetMoveType() const { return _Row->Get<eMoveType>("MoveType"); }
    int GetCTRate() const { return _Row->Get<int>("CT"); }
    int GetAPRate() const { return _Row->Get<int>("AP"); }

    // cCreateCharacterInfo copies these eight IDs, six active and two passive, into a new
    // character's description, where 0 stands for no skill.
    unsigned GetStatus1ID() const { return _Row->Get<unsigned>("Status1"); }
    unsigned GetStatus2ID() const { return _Row->Get<unsigned>("Status2"); }
    unsigned GetSSkill1ID() const { return _Row->Get<unsigned>("SSkill1"); }
    unsigned GetSSkill2ID() const { return _Row->Get<unsigned>("SSkill2"); }
    unsigned GetUSkill1ID() const { return _Row->Get<unsigned>("USkill1"); }
    unsigned GetUSkill2ID() const { return _Row->Get<unsigned>("USkill2"); }
    unsigned GetPSkill1ID() const { return _Row->Get<unsigned>("PSkill1"); }
    unsigned GetPSkill2ID() const { return _Row->Get<unsigned>("PSkill2"); }

    /// The computer attacks a higher weight first.
    int GetClassWeight() const { return _Row->Get<int>("Weight"); }
    bool IsSupportCharacter() const { return _Row->Get<bool>("IsSupportCharacter"); }

private:
    // Shared, so the row lives as long as its class data, and const, so it cannot be changed
    // through it.
    std::shared_ptr<const cClassDO> _Row;
};
