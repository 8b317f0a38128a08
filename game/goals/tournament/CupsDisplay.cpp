/*
 * Reads the stored cup counts and writes them to the labels. Nothing is cached here, so a cup won
 * while the labels are showing appears at the next Refresh.
 */
#include "game/goals/tournament/CupsDisplay.h"

#include "engine/ui/Text.h"
#include "game/goals/tournament/TournamentRules.h"

namespace pofo {

int CupsDisplay::bronzeCups() { return TournamentCups::GetCup(TournamentCups::Bronze); }
int CupsDisplay::silverCups() { return TournamentCups::GetCup(TournamentCups::Silver); }
int CupsDisplay::goldCups() { return TournamentCups::GetCup(TournamentCups::Gold); }

// A label left null is skipped, so a screen may show only some of the cups.
void CupsDisplay::Refresh() {
    if (bronzeCupText) bronzeCupText->SetText(TournamentCups::Display(TournamentCups::Bronze));
    if (silverCupText) silverCupText->SetText(TournamentCups::Display(TournamentCups::Silver));
    if (goldCupText) goldCupText->SetText(TournamentCups::Display(TournamentCups::Gold));
}

}  // namespace pofo
