#include "social/selfInformationPanel.h"

namespace jinhua {

selfInformationPanel::selfInformationPanel() = default;

}  // namespace jinhua
