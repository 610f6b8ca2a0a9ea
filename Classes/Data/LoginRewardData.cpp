/*
 * Names the table behind the login-reward chain and the columns that the getters of
 * cLoginRewardData read.
 */
#include "Classes/Data/LoginRewardData.h"

sLoginRewardDOMapper::sLoginRewardDOMapper()
    : sDataObjectMapper("`main`.`login_reward`", {Integer("LoginRewardDataID"), Integer("Interval"), Integer("Type"),
                                                  Integer("Amount"), Integer("Param1"), Integer("Param2")})
{
}
