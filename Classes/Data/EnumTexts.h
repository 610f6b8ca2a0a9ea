#pragma once

#include "Classes/Data/Enums.h"
#include "Library/QVLib/String.h"

QVLib::cBasicString GetRankNameString(eRank rank);
/// Takes a class type bit or a class ID: the language table names both.
QVLib::cBasicString GetClassNameString(unsigned classTypeOrID);
QVLib::cBasicString GetAttrTypeNameString(eAttrType attr);
QVLib::cBasicString GetWeaponTypeNameString(eWeaponType grade);
