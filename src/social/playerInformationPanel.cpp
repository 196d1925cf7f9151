#include "social/playerInformationPanel.h"

namespace jinhua {

playerInformationPanel::playerInformationPanel(int64_t, bool, bool) {}

}  // namespace jinhua
