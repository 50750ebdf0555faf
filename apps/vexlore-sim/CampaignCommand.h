#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace Vexlore::Sim {

inline constexpr const char* CampaignUsage =
    "campaign FIRST LAST [--tries K] [--seed S] [--save FILE] [--max-seconds S] [--verbose]";

// `vexlore-sim campaign FIRST LAST`: levels FIRST..LAST played in one booted game, the profile
// carried from level to level: the home screen's drag, the steered run, the card bot, the fight,
// the result screens banked without videos, and a meta bot spending between levels. A lost level
// is played again, up to K tries in all (3); a level not cleared by then is left behind (the
// counter moves on) so that a long run goes on. A fight that never ends (--max-seconds of game
// time, 300) or a screen that sticks counts as a failed try and starts the level again. One JSON
// line per level played ({"level","try","result","cardsPlayed","allies","enemies","coins","souls",
// "seconds","wallMs","rssKb","heapKb","objects","cards","spent"}), then a summary line
// {"summary":true,"cleared","allCleared","totalTries","wallSeconds","maxRssFirstKb","maxRssLastKb",
// "notCleared","stuck","cardsInWins","errors"}.
// --save FILE starts from that save file (a fresh profile when it does not exist yet) and writes
// the profile back to it after every level. The global --data-dir keeps the whole data folder.
// Returns 0 when every level was cleared, 1 when one was not (or the game could not run), 2 for
// bad arguments.
int RunCampaignCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Vexlore::Sim
