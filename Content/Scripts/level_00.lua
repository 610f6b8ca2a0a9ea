-- The prologue: two bandits at the border post, on whom the player learns to fight.

local level = Level()
local bandit = Speaker(Class.Bandit, Side.Right)
local innkeeper = Speaker(Class.Marta, Side.Right)

-- Tags of the battle's layouts.
local ConfirmButton, EndTurnButton, TurnOrder, FirstSkill = 70010, 70011, 70013, 70021

local function TapCell(x, y, textKey, done)
    level:ShowTutorialOnPoint(done or function() end, x, y, Hole.Cover, true, textKey, Pointer.FingerAndMask)
end

local function TapControl(tag, textKey, done)
    level:ShowTutorialOnUI(done or function() end, tag, Hole.Stretch, true, textKey, Pointer.FingerAndMask)
end

local function PointOut(tag, textKey, done)
    level:ShowTutorialOnUI(done or function() end, tag, Hole.Stretch, false, textKey, Pointer.Mask, true)
end

level:OnSetup(function()
    level:SetDefaultAI(AI.Nearest)
    level:Ally { class = Class.Marta, slot = 1, tag = "Innkeeper", moves = false, acts = false }
    level:Enemy { class = Class.Bandit, slot = 1, tag = "Bandit", sta = -8, str = -9, moves = false }
    level:Enemy { class = Class.Bandit, slot = 2, sta = -8, str = -9, wakesAfter = Round }

    level:Condition("LEVEL_0_WIN", Win.DefeatAll())
    level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
end)

level:OnBattleStart(function()
    -- The lesson needs the hero to act first.
    level:ModifyCT(Hero, 9000)
    level:Scene {
        Focus("Bandit"),
        Say(bandit, "LEVEL_0_TALK_THREAT"),
        Focus(Hero),
        Say(Tarvo, "LEVEL_0_TALK_ANSWER"),
    }
end)

level:OnMove(function(unit)
    if level:GetCharacterTagByID(unit) ~= Hero then
        return
    end
    if level:Once("Walk") then
        TapCell(8, 5, "LESSON_WALK")
    elseif level:HasHappened("FirstTurnOver") and level:Once("TurnOrder") then
        PointOut(TurnOrder, "LESSON_TURN_ORDER", function()
            PointOut(EndTurnButton, "LESSON_END_TURN")
        end)
    end
end)

level:OnMoveEnded(function()
    if level:HasHappened("Walk") and level:Once("Attack") then
        TapCell(9, 5, "LESSON_TARGET", function()
            PointOut(FirstSkill, "LESSON_SKILLS", function()
                TapControl(ConfirmButton, "LESSON_CONFIRM")
            end)
        end)
    end
end)

level:OnTurnOver(function()
    level:Once("FirstTurnOver")
end)

level:Epilogue {
    Focus("Innkeeper"),
    Say(innkeeper, "LEVEL_0_TALK_THANKS"),
    Say(Tarvo, "LEVEL_0_TALK_ONWARD"),
}
