-- Helpers for level scripts; Docs/LevelScripts.md describes them.
-- This file is run again before every script, so it only defines things and keeps no state.

Party = { Player = 1, Enemy = 2 }
Rank = { C = 0, B = 1, A = 2, R = 3, SR = 4, SSR = 5 }
Grade = { Common = 0, Fine = 1, Rare = 2, God = 4 }
Skill = { Normal = 0, Status = 1, Super = 2, Ultimate = 3 }
Side = { Left = 0, Right = 1 }

-- Of a tutorial's spotlight: how its hole is fitted to the target, and what it draws.
Hole = { Cover = 0, Fit = 1, Stretch = 2 }
Pointer = { Finger = 1, Mask = 2, FingerAndMask = 3 }
MapLayer = { Floor = 0, Terrain1 = 1, Terrain2 = 2, Stuff = 3, Decoration = 4 }
-- The tiles of Maps/Tiles.tsx that scripts lay.
Tile = { None = 0, Spring = 21, Embers = 22 }

-- Whom the computer attacks first.
AI = { Passive = 0, MostValuable = 1, Nearest = 2, Strongest = 3, Weakest = 4 }

Hero = "MainCharacter"
Never = -1
-- The clock passes in which a unit of ordinary pace acts once.
Round = 100

-- A weapon's ID is its level times 1000 plus its family.
Weapon = { Sword = 10, Sabre = 20, Mace = 30, Lance = 50, Staff = 60, Bow = 70, Claymore = 80 }
local WEAPON_LEVELS = { 1, 4, 7, 10, 16, 23 }
local STICK = 90

-- The classes that scripts name. `figure` is the folder of the class's figure, whose portrait speaks for it.
Class = {
    General = { id = 11, name = "UNIT_NAME_GENERAL", family = Weapon.Sword, figure = "general" },
    Swordsman = { id = 21, name = "UNIT_NAME_SWORDSMAN", family = Weapon.Sabre, figure = "swordsman" },
    Priest = { id = 31, name = "UNIT_NAME_PRIEST", family = Weapon.Mace, figure = "priest" },
    Knight = { id = 51, name = "UNIT_NAME_KNIGHT", family = Weapon.Lance, figure = "knight" },
    Wizard = { id = 61, name = "UNIT_NAME_WIZARD", family = Weapon.Staff, figure = "wizard" },
    Archer = { id = 71, name = "UNIT_NAME_ARCHER", family = Weapon.Bow, figure = "archer" },
    Infantry = { id = 81, name = "UNIT_NAME_INFANTRY", family = Weapon.Claymore, figure = "infantry" },
    Villager = { id = 33, name = "UNIT_NAME_VILLAGER", weapon = STICK, figure = "villager" },
    Warlord = { id = 12, name = "UNIT_NAME_WARLORD", family = Weapon.Sword, figure = "warlord" },
    Bandit = { id = 22, name = "UNIT_NAME_BANDIT", family = Weapon.Sabre, figure = "bandit" },
    Cultist = { id = 34, name = "UNIT_NAME_CULTIST", family = Weapon.Staff, figure = "cultist" },
    Blackguard = { id = 52, name = "UNIT_NAME_BLACKGUARD", family = Weapon.Lance, figure = "blackguard" },
    Warlock = { id = 62, name = "UNIT_NAME_WARLOCK", family = Weapon.Staff, figure = "warlock" },
    Poacher = { id = 72, name = "UNIT_NAME_POACHER", family = Weapon.Bow, figure = "poacher" },
    Brute = { id = 82, name = "UNIT_NAME_BRUTE", family = Weapon.Claymore, figure = "brute" },
}

-- A person of the story has a class of its own, which fights as the class that it is drawn from but wears the
-- person's figure and gives the person's name. Ally classes have odd IDs and enemy ones even.
local function Person(drawnFrom, id, figure, name)
    return { id = id, name = name, figure = figure, family = drawnFrom.family, weapon = drawnFrom.weapon }
end

Class.Marta = Person(Class.Villager, 101, "marta", "GUIDE_NAME")
Class.Anka = Person(Class.Villager, 103, "anka", "LEVEL_1_NAME_MILLER")
Class.Maud = Person(Class.Villager, 105, "maud", "LEVEL_2_NAME_REEVE")
Class.Ilse = Person(Class.Priest, 107, "ilse", "LEVEL_3_NAME_ILSE")
Class.Oda = Person(Class.Swordsman, 109, "oda", "LEVEL_1_NAME_ODA")
Class.MagpieAlly = Person(Class.Archer, 111, "magpie_ally", "LEVEL_3_NAME_MAGPIE")
Class.TollTaker = Person(Class.Bandit, 102, "toll_taker", "LEVEL_1_NAME_TOLL_TAKER")
Class.Ladle = Person(Class.Brute, 104, "ladle", "LEVEL_1_NAME_COOK")
Class.Gall = Person(Class.Blackguard, 106, "gall", "LEVEL_2_NAME_SERGEANT")
Class.Magpie = Person(Class.Poacher, 108, "magpie", "LEVEL_3_NAME_MAGPIE")
Class.Vesh = Person(Class.Warlock, 110, "vesh", "LEVEL_4_NAME_HEXMASTER")
Class.Odric = Person(Class.Blackguard, 112, "odric", "LEVEL_5_NAME_HERALD")
Class.Korva = Person(Class.Blackguard, 114, "korva", "LEVEL_6_NAME_KORVA")
Class.Brock = Person(Class.Brute, 116, "brock", "LEVEL_7_NAME_WARDEN")
-- No one else is a warlord.
Class.Morvane = Person(Class.Warlord, Class.Warlord.id, Class.Warlord.figure, "LEVEL_NAME_MORVANE")

-- Units

local UNIT_DEFAULTS = {
    rank = Rank.C, level = 1, grade = Grade.Common,
    sta = 0, str = 0, def = 0, tec = 0, mag = 0, men = 0,
    status = 0, super = 0, ultimate = 0, passive = 0,
    tag = "", wakesAfter = 0, moves = true, acts = true, headsFor = "", ai = AI.Nearest,
}
local FIELDS_WITHOUT_DEFAULT = { class = true, slot = true, name = true, family = true, weapon = true }

function BestWeapon(family, unitLevel)
    local best = WEAPON_LEVELS[1]
    for _, level in ipairs(WEAPON_LEVELS) do
        if level <= unitLevel then
            best = level
        end
    end
    return best * 1000 + family
end

-- The arguments of CreateEnemy and its like, followed by any that are given after the unit.
function UnitArguments(given, ...)
    local unit = setmetatable({}, { __index = UNIT_DEFAULTS })
    for field, value in pairs(given) do
        assert(UNIT_DEFAULTS[field] ~= nil or FIELDS_WITHOUT_DEFAULT[field], "a unit has no field " .. tostring(field))
        unit[field] = value
    end

    local class = assert(unit.class, "a unit needs a class")
    local family = unit.family or class.family
    local weapon = unit.weapon or family and BestWeapon(family, unit.level) or class.weapon
    return class.id, unit.slot, unit.name or class.name, unit.rank, unit.level,
        unit.sta, unit.str, unit.def, unit.tec, unit.mag, unit.men, weapon, unit.grade,
        unit.status, unit.super, unit.ultimate, unit.passive, unit.tag,
        unit.wakesAfter, unit.moves, unit.acts, unit.headsFor, unit.ai, ...
end

-- The game drops a unit without a word when the map lacks its slot, and a scene would wait for it for ever.
local function Place(battle, method, party, given, ...)
    local unit = {}
    for _, fields in ipairs { battle.sharedFields, given } do
        for field, value in pairs(fields) do
            unit[field] = value
        end
    end

    local countBefore = battle:GetPartyNumber(party)
    battle[method](battle, UnitArguments(unit, ...))
    assert(battle:GetPartyNumber(party) ~= countBefore or countBefore == nil,
        "the map has no slot " .. tostring(unit.slot) .. " for " .. method)
end

-- Conditions, each as its code and parameters

Win = {
    Defeat = function(...) return { 1001, ... } end,
    DefeatAll = function() return { 1002 } end,
    Reach = function(tag, x, y) return { 1003, tag, x, y } end,
    Survive = function(passes) return { 1004, passes } end,
    AnyoneReaches = function(x, y) return { 1005, Party.Player, x, y } end,
    ReachArea = function(area, first, second, third) return { 1006, first, second, third, area } end,
    GatherIn = function(area, count) return { 1007, Party.Player, count, area } end,
    Now = function() return { 1008 } end,
}

Lose = {
    AllFall = function(...) return { 2001, ... } end,
    HeroFalls = function() return { 2002 } end,
    TimeRunsOut = function(passes) return { 2004, passes } end,
    Now = function() return { 2008 } end,
    ClassFalls = function(class) return { 2009, class.id } end,
}

-- The steps of a scene. A step is a function of the battle that calls `done` when it has finished.

-- Who says a line: a person of the story, or one of a class's nameless many, with the class's face and name.
function Speaker(class, side)
    return { portrait = "_" .. class.figure, name = class.name, side = side or Side.Left }
end

Tarvo = { portrait = "_" .. Class.General.figure, name = "NAME_MAIN_CHARACTER", side = Side.Left }

function Say(speaker, textKey)
    return function(battle, done)
        battle:ShowConversation(done, speaker.portrait, speaker.name, textKey, speaker.side)
    end
end

-- Makes the step for a method whose first argument is its callback.
local function StepFor(method)
    return function(...)
        local arguments = { ... }
        return function(battle, done)
            battle[method](battle, done, unpack(arguments))
        end
    end
end

Focus = StepFor("FocusBattleCharacter")
FocusCell = StepFor("FocusCoordinate")
Quake = StepFor("ShakeScreen")
Walk = StepFor("MoveBattleCharacter")
Strike = StepFor("PlayHitAnimation")
Miss = StepFor("PlayMissAnimation")
Fall = StepFor("PlayDieAnimation")

function Tremble(tag)
    return StepFor("PlayShakeAnimation")(tag, false)
end

function EnemyArrives(unit)
    return function(battle, done) Place(battle, "ReinforceEnemy", Party.Enemy, unit, done) end
end

function AllyArrives(unit)
    return function(battle, done) Place(battle, "ReinforceNPC", Party.Player, unit, done) end
end

function Do(action)
    return function(battle, done)
        action(battle)
        done()
    end
end

function Leave(tag)
    return Do(function(battle) battle:RemoveBattleCharacter(tag) end)
end

function Lay(tile, x, y)
    return Do(function(battle) battle:Lay(tile, x, y) end)
end

-- A level: the battle's own methods, which it passes on, and the shorter forms below

local Helpers = {}

-- Its units have the shared fields unless they give their own.
function Level(sharedFields)
    local battle = cBattle(g_Battle)
    local function PassOn(_, name)
        local method = battle[name]
        return Helpers[name] or method and function(_, ...) return method(battle, ...) end
    end
    return setmetatable({ sharedFields = sharedFields or {} }, { __index = PassOn })
end

function Helpers:Enemy(unit)
    Place(self, "CreateEnemy", Party.Enemy, unit)
end

function Helpers:Ally(unit)
    Place(self, "CreateNPC", Party.Player, unit)
end

function Helpers:Allow(limits)
    local function Limit(class) return limits[class] or limits.each or 0 end
    self:SetCharacterLimit(Limit("swordsman"), Limit("priest"), Limit("wingman"), Limit("knight"), Limit("wizard"),
        Limit("archer"), Limit("infantry"))
end

-- The key of the condition's text also serves as its name.
function Helpers:Condition(textKey, condition)
    local function Parameter(number) return tostring(condition[number + 1] or "") end
    self:AddCondition(condition[1], textKey, Parameter(1), Parameter(2), Parameter(3), Parameter(4), textKey)
end

-- True only the first time that it is asked about this event, also across a resume.
function Helpers:Once(event)
    if self:HasHappened(event) then
        return false
    end
    self:MarkLevelEvent(event)
    return true
end

-- True once, as soon as so many rounds have passed.
function Helpers:OnceAfter(rounds)
    return self:GetElapsedTick() >= rounds * Round and self:Once("Round" .. rounds)
end

-- Whether Once has answered true for this event.
function Helpers:HasHappened(event)
    return self:GetLevelEventCount(event) ~= 0
end

function Helpers:Lay(tile, x, y)
    self:SetTile(MapLayer.Stuff, x, y, tile, false, 0)
end

-- Plays a scene after a win that the hero has lived to see.
function Helpers:Epilogue(steps)
    self:OnBattleEnd(function(isWin)
        if isWin and not self:IsDied(Hero) then
            self:Scene(steps)
        end
    end)
end

-- Holds the battle while the steps play one after another. A step that fails ends the scene, so that play goes on.
function Helpers:Scene(steps)
    local isOver = false
    local function End()
        if not isOver then
            isOver = true
            self:EndCutscene()
        end
    end

    local function Play(number)
        local step = steps[number]
        if isOver or not step then
            return End()
        end
        local function Run() step(self, function() Play(number + 1) end) end
        local succeeded, message = xpcall(Run, debug.traceback)
        if not succeeded then
            End()
            error("step " .. number .. " of a scene: " .. message, 0)
        end
    end

    self:StartCutscene()
    Play(1)
end
