-- The flow of the game: story, prologue and title on a first start, and then one lesson at a time in the main menu.
-- Progress is read from the save, and a lesson is marked before it is shown, so a kill at any point strands nobody.

local flow = cFlow()

local Prologue = 0
local TakeOver = 1

-- Tags of the menus' layouts.
local Button = {
    Fight = 900001, Company = 900002, Tavern = 900003, Shrine = 900004, Gift = 900005,
    HireFive = 900202, CoinDraw = 900211, Equip = 60001, Train = 60002,
}

local function Nothing() end

local guide = Speaker(Class.Marta)

local function Tell(textKey, done)
    flow:ShowNotice(done or Nothing, guide.portrait, guide.name, textKey)
end

local function Tap(tag, textKey, done)
    flow:ShowSpotlight(done or Nothing, tag, Hole.Stretch, true, textKey, Pointer.FingerAndMask)
end

local function PointOut(tag, textKey, done)
    flow:ShowSpotlight(done or Nothing, tag, Hole.Stretch, false, textKey, Pointer.Mask, true)
end

local function HasSeen(tag)
    return flow:GetFlowTagCount(tag) > 0
end

local function Once(tag)
    if HasSeen(tag) then
        return false
    end
    flow:MarkFlowTag(tag)
    return true
end

local function EnterPrologue()
    flow:RestoreAllCharacters()
    flow:GoBattleState(Prologue, true)
end

local function TeachTavern()
    -- The first five are one each of five classes, since a battle has only so many places for a class.
    for _, class in ipairs { Class.Swordsman, Class.Priest, Class.Knight, Class.Wizard, Class.Archer } do
        flow:PushTavernClassID(class.id)
        flow:PushTavernWeaponDataID(BestWeapon(class.family, 1))
    end
    flow:SuspendEnlistAgain()
    Tell("GUIDE_WELCOME", function()
        Tap(Button.Tavern, "GUIDE_OPEN_TAVERN", function()
            Tap(Button.HireFive, "GUIDE_HIRE")
        end)
    end)
end

-- The gift comes last, since its tap opens the gift's card, which the player then closes.
local function TeachFighting()
    PointOut(Button.Fight, "GUIDE_FIGHT", function()
        Tap(Button.Gift, "GUIDE_GIFT")
    end)
end

local function TeachShrine()
    local herosSword, rareGrade = 1010, 2
    flow:ReserveMysteryWeapon(herosSword, rareGrade)
    Tell("GUIDE_SHRINE", function()
        Tap(Button.Shrine, "GUIDE_OPEN_SHRINE", function()
            Tap(Button.CoinDraw, "GUIDE_DRAW")
        end)
    end)
end

local function TeachWeapons()
    Tap(Button.Company, "GUIDE_OPEN_COMPANY", function()
        flow:ShowCharacterListHelp(function()
            Tap(Button.Equip, "GUIDE_OPEN_WEAPONS", function()
                flow:ShowLatestWeapon()
                Tell("GUIDE_WEAPONS")
            end)
        end)
    end)
end

local function TeachSkills()
    Tap(Button.Company, "GUIDE_OPEN_COMPANY_AGAIN", function()
        Tap(Button.Train, "GUIDE_OPEN_SKILLS", function()
            Tell("GUIDE_SKILLS")
        end)
    end)
end

-- In order; each waits for its level to be won.
local lessons = {
    { tag = "Tavern", after = Prologue, teach = TeachTavern },
    { tag = "Fighting", after = Prologue, teach = TeachFighting },
    { tag = "Shrine", after = 1, teach = TeachShrine },
    { tag = "Weapons", after = 1, teach = TeachWeapons },
    { tag = "Skills", after = 2, teach = TeachSkills },
}

flow:OnGameLoaded(function()
    if flow:IsLevelClear(Prologue) then
        return
    end
    if HasSeen("Story") then
        EnterPrologue()
    else
        flow:GoStoryState()
    end
    return TakeOver
end)

flow:OnStoryEnded(function()
    flow:MarkFlowTag("Story")
    EnterPrologue()
end)

flow:OnBattleEnded(function()
    if flow:GetBattleLevel() == Prologue then
        flow:GoTitleState()
        return TakeOver
    end
end)

flow:OnBattleSetup(function()
    if HasSeen("Tavern") and Once("Briefing") then
        Tell("GUIDE_BRIEFING")
    end
end)

flow:OnShowMainMenu(function()
    if not HasSeen("Story") then
        return
    end
    -- A lost or abandoned prologue leads here, where no level is open yet.
    if not flow:IsLevelClear(Prologue) then
        return Tell("GUIDE_TRY_AGAIN", EnterPrologue)
    end
    for _, lesson in ipairs(lessons) do
        if flow:IsLevelClear(lesson.after) and Once(lesson.tag) then
            return lesson.teach()
        end
    end
    if flow:FindDeadCharacter() ~= 0 and Once("Fallen") then
        Tell("GUIDE_FALLEN")
    end
end)
