-- Chapter 1: bandits hold the bridge on the road north.

local level = Level()
local miller = Speaker(Class.Anka, Side.Right)
local tollTaker = Speaker(Class.TollTaker, Side.Right)
local oda = Speaker(Class.Oda)

level:OnSetup(function()
    level:Allow { each = 1 }
    level:SetDefaultAI(AI.Nearest)

    level:Ally { class = Class.Anka, slot = 1, tag = "Miller", moves = false, acts = false }
    level:Ally { class = Class.Oda, slot = 2, tag = "Oda", rank = Rank.B }
    level:Enemy { class = Class.TollTaker, slot = 1, tag = "TollTaker", str = -3 }
    level:Enemy { class = Class.Bandit, slot = 3, sta = -2, str = -4, wakesAfter = 2 * Round }
    level:Enemy { class = Class.Poacher, slot = 4, sta = -2, str = -4, wakesAfter = 3 * Round }

    level:Condition("LEVEL_1_WIN", Win.DefeatAll())
    level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
end)

level:OnBattleStart(function()
    level:Scene {
        Focus("Miller"),
        Say(miller, "LEVEL_1_TALK_PLEA"),
        Focus("TollTaker"),
        Strike("TollTaker", Skill.Normal),
        Say(tollTaker, "LEVEL_1_TALK_TOLL"),
        Focus(Hero),
        Say(Tarvo, "LEVEL_1_TALK_ANSWER"),
        -- Oda is quick and goes his own way: he says so, or the player would take his first move for their own.
        Focus("Oda"),
        Say(oda, "LEVEL_1_TALK_WATCH"),
    }
end)

level:OnTurnOver(function()
    if level:GetPartyNumber(Party.Enemy) <= 1 and level:Once("CookArrives") then
        level:Scene {
            FocusCell(16, 5),
            Quake(),
            EnemyArrives { class = Class.Ladle, slot = 8, sta = -5, str = -8 },
            Say(Speaker(Class.Ladle, Side.Right), "LEVEL_1_TALK_COOK"),
        }
    end
end)

level:Epilogue { Focus(Hero), Say(Tarvo, "LEVEL_1_TALK_ONWARD") }
