#pragma once

// Everything that a screen is built from.
//
// A function takes the parent, the new object's name and its place, and answers with what a builder needs to bind.
// The object is a direct child of the parent; its header lists the children that it comes with, which may be renamed.

#include "scenes/kit/buttons.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/elements.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/meters.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/screen.h"
#include "scenes/kit/sprites.h"
#include "scenes/kit/texts.h"
#include "scenes/kit/theme.h"
