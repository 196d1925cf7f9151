#pragma once

// What the .cpp file of nearly every screen needs, in one include.

#include "engine/Engine.h"
#include "model/ControlCenter.h"
#include "model/GlobalClient.h"
#include "toolkit/BaseDraw.h"
#include "toolkit/BaseMusic.h"
#include "toolkit/BaseUtil.h"
#include "toolkit/BaseUtilNodes.h"
#include "toolkit/Notify.h"
#include "toolkit/SceneManage.h"
#include "toolkit/Toast.h"
