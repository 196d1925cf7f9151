#pragma once

namespace engine {

/// How the process keeps its heap, for the game and for whatever measures it. Called first thing in
/// `main`, before any other thread runs.
void setMemoryPolicy();

}  // namespace engine
