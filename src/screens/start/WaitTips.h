#pragma once

#include <string>

namespace jinhua {

/// A random piece of advice (wen xin ti shi) for the start-up screen, where each begins with "小提示：".
std::string randWenXinTip();
/// The same advice for the loading scene, where only one has that heading.
std::string randLoadingTip();

}  // namespace jinhua
