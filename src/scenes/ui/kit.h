#pragma once

// The builders that give every screen the same look; docs/ui.md shows them at work.
#include "scenes/ui/basics.h"
#include "scenes/ui/buttons.h"
#include "scenes/ui/inputs.h"
#include "scenes/ui/panels.h"
