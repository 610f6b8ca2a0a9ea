-- Chapter 3: escort Mother Ilse through the Whispering Wood to her shrine. She walks on whatever happens.

local level = Level { level = 3, str = -1 }
local ilse = Speaker(Class.Ilse)
local magpie = Speaker(Class.Magpie, Side.Right)

level:OnSetup(function()
    level:Allow { each = 2 }
    level:SetDefaultAI(AI.Nearest)

    level:Ally { class = Class.Ilse, slot = 1, tag = "Ilse", rank = Rank.A, sta = 3, headsFor = "Shrine" }
    level:Enemy { class = Class.Bandit, slot = 1 }
    level:Enemy { class = Class.Poacher, slot = 2, ai = AI.Weakest }
    level:Enemy { class = Class.Brute, slot = 3, wakesAfter = Round }
    level:Enemy { class = Class.Magpie, slot = 4, tag = "Magpie", rank = Rank.B, status = 1,
        ai = AI.MostValuable, wakesAfter = Never }
    level:Enemy { class = Class.Bandit, slot = 5, wakesAfter = 2 * Round }

    level:Condition("LEVEL_3_WIN", Win.ReachArea("Shrine", "Ilse"))
    level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
    level:Condition("LEVEL_3_LOSE", Lose.AllFall("Ilse"))
end)

level:OnBattleStart(function()
    level:Scene {
        FocusCell(18, 2),
        Say(ilse, "LEVEL_3_TALK_SHRINE"),
        Focus("Magpie"),
        Say(magpie, "LEVEL_3_TALK_BOUNTY"),
        Focus(Hero),
        Say(Tarvo, "LEVEL_3_TALK_WAIT"),
        Say(ilse, "LEVEL_3_TALK_NO_WAITING"),
    }
end)

level:OnEnterArea(function(area, unit)
    if area == "Ford" and level:GetPartyByID(unit) == Party.Player and level:Once("Ambush") then
        level:Scene {
            FocusCell(15, 4),
            EnemyArrives { class = Class.Bandit, slot = 6, status = 1 },
            EnemyArrives { class = Class.Poacher, slot = 7, ai = AI.Weakest },
            EnemyArrives { class = Class.Bandit, slot = 8 },
            Say(Tarvo, "LEVEL_3_TALK_AMBUSH"),
        }
    end
end)

level:Epilogue {
    Focus("Ilse"),
    Strike("Ilse", Skill.Normal),
    Say(ilse, "LEVEL_3_TALK_VISION"),
    Say(Tarvo, "LEVEL_3_TALK_ONWARD"),
}
