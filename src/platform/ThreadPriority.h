// Helper threads doing work nobody waits for run at the lowest priority, so the game's own threads
// and the graphics driver's get the processors first.
#pragma once

namespace qb {

/// Puts the calling thread at the lowest priority the system offers (on Linux it then runs only in
/// time no other thread wants); elsewhere it stays as it is.
void LowerThisThreadsPriority();

}  // namespace qb
