-- Chapter 2: hold the bridges of Greywater against three waves, while the reeve gets her people away.

local level = Level { level = 2, str = -2 }
local reeve = Speaker(Class.Maud)
local oda = Speaker(Class.Oda)
local sergeant = Speaker(Class.Gall, Side.Right)

-- The rounds that the reeve needs. She calls out each one as it begins, so that the player can count them.
local ROUNDS = 8

level:OnSetup(function()
    level:Allow { each = 2 }
    level:SetDefaultAI(AI.Nearest)

    level:Ally { class = Class.Oda, slot = 1, tag = "Oda", rank = Rank.A, str = 0, wakesAfter = Never }
    level:Ally { class = Class.Maud, slot = 2, tag = "Reeve", sta = 4, moves = false, ai = AI.Passive }
    level:Enemy { class = Class.Bandit, slot = 1 }
    level:Enemy { class = Class.Bandit, slot = 2 }
    level:Enemy { class = Class.Poacher, slot = 3 }

    level:Condition("LEVEL_2_WIN", Win.Survive(ROUNDS * Round))
    level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
    level:Condition("LEVEL_2_LOSE", Lose.ClassFalls(Class.Maud))
end)

level:OnBattleStart(function()
    level:Scene {
        Focus("Reeve"),
        Say(reeve, "LEVEL_2_TALK_TIME"),
        Focus("Oda"),
        Say(oda, "LEVEL_2_TALK_FOOTBRIDGE"),
        Focus(Hero),
        Say(Tarvo, "LEVEL_2_TALK_FORTS"),
    }
end)

level:OnTurnStart(function()
    local round = math.floor(level:GetElapsedTick() / Round) + 1
    if round > 1 and round <= ROUNDS and level:Once("Called" .. round) then
        level:Scene { Say(reeve, "LEVEL_2_ROUND_" .. round) }
    end
end)

level:OnTurnOver(function()
    if level:OnceAfter(2) then
        level:Scene {
            FocusCell(14, 3),
            EnemyArrives { class = Class.Bandit, slot = 7, headsFor = "Village", ai = AI.MostValuable },
            EnemyArrives { class = Class.Poacher, slot = 8 },
            Say(Speaker(Class.Bandit, Side.Right), "LEVEL_2_TALK_FLANK"),
        }
    elseif level:OnceAfter(4) then
        level:Scene {
            FocusCell(8, 2),
            Quake(),
            EnemyArrives { class = Class.Gall, slot = 4, status = 1 },
            EnemyArrives { class = Class.Brute, slot = 5 },
            EnemyArrives { class = Class.Bandit, slot = 6 },
            Say(sergeant, "LEVEL_2_TALK_SERGEANT"),
        }
    elseif level:HasHappened("Round4") and level:GetPartyNumber(Party.Enemy) == 0 then
        level:Condition("LEVEL_2_WIN_EARLY", Win.Now())
    end
end)

level:OnEnterArea(function(area, unit)
    if area == "Village" and level:GetPartyByID(unit) == Party.Enemy and level:Once("Alarm") then
        level:Scene { Focus("Reeve"), Tremble("Reeve"), Say(reeve, "LEVEL_2_TALK_ALARM") }
    end
end)

-- Says how the battle was won before the report shows it.
level:OnBattleEnd(function(isWin)
    if isWin and not level:IsDied(Hero) then
        local held = level:GetElapsedTick() >= ROUNDS * Round
        level:Scene {
            Focus("Reeve"),
            Say(reeve, held and "LEVEL_2_TALK_HELD" or "LEVEL_2_TALK_ROUTED"),
            Say(reeve, "LEVEL_2_TALK_SAFE"),
            Say(Tarvo, "LEVEL_2_TALK_ONWARD"),
        }
    end
end)
