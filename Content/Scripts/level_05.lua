-- Chapter 5: the parley at Ashford is a trap. Get Tarvo out of the burning town, with Morvane's men close behind.

local level = Level { level = 5, str = -3, def = -1, mag = -2, ai = AI.MostValuable }
local morvane = Speaker(Class.Morvane, Side.Right)
local herald = Speaker(Class.Odric, Side.Right)

-- The cells that catch fire after so many rounds.
local BLAZES = {
    { round = 2, cells = { { 3, 4 }, { 3, 7 }, { 9, 4 } } },
    { round = 4, cells = { { 6, 5 }, { 4, 6 }, { 10, 9 } } },
    { round = 6, cells = { { 7, 6 }, { 12, 4 }, { 13, 8 } } },
}

local function Ignite(blaze)
    for _, cell in ipairs(blaze.cells) do
        level:Lay(Tile.Embers, unpack(cell))
    end
end

level:OnSetup(function()
    level:Allow { each = 2 }
    level:SetDefaultAI(AI.Nearest)

    level:Enemy { class = Class.Bandit, slot = 4, status = 1 }
    level:Enemy { class = Class.Brute, slot = 5 }
    level:Enemy { class = Class.Odric, slot = 6, rank = Rank.B, status = 1, moves = false }
    level:Enemy { class = Class.Poacher, slot = 7, status = 1, ai = AI.Weakest, wakesAfter = 3 * Round }
    level:Enemy { class = Class.Warlock, slot = 8, status = 1, wakesAfter = 3 * Round }

    level:Condition("LEVEL_5_WIN", Win.ReachArea("Bridge", Hero))
    level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
end)

level:OnBattleStart(function()
    level:Scene {
        FocusCell(3, 5),
        EnemyArrives { class = Class.Morvane, slot = 1, tag = "Morvane", super = 1 },
        Walk("Morvane", 3, 5),
        Say(morvane, "LEVEL_5_TALK_PARLEY"),
        Say(Tarvo, "LEVEL_5_TALK_TERMS"),
        Strike("Morvane", Skill.Super),
        Quake(),
        Say(morvane, "LEVEL_5_TALK_BURN"),
        Walk("Morvane", 0, 5),
        Leave("Morvane"),
        FocusCell(19, 6),
        Say(Tarvo, "LEVEL_5_TALK_RUN"),
    }
end)

level:OnLoad(function()
    for _, blaze in ipairs(BLAZES) do
        if level:HasHappened("Round" .. blaze.round) then
            Ignite(blaze)
        end
    end
end)

level:OnTurnOver(function()
    for _, blaze in ipairs(BLAZES) do
        if level:OnceAfter(blaze.round) then
            Ignite(blaze)
        end
    end

    if level:OnceAfter(1) then
        level:Scene {
            FocusCell(1, 5),
            EnemyArrives { class = Class.Blackguard, slot = 3 },
            EnemyArrives { class = Class.Bandit, slot = 10 },
        }
    elseif level:OnceAfter(5) then
        level:Scene {
            FocusCell(1, 5),
            Quake(),
            EnemyArrives { class = Class.Brute, slot = 3, status = 1, ai = AI.Strongest },
            EnemyArrives { class = Class.Bandit, slot = 10, status = 1 },
            EnemyArrives { class = Class.Poacher, slot = 2 },
            Say(Tarvo, "LEVEL_5_TALK_MORE"),
        }
    end
end)

level:Epilogue { Focus(Hero), Say(Tarvo, "LEVEL_5_TALK_ONWARD") }
