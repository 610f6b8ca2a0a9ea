-- Chapter 6: Dame Korva guards the stolen harvest. She calls up her reserves, and the vale answers with its own.

local level = Level { level = 6, str = -1, mag = -1 }
local korva = Speaker(Class.Korva, Side.Right)
local oda = Speaker(Class.Oda)
local magpie = Speaker(Class.MagpieAlly)

level:OnSetup(function()
    level:Allow { each = 2 }
    level:SetDefaultAI(AI.Nearest)

    level:Enemy { class = Class.Korva, slot = 1, tag = "Korva", rank = Rank.A, sta = 5,
        status = 1, super = 1, passive = 1, ai = AI.Strongest, wakesAfter = Never }
    level:Enemy { class = Class.Poacher, slot = 2, status = 1, moves = false }
    level:Enemy { class = Class.Poacher, slot = 3, status = 1, moves = false }
    level:Enemy { class = Class.Brute, slot = 4, status = 1 }
    level:Enemy { class = Class.Bandit, slot = 5, status = 1 }
    level:Enemy { class = Class.Bandit, slot = 12, status = 1 }
    level:Enemy { class = Class.Warlock, slot = 6, super = 1, wakesAfter = 3 * Round }
    level:Enemy { class = Class.Cultist, slot = 7, family = Weapon.Mace, status = 1, wakesAfter = 3 * Round }

    level:Condition("LEVEL_6_WIN", Win.Defeat("Korva"))
    level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
end)

level:OnBattleStart(function()
    level:Scene {
        Focus("Korva"),
        Say(korva, "LEVEL_6_TALK_TITHE"),
        Focus(Hero),
        Say(Tarvo, "LEVEL_6_TALK_ANSWER"),
    }
end)

level:OnTurnOver(function()
    if level:IsDied("Korva") then
        return
    end

    local isPressed = level:GetHPPercentage("Korva") < 1 or level:GetPartyNumber(Party.Enemy) <= 3
    if isPressed and level:Once("Reserves") then
        level:TurnOnAI("Korva")
        level:Scene {
            Focus("Korva"),
            Say(korva, "LEVEL_6_TALK_HORN"),
            Quake(),
            EnemyArrives { class = Class.Blackguard, slot = 8, status = 1 },
            EnemyArrives { class = Class.Bandit, slot = 9, super = 1 },
            FocusCell(16, 9),
            EnemyArrives { class = Class.Brute, slot = 10, status = 1 },
            EnemyArrives { class = Class.Poacher, slot = 11, ai = AI.Weakest },
            FocusCell(8, 11),
            AllyArrives { class = Class.Oda, slot = 2, rank = Rank.B, status = 1 },
            AllyArrives { class = Class.MagpieAlly, slot = 1, rank = Rank.B, status = 1 },
            Say(oda, "LEVEL_6_TALK_ODA"),
            Say(magpie, "LEVEL_6_TALK_MAGPIE"),
        }
    end
end)

level:Epilogue { Focus(Hero), Say(Tarvo, "LEVEL_6_TALK_ONWARD") }
