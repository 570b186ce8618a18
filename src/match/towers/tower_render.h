#pragma once

#include "match/structures/structure_look.h"
#include "paint/team.h"

namespace overcoat {

/// The materials of a tower's body, flag and glass.
class TowerRender : public StructureLook {
public:
    struct Links {
        Ref<Renderer> towerRenderer;  ///< Its second material takes the owner's colour.
        Ref<Renderer> flagRenderer;
        Ref<Renderer> flagHandleRenderer;
        Ref<Renderer> glassRenderer;
    };

    explicit TowerRender(const Links& links);

    void SetColor(Team team);

private:
    Surface _trim;
    Surface _flag;
};

}  // namespace overcoat
