/*
 * Declares the component that stamps a character's death on nearby paintable surfaces, once Init
 * has linked it to that character.
 */
#pragma once

#include "paint/team.h"
#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

class Character;

/// Splatters a dying character's paint: one pool, and smaller splats around its edge.
class CharacterDeathPaint : public Component {
public:
    struct Settings {
        LayerMask paintLayers;
        // Both the size of the central pool and the distance from its centre to those of the
        // smaller splats.
        float radius = 7.0F;
        // These splats get a random radius from 2 to 3, the small ones from 1 to 2.
        int middleCount = 5;
        int smallCount = 5;
        CONTENT_FIELDS(paintLayers, radius, middleCount, smallCount)
    };

    explicit CharacterDeathPaint(const Settings& settings) : _settings(settings) {}

    void Init(Character& character);
    void CharacterKilled() const;

private:
    void DrawRing(int count, float minRadius, float maxRadius) const;
    void DrawCircle(Vec3 position, float radius) const;

    Settings _settings;
    Ref<Character> _character;
};

}  // namespace overcoat
