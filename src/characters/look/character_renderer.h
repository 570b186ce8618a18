#pragma once

#include <vector>

#include "paint/team.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace overcoat {

class MeshRenderer;

/// Gives a character's model its team's colours, the highlight of the player's target and the
/// white of a hit.
class CharacterRenderer : public Component {
public:
    using Renderers = std::vector<Ref<MeshRenderer>>;

    struct Links {
        Ref<MeshRenderer> liquid;  ///< The paint in the head.
        Ref<MeshRenderer> glass;   ///< The dome around it.
        Renderers solids;          ///< The bag, the limbs and every skin.
    };

    explicit CharacterRenderer(Links links) : _links(std::move(links)) {}

    /// With `getOrigin` the team is taken as the index of a colour set.
    void UpdateTeamColor(Team team, bool getOrigin = false);
    void SetSelected();
    void SetUnSelected();
    /// 1 is white.
    void SetFlashAmount(float amount);

private:
    void SetHighlight(Color glow, float glowPower, float outlineWidth);
    void SetOnSolids(const char* property, float value);

    Links _links;
    float _flashAmount = 0.0F;
};

}  // namespace overcoat
