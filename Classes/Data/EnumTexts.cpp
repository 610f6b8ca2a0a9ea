/*
 * Fetches display names from the language table through a key prefix and the enum's number, so
 * renumbering an enum, or changing a prefix here, changes which text is looked up.
 */
#include "Classes/Data/EnumTexts.h"

#include "Classes/Data/LanguageManager.h"

using QVLib::cBasicString;

cBasicString GetRankNameString(eRank rank)
{
    return cLanguageManager::Instance()->GetNumberedText("RANK_%d", rank);
}

cBasicString GetClassNameString(unsigned classTypeOrID)
{
    return cLanguageManager::Instance()->GetNumberedText("CLASS_TYPE_NAME_%d", classTypeOrID);
}

cBasicString GetAttrTypeNameString(eAttrType attr)
{
    return cLanguageManager::Instance()->GetNumberedText("ATTRIBUTE_NAME_%d", attr);
}

cBasicString GetWeaponTypeNameString(eWeaponType grade)
{
    return cLanguageManager::Instance()->GetNumberedText("WEAPON_TYPE_%d", grade);
}
