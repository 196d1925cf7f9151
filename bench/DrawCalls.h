#pragma once

#include <functional>
#include <vector>

namespace bench {

/// Calls of SDL with their arguments. They can be made again for as long as their textures live.
using DrawCalls = std::vector<std::function<void()>>;

/// What `draw` asks of SDL. Nothing is drawn meanwhile.
DrawCalls recordDrawCalls(const std::function<void()>& draw);

}  // namespace bench
