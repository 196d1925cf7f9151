#pragma once

namespace jinhua {

/// Hands the lower layers the functions through which they reach the screens.
void wireLayers();

}  // namespace jinhua
