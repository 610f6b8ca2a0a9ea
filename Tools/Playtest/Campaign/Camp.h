#pragma once

namespace playtest
{

class Hands;

/// Does what a thrifty player does between battles, with coins and draughts but never with gems: cures the fallen,
/// fills the ranks at the tavern, draws weapons and hands them out. It ends on the main menu.
void prepareCompany(Hands& hands);

/// How many more companions the largest party has room for.
int countVacancies();
int countFallen();

}
