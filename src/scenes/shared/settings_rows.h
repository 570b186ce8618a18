#pragma once

#include "scenes/ui/basics.h"

namespace overcoat {

class LongSlider;
class SmallSlider;

// The rows that both settings panels have: about 60 high and at least 400 wide.

/// The slider "volume", and the icon "mute" that switches it.
LongSlider& BuildVolumeRow(kit::Parent parent, const ui::Placement& place);
/// The switch "vibration".
SmallSlider& BuildVibrationRow(kit::Parent parent, const ui::Placement& place);

}  // namespace overcoat
