#pragma once

#include <vector>

#include "paint/team.h"
#include "platform/render/material/property_block.h"
#include "platform/scene/component.h"

namespace overcoat {

class Material;
class Renderer;

/// Gives a character's model its team's colours, the highlight of the player's target and the
/// white of a hit. Until it is given a team it wears the first colour set.
///
/// The team's colour is written on the bag's material alone; every other part of the model that
/// wears the team's colour is drawn with that same material.
class CharacterRenderer : public Component {
public:
    struct Links {
        Ref<Renderer> liquid;  ///< The paint in the head.
        Ref<Renderer> glass;   ///< The dome around it.
        Ref<Renderer> bag;     ///< Its first material is the character's own.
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

    Material& BagMaterial() const;
    void SetHighlight(Color glow, float glowPower, float outlineWidth);
    static void FlashSkin(Renderer& skin, float amount);
    /// On the bag's material and on every material of the skins.
    void SetOutlined(PropertyId id, float value) const;

    Links _links;
    bool _hasColors = false;
};

}  // namespace overcoat
