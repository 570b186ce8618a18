#pragma once

#include "paint/team.h"
#include "platform/render/components/renderer_group.h"
#include "platform/scene/component.h"

namespace overcoat {

class Renderer;

/// Gives a character's model its team's colours, the highlight of the player's target and the
/// white of a hit. Until it is given a team it wears the first colour set.
class CharacterRenderer : public Component {
public:
    struct Links {
        Ref<Renderer> liquid;  ///< The paint in the head.
        Ref<Renderer> glass;   ///< The dome around it.
        RendererGroup solids;  ///< The bag, the limbs and every skin.
    };

    explicit CharacterRenderer(Links links) : _links(std::move(links)) {}

    /// With `getOrigin` the team is taken as the index of a colour set.
    void UpdateTeamColor(Team team, bool getOrigin = false);
    void SetSelected();
    void SetUnSelected();
    /// 1 is white.
    void SetFlashAmount(float amount);

private:
    void OnFirstFrame() override;

    void SetHighlight(Color glow, float glowPower, float outlineWidth);

    Links _links;
    bool _hasColors = false;
};

}  // namespace overcoat
