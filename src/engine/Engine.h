#pragma once

// What a screen is made of, in one include.

#include "engine/app/Director.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Build.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
