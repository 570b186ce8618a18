#pragma once

#include <vector>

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
        RendererGroup solids;  ///< The bag and the limbs.
        /// One for each skin, shown or not. Only its first two materials flash.
        std::vector<Ref<Renderer>> skins;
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
    static void FlashSkin(Renderer& skin, float amount);
    /// On the bag, the limbs and every skin.
    void SetSolidsFloat(PropertyId id, float value) const;
    void SetSolidsColor(PropertyId id, Color color) const;

    Links _links;
    bool _hasColors = false;
};

}  // namespace overcoat
