-- The tavern's favours. This runs at every entry into the main menu.
--
-- A hook is asked once for each recruit, before that recruit is counted. It gives a rank, or USUAL_ODDS.

local USUAL_ODDS, RANK_R, RANK_SR, RANK_SSR = -1, 3, 4, 5

-- A company without a champion meets one at every so many recruits for gems.
local CHAMPION_INTERVAL = 20

local tavern = cTavern(g_Tavern)

-- The hero is of the top rank himself, and does not count.
local function HasChampion()
    return tavern:GetCharacterCount(RANK_SR) + tavern:GetCharacterCount(RANK_SSR) > 1
end

tavern:OnMoneyEnlist(function()
    local number = tavern:GetMoneyEnlistedCount() + 1
    if number == 1 then
        return RANK_R -- the first gems are never a disappointment
    end
    if number % CHAMPION_INTERVAL == 0 and not HasChampion() then
        return RANK_SR
    end
    return USUAL_ODDS
end)
