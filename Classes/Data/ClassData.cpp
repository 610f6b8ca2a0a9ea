/*
 * Binds class records to their table. A column that cClassData reads by name has to be listed here
 * under the same spelling, as Text for the two paths and as Integer for the rest, enums and the
 * flag included.
 */
#include "Classes/Data/ClassData.h"

sClassDOMapper::sClassDOMapper()
    : sDataObjectMapper("`main`.`class`",
                        {Integer("ClassID"),  Integer("ClassType"), Text("IconPath"),   Text("CharacterPath"),
                         Integer("Weight"),   Integer("Sta"),       Integer("Str"),     Integer("Def"),
                         Integer("Tec"),      Integer("Mag"),       Integer("Men"),     Integer("Mov"),
                         Integer("MoveType"), Integer("CT"),        Integer("AP"),      Integer("Status1"),
                         Integer("Status2"),  Integer("SSkill1"),   Integer("SSkill2"), Integer("USkill1"),
                         Integer("USkill2"),  Integer("PSkill1"),   Integer("PSkill2"), Integer("IsSupportCharacter")})
{
}
