// The keys of the saved game. All share one flat, case-sensitive namespace and are
// plain texts: the spellings below are what is on file, kept letter for letter
// (misspellings included) because other tools read them.
//
// Families are a prefix followed by a number in plain decimal, no separator, no
// leading zeros: numbered(key::Type, 3) is "Type3". Fish records count from 1, eggs
// from 0. Decorations use the decoration's object name as the suffix (named()).
// Three keys begin with a digit; their constants carry a leading underscore.
#pragma once
#include <string>
#include <string_view>

namespace gf::key {

// Prefix + decimal number: numbered("pos", 12) is "pos12".
[[nodiscard]] std::string numbered(std::string_view prefix, int n);
// Prefix + an object's name: named("decotype", "7") is "decotype7".
[[nodiscard]] std::string named(std::string_view prefix, std::string_view name);
// The quest chain's done flag of a task: "get" + page + "chld" + task (get2chld0).
[[nodiscard]] std::string questTaskDone(int page, int taskIndex);
// Best stars of a shooter level, the number padded to at least three digits:
// Level.007.StarsCount, Level.100.StarsCount, Level.1000.StarsCount.
[[nodiscard]] std::string levelStars(int level);

// --- Fish records, one set per fish i from 1 (numbered) ---
inline constexpr const char* Type = "Type";                    // int: fish type number
inline constexpr const char* TotalLife = "TotalLife";          // timestamp: birth / coin period start
inline constexpr const char* isBaby = "isBaby";                // flag
inline constexpr const char* LifeFeedCheck = "LifeFeedCheck";  // flag: starving, life clock runs
inline constexpr const char* Life = "Life";                    // timestamp: origin of the life clock
inline constexpr const char* LifeNumber = "LifeNumber";        // float: life used up, hours
inline constexpr const char* Fed = "Fed";                      // timestamp: origin of the feed clock
inline constexpr const char* FedLevel = "FedLevel";            // float: feed level, hours (never read)
inline constexpr const char* isDisease = "isDisease";          // flag
inline constexpr const char* isDead = "isDead";                // flag
inline constexpr const char* firstTime = "firstTime";          // flag: had its first disease
inline constexpr const char* timeCheck = "timeCheck";          // flag: after-cure disease roll done
inline constexpr const char* pos = "pos";                      // vector: local position in the container

// --- Aquarium and start-up ---
inline constexpr const char* FishNumber = "FishNumber";      // int: fish records saved
inline constexpr const char* dateopen = "dateopen";          // timestamp: the last save
inline constexpr const char* FishProducer = "FishProducer";  // int: 1 once fish may be restored
inline constexpr const char* settimer = "settimer";          // int: 0, 1, 2
inline constexpr const char* Once = "Once";                  // int: 1 once the supply clocks started

// --- Supplies and fungus ---
inline constexpr const char* fungusLife = "fungusLife";            // timestamp
inline constexpr const char* fungusStatus = "fungusStatus";        // int: stage 0 to 3
inline constexpr const char* SnailLife = "SnailLife";              // timestamp
inline constexpr const char* SnailExist = "SnailExist";            // flag
inline constexpr const char* autofeederlife = "autofeederlife";    // timestamp
inline constexpr const char* autofeederexist = "autofeederexist";  // flag
inline constexpr const char* InstGrowExist = "InstGrowExist";      // flag
inline constexpr const char* InstaValueCheck = "InstaValueCheck";  // flag
inline constexpr const char* instaValueLife = "instaValueLife";    // timestamp
inline constexpr const char* magicLife = "magicLife";              // timestamp
inline constexpr const char* magicExist = "magicExist";            // flag
inline constexpr const char* rvertime = "rvertime";                // timestamp: the last disease cure
inline constexpr const char* spinTime = "spinTime";                // timestamp: the last free spin

// --- Wallet: each balance sits under the other currency's name ---
inline constexpr const char* Gems = "Gems";            // int: the COIN balance
inline constexpr const char* coins = "coins";          // int: the GEM balance
inline constexpr const char* Lifes = "Lifes";          // int: lives for shooter levels
inline constexpr const char* lifetimer = "lifetimer";  // text: a timestamp, or "none"
inline constexpr const char* lifetimerNone = "none";   // the lifetimer value when no refill runs
inline constexpr const char* Lauched1 = "Lauched1";    // int: 1 once first-launch set-up ran

// --- Eggs ---
inline constexpr const char* eggId = "eggId";                        // int: common eggs waiting
inline constexpr const char* RareeggId = "RareeggId";                // int: rare eggs waiting
inline constexpr const char* eggtank = "eggtank";                    // int: fish slots reserved
inline constexpr const char* EggPlacingDateC = "EggPlacingDateC";    // timestamp + n from 0
inline constexpr const char* EggPlacingDateR = "EggPlacingDateR";    // timestamp + n from 0

// --- Clock and player ---
inline constexpr const char* timeCorvan = "timeCorvan";    // int: minutes of play
inline constexpr const char* welcomeback = "welcomeback";  // timestamp: the last welcome-back check
inline constexpr const char* playerName = "playerName";    // text

// --- Hint flags (int; 0 or missing: not dismissed), owned by the item hints ---
inline constexpr const char* disead = "disead";          // hint 1, disease
inline constexpr const char* instagrow = "instagrow";    // hint 2, baby fish from an egg
inline constexpr const char* isegg = "isegg";            // hint 3, egg placed
inline constexpr const char* feds = "feds";              // hint 4, feeding
inline constexpr const char* isinstaval = "isinstaval";  // hint 5, insta value
inline constexpr const char* deadtut = "deadtut";        // hint 8, dead fish
inline constexpr const char* fungus = "fungus";          // hint 9, fungus
inline constexpr const char* isdeco = "isdeco";
inline constexpr const char* issupply = "issupply";

// --- Shop catalogue ---
inline constexpr const char* cfish = "cfish";
inline constexpr const char* rfish = "rfish";
inline constexpr const char* levelDeco = "levelDeco";
inline constexpr const char* levelplant = "levelplant";
inline constexpr const char* levletank = "levletank";
inline constexpr const char* levelsup = "levelsup";

// --- Decorations (suffix: the decoration's serial / object name) ---
inline constexpr const char* decoAmounnt = "decoAmounnt";
inline constexpr const char* decotype = "decotype";
inline constexpr const char* decopos = "decopos";      // vector
inline constexpr const char* decoScale = "decoScale";  // vector

// --- Supplies inventory (+ n) ---
inline constexpr const char* supply = "supply";
inline constexpr const char* amnt = "amnt";

// --- Tanks and backgrounds ---
inline constexpr const char* Auqrium = "Auqrium";  // + tank number from 0
inline constexpr const char* bgvalue = "bgvalue";
inline constexpr const char* bgvalue1 = "bgvalue1";

// --- Quest chain ---
inline constexpr const char* task = "task";
inline constexpr const char* leveler1 = "leveler1";
inline constexpr const char* GetReward = "GetReward";    // + 1 to 5
inline constexpr const char* Get2Reward = "Get2Reward";  // + 1 to 5
// Quest counters.
inline constexpr const char* fb = "fb";
inline constexpr const char* decoPur = "decoPur";
inline constexpr const char* consetiveSatr = "consetiveSatr";
inline constexpr const char* _2starMission = "2starMission";
inline constexpr const char* bfish = "bfish";
inline constexpr const char* _3cons = "3cons";
inline constexpr const char* move = "move";
inline constexpr const char* moveq = "moveq";
inline constexpr const char* balls = "balls";
inline constexpr const char* snailIntro = "snailIntro";
inline constexpr const char* saleItem = "saleItem";
inline constexpr const char* starss = "starss";
inline constexpr const char* buyRare = "buyRare";
inline constexpr const char* saveMove = "saveMove";
inline constexpr const char* deco = "deco";
inline constexpr const char* cnt = "cnt";
inline constexpr const char* saleDec = "saleDec";
inline constexpr const char* limit = "limit";
inline constexpr const char* fng = "fng";
inline constexpr const char* _3star = "3star";
inline constexpr const char* egg = "egg";
inline constexpr const char* value1 = "value1";
inline constexpr const char* starss2 = "starss2";
inline constexpr const char* savetime = "savetime";
inline constexpr const char* coinslevel = "coinslevel";
inline constexpr const char* salerare = "salerare";
inline constexpr const char* retivefish = "retivefish";
inline constexpr const char* rarecommon = "rarecommon";
inline constexpr const char* starsd = "starsd";
inline constexpr const char* healthbst = "healthbst";

// --- First-run tutorial ---
inline constexpr const char* tt = "tt";

// --- Fortune wheel ---
inline constexpr const char* spinWheel = "spinWheel";
inline constexpr const char* currentCoinTotal = "currentCoinTotal";

// --- Shooter levels (levelStars() for the per-level stars) ---
inline constexpr const char* levelShowNo = "levelShowNo";
inline constexpr const char* OpenLevel = "OpenLevel";
// A won level chosen again on the map: played once instead of "OpenLevel", which keeps
// the highest level reached.
inline constexpr const char* replayLevel = "replayLevel";
inline constexpr const char* LevelAllDone = "LevelAllDone";
inline constexpr const char* Won = "Won";
inline constexpr const char* Score = "Score";  // + level, not padded
inline constexpr const char* lifelost = "lifelost";
inline constexpr const char* amntMove = "amntMove";
// int: the coins a won level pays, kept until the aquarium's counters credit them
inline constexpr const char* levelReward = "levelReward";

// --- Boosters (each colour lamp is stored under its object's name) ---
inline constexpr const char* booster = "booster";
inline constexpr const char* boost = "boost";
inline constexpr const char* checkbst = "checkbst";
inline constexpr const char* checkbstd = "checkbstd";
inline constexpr const char* checkbstdd = "checkbstdd";
inline constexpr const char* bootserDown = "bootserDown";

// --- Links and rating ---
inline constexpr const char* privacy = "privacy";
inline constexpr const char* rateus = "rateus";
inline constexpr const char* RateUs = "RateUs";

// --- Scene helpers ---
inline constexpr const char* sounds = "sounds";
inline constexpr const char* musicOnOff = "musicOnOff";  // int: 0 the player turned the music off, 1 on
inline constexpr const char* soundOnOff = "soundOnOff";  // int: 0 the player turned the sound off, 1 on

}  // namespace gf::key
