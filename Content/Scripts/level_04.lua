-- Chapter 4: three warlocks are poisoning the vale's waters. Each that falls turns a fire back into a spring.

local level = Level { level = 4, str = -1, mag = -1 }
local hexmaster = Speaker(Class.Vesh, Side.Right)

local RITE_ROUNDS = 12
local FIRES = {
    { tender = "West", x = 6, y = 4 },
    { tender = "South", x = 15, y = 10 },
    { tender = "Hexmaster", x = 16, y = 4 },
}

level:OnSetup(function()
    level:Allow { each = 2 }
    level:SetDefaultAI(AI.Nearest)

    level:Enemy { class = Class.Warlock, slot = 1, tag = "West", moves = false, status = 1 }
    level:Enemy { class = Class.Warlock, slot = 3, tag = "South", moves = false, status = 1 }
    level:Enemy { class = Class.Vesh, slot = 2, tag = "Hexmaster", rank = Rank.A, sta = 2,
        moves = false, super = 1, ai = AI.Strongest }
    level:Enemy { class = Class.Bandit, slot = 4 }
    level:Enemy { class = Class.Cultist, slot = 5 }
    level:Enemy { class = Class.Brute, slot = 6, wakesAfter = 2 * Round }
    level:Enemy { class = Class.Blackguard, slot = 7, wakesAfter = 4 * Round }
    level:Enemy { class = Class.Cultist, slot = 8, family = Weapon.Mace, status = 1, wakesAfter = Never }

    level:Condition("LEVEL_4_WIN", Win.Defeat("West", "South", "Hexmaster"))
    level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
    level:Condition("LEVEL_4_LOSE", Lose.TimeRunsOut(RITE_ROUNDS * Round))
end)

level:OnBattleStart(function()
    level:Scene {
        Focus("West"),
        Focus("South"),
        Focus("Hexmaster"),
        Strike("Hexmaster", Skill.Super),
        Say(hexmaster, "LEVEL_4_TALK_RITE"),
        Focus(Hero),
        Say(Tarvo, "LEVEL_4_TALK_ROAD"),
    }
end)

level:OnLoad(function()
    for _, fire in ipairs(FIRES) do
        if level:HasHappened(fire.tender) then
            level:Lay(Tile.Spring, fire.x, fire.y)
        end
    end
end)

level:OnTurnOver(function()
    for _, fire in ipairs(FIRES) do
        if level:IsDied(fire.tender) and level:Once(fire.tender) then
            local steps = { FocusCell(fire.x, fire.y), Quake(), Lay(Tile.Spring, fire.x, fire.y) }
            if level:Once("FirstSpring") then
                table.insert(steps, Say(Tarvo, "LEVEL_4_TALK_SPRING"))
            end
            return level:Scene(steps)
        end
    end
    if not level:IsDied("Hexmaster") and level:OnceAfter(RITE_ROUNDS - 3) then
        level:Scene { Focus("Hexmaster"), Quake(), Say(hexmaster, "LEVEL_4_TALK_NEARLY") }
    end
end)

level:Epilogue { Focus(Hero), Say(Tarvo, "LEVEL_4_TALK_ONWARD") }
