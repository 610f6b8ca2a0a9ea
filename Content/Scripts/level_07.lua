-- Chapter 7: the castle's gate opens when its warden falls; then someone must reach the door of the keep.

local level = Level { level = 7, str = -2, mag = -2 }
local warden = Speaker(Class.Brock, Side.Right)
local oda = Speaker(Class.Oda)

local GATE_X, GATE_Y = 9, 6
local DOOR_X, DOOR_Y = 9, 3

level:OnSetup(function()
    level:Allow { each = 2 }
    level:SetDefaultAI(AI.Nearest)

    level:Ally { class = Class.Oda, slot = 1, tag = "Oda", rank = Rank.B, str = 0, status = 1 }
    level:Enemy { class = Class.Brock, slot = 1, tag = "Warden", rank = Rank.A, sta = 2,
        status = 1, super = 1, moves = false }
    level:Enemy { class = Class.Poacher, slot = 2, status = 1, moves = false, ai = AI.Weakest }
    level:Enemy { class = Class.Poacher, slot = 3, status = 1, moves = false, ai = AI.MostValuable }
    level:Enemy { class = Class.Bandit, slot = 4, super = 1 }
    level:Enemy { class = Class.Blackguard, slot = 5, status = 1 }

    level:Condition("LEVEL_7_WIN", Win.AnyoneReaches(DOOR_X, DOOR_Y))
    level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
end)

level:OnBattleStart(function()
    level:Scene {
        FocusCell(DOOR_X, DOOR_Y),
        Say(oda, "LEVEL_7_TALK_DOOR"),
        Focus("Warden"),
        Strike("Warden", Skill.Normal),
        Say(warden, "LEVEL_7_TALK_KEY"),
        Say(Tarvo, "LEVEL_7_TALK_ANSWER"),
    }
end)

level:OnLoad(function()
    if level:HasHappened("GateOpens") then
        level:Lay(Tile.None, GATE_X, GATE_Y)
    end
end)

level:OnTurnOver(function()
    if level:IsDied("Warden") and level:Once("GateOpens") then
        level:Scene {
            FocusCell(GATE_X, GATE_Y),
            Quake(),
            Lay(Tile.None, GATE_X, GATE_Y),
            EnemyArrives { class = Class.Blackguard, slot = 6, rank = Rank.B, status = 1, super = 1 },
            EnemyArrives { class = Class.Warlock, slot = 7, super = 1 },
            EnemyArrives { class = Class.Brute, slot = 8, status = 1 },
            EnemyArrives { class = Class.Cultist, slot = 9, status = 1 },
            EnemyArrives { class = Class.Bandit, slot = 10, status = 1 },
            Say(Tarvo, "LEVEL_7_TALK_OPEN"),
        }
    elseif level:OnceAfter(3) then
        level:Scene {
            FocusCell(1, 10),
            EnemyArrives { class = Class.Bandit, slot = 11, status = 1 },
            FocusCell(17, 10),
            EnemyArrives { class = Class.Bandit, slot = 12, status = 1 },
            Say(Tarvo, "LEVEL_7_TALK_PATROL"),
        }
    end
end)

level:Epilogue { FocusCell(DOOR_X, DOOR_Y), Quake(), Say(Tarvo, "LEVEL_7_TALK_ONWARD") }
