#pragma once

#include "server/core/Random.h"
#include "server/table/Move.h"

namespace server {

/// A computer player's own game: a few blind rounds, then by the odds, with the odd bluff.
/// It sees no more than a person would, and returns one of the allowed moves.
Move chooseMove(const Situation& situation, Random& random);

}  // namespace server
