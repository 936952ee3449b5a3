// Everything a panel's layout is made of. For source files; a header needs only "foundation/kit/Panel.h".
#pragma once

#include "engine/anim/Tween.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/IconLabel.h"
#include "foundation/kit/Inputs.h"
#include "foundation/kit/KitButton.h"
#include "foundation/kit/Meters.h"
#include "foundation/kit/Panel.h"
#include "foundation/kit/Parts.h"
#include "foundation/kit/RewardViews.h"
#include "foundation/shell/AudioController.h"
