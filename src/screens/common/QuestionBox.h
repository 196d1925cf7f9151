#pragma once

#include "platform/desktop/DesktopHost.h"

namespace jinhua {

/// Asks one of the desktop host's questions, in a box above everything in the running scene. On a phone
/// these are the pages of the payment and sharing services.
void showQuestionBox(const Question& question, DesktopHost::Answer answer);

}  // namespace jinhua
