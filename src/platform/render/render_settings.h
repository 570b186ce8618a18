#pragma once

#include "platform/math/color.h"

namespace overcoat {

enum class QualityLevel {
    Low,     ///< Plain edges and coarser models.
    Medium,  ///< Edges smoothed on their way into the window.
};

/// What all cameras draw by. Change the fields of `Current()`; they hold from the next drawing on.
struct RenderSettings {
    QualityLevel quality = QualityLevel::Medium;
    /// What a surface in the shade is multiplied by.
    Color ambientLight = Color::Hex(0xA3ADD9);
    Color fogColor = Color::Hex(0x8FE3EA);
    /// Depths in front of the camera between which the fog thickens.
    float fogStart = 250.0F;
    float fogEnd = 600.0F;
    /// The depth up to which shadows are whole; they fade out by twice that.
    float shadowDistance = 150.0F;

    static RenderSettings& Current();
};

}  // namespace overcoat
