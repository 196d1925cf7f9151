#pragma once

// Everything a sheet draws with; see art/README.md.

#include "kit/Props.h"
#include "kit/Sheet.h"
#include "kit/Text.h"
#include "kit/Widgets.h"
