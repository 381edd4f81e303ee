// The quest counters: what the game's events write for the quest chain to judge. Each
// event has one function here, so the keys and their scales (flags 1, counts compared
// with the tasks' thresholds) live in one place; docs/ARCHITECTURE.md maps every
// counter to the event and the code that writes it. Counts saturate; a counter that a
// later quest deletes simply starts again.
#pragma once

namespace eng {
class Store;
}

namespace gf::questlog {

// The shop: a fish bought ("bfish", "buyRare" for a rare one, "rarecommon").
void fishBought(eng::Store& store, bool rare);
// A decoration bought ("decoPur" = 1, "deco" + 1).
void decorationBought(eng::Store& store);
// Selling: a fish ("saleItem", "salerare" for a rare one) or a decoration ("saleItem", "saleDec").
void fishSold(eng::Store& store, bool rare);
void decorationSold(eng::Store& store);
// Care and supplies: a snail put in the tank ("snailIntro" = 1), the glass cleaned of
// fungus ("fng" = 1), an insta value used ("value1" = 1), medicine given ("healthbst" = 1),
// the auto feeder put in ("savetime" + 1), an egg placed ("egg" = 1), a dead fish brought
// back to life ("retivefish" + 1).
void snailPut(eng::Store& store);
void fungusCleaned(eng::Store& store);
void instaValueUsed(eng::Store& store);
void medicineGiven(eng::Store& store);
void autoFeederPut(eng::Store& store);
void eggPlaced(eng::Store& store);
void fishRevived(eng::Store& store);
// The social log-in ("fb" = 1).
void socialLoggedIn(eng::Store& store);

// Levels. A shot fired ("move" + 1). A level won with `stars` (0..3), `movesLeft` moves
// over and `continued` when extra moves were bought in it: stars into "starss",
// "starss2" and "starsd", three-star wins into "3star", moves left into "saveMove", a
// win without extra moves sets "limit", the win streaks set "3cons" (three wins in a
// row), "2starMission" (three in a row with two stars or more; a one-star win sets
// "consetiveSatr") and "coinslevel" (paying wins in a row, up to 3). Extra moves bought
// set "cnt". A level lost (its life spent) ends the streaks.
void shotFired(eng::Store& store);
void levelWon(eng::Store& store, int stars, int movesLeft, bool continued);
void extraMovesBought(eng::Store& store);
void levelLost(eng::Store& store);
// A booster taken free after videos in a level (its type, 0 extra bubble, 1 rainbow,
// 2 aim), judged by the quest followed ("task"): task 2 the rainbow and task 4 the aim
// set "booster", task 5 the extra bubble sets "boost"; tasks 7 and 8 count each type
// once into "bootserDown" ("checkbst" extra bubble, "checkbstd" rainbow, and on task 8
// "checkbstdd" aim mark the types counted).
void boosterTakenByVideo(eng::Store& store, int boostType);

}  // namespace gf::questlog
