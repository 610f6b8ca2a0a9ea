-- Chapter 8: Morvane waits before the keep until his guard thins; wounded, he calls in the last of his host.

local level = Level { level = 8, str = -4, def = -2, mag = -3, ai = AI.MostValuable }
local morvane = Speaker(Class.Morvane, Side.Right)
local ilse = Speaker(Class.Ilse)
local oda = Speaker(Class.Oda)

level:OnSetup(function()
    level:Allow { each = 2 }
    level:SetDefaultAI(AI.Nearest)

    level:Ally { class = Class.Ilse, slot = 1, tag = "Ilse", rank = Rank.A, mag = 0, super = 2 }
    level:Enemy { class = Class.Morvane, slot = 1, tag = "Morvane", rank = Rank.A,
        status = 2, super = 2, ultimate = 1, passive = 2, wakesAfter = Never }
    level:Enemy { class = Class.Blackguard, slot = 2, status = 1 }
    level:Enemy { class = Class.Blackguard, slot = 3, super = 1 }
    level:Enemy { class = Class.Warlock, slot = 4, super = 1, wakesAfter = 2 * Round }
    level:Enemy { class = Class.Poacher, slot = 5, super = 1, ai = AI.Weakest, wakesAfter = 2 * Round }
    level:Enemy { class = Class.Cultist, slot = 6, family = Weapon.Mace, status = 1, wakesAfter = Never }
    level:Enemy { class = Class.Bandit, slot = 8, status = 1 }
    level:Enemy { class = Class.Bandit, slot = 9, status = 1 }

    level:Condition("LEVEL_8_WIN", Win.Defeat("Morvane"))
    level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
end)

level:OnBattleStart(function()
    level:Scene {
        Focus("Morvane"),
        Say(morvane, "LEVEL_8_TALK_WELCOME"),
        Focus(Hero),
        Say(Tarvo, "LEVEL_8_TALK_ANSWER"),
        Say(ilse, "LEVEL_8_TALK_ILSE"),
    }
end)

level:OnTurnOver(function()
    if level:IsDied("Morvane") then
        return
    end

    if level:GetHPPercentage("Morvane") < 0.6 and level:Once("LastHost") then
        level:Scene {
            Focus("Morvane"),
            Tremble("Morvane"),
            Say(morvane, "LEVEL_8_TALK_WOUNDED"),
            Quake(),
            EnemyArrives { class = Class.Brute, slot = 7, super = 1 },
            EnemyArrives { class = Class.Warlock, slot = 10, status = 1 },
            EnemyArrives { class = Class.Bandit, slot = 11, super = 1 },
            FocusCell(11, 12),
            AllyArrives { class = Class.Oda, slot = 2, rank = Rank.B, str = 0, status = 1 },
            Say(oda, "LEVEL_8_TALK_ODA"),
        }
    elseif level:GetPartyNumber(Party.Enemy) <= 4 and level:Once("MorvaneRises") then
        level:TurnOnAI("Morvane")
        level:Scene { Focus("Morvane"), Strike("Morvane", Skill.Ultimate), Say(morvane, "LEVEL_8_TALK_RISES") }
    end
end)

level:Epilogue {
    Say(morvane, "LEVEL_8_TALK_LAST_WORDS"),
    Focus(Hero),
    Say(Tarvo, "LEVEL_8_TALK_NO_THRONE"),
    Say(Tarvo, "LEVEL_8_TALK_GATES"),
}
