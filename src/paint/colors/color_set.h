#pragma once

#include "platform/content/content_fields.h"
#include "platform/math/color.h"

namespace overcoat {

/// The colours of a body of wet paint.
struct GlowingColor {
    Color color;
    Color glowColor;
    float glowPower = 3.0F;  ///< The higher, the thinner the glowing rim.

    CONTENT_FIELDS(color, glowColor, glowPower)

    /// Sets the three properties of a material or a property block.
    template <class Properties>
    void ApplyTo(Properties& properties) const {
        properties.SetColor("_Color", color);
        properties.SetColor("_GlowColor", glowColor);
        properties.SetFloat("_GlowPower", glowPower);
    }
};

/// The colours of paint in a vessel: its body, its surface and the line between them.
struct LiquidColor {
    Color color;
    Color upColor;
    Color edgeColor;

    CONTENT_FIELDS(color, upColor, edgeColor)

    /// Sets the three properties of a material or a property block.
    template <class Properties>
    void ApplyTo(Properties& properties) const {
        properties.SetColor("_Color", color);
        properties.SetColor("_UpColor", upColor);
        properties.SetColor("_EdgrColor", edgeColor);
    }
};

/// The colours of the bar and the name over a character.
struct InfoColor {
    Color barColor;
    Color nameColor;

    CONTENT_FIELDS(barColor, nameColor)
};

/// The colours of a team's backdrop on the search screen.
struct PrepareColor {
    Color innerColor;
    Color outerColor;

    CONTENT_FIELDS(innerColor, outerColor)
};

/// Everything that a team wears in one match.
struct ColorSet {
    Color paint;
    Color character;
    Color tower;
    Color gun;
    Color progress;
    GlowingColor pour;
    GlowingColor splash;
    LiquidColor liquid;
    InfoColor info;
    PrepareColor prepare;

    CONTENT_FIELDS(paint, character, tower, gun, progress, pour, splash, liquid, info, prepare)
};

}  // namespace overcoat
