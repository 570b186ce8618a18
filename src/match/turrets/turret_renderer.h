#pragma once

#include "match/structures/structure_look.h"
#include "paint/team.h"

namespace overcoat {

struct GlowingColor;
struct LiquidColor;

/// The materials of a turret.
class TurretRenderer : public StructureLook {
public:
    struct Links {
        Ref<Renderer> paintRenderer;
        Ref<Renderer> mainRenderer;   ///< With three materials: the owner's colour, plain, glass.
        Ref<Renderer> nijkaRenderer;  ///< The post.
    };

    explicit TurretRenderer(const Links& links);

    void SetNeutralColor();
    void SetColor(Team team);

private:
    void Tint(const GlowingColor& body, const LiquidColor& paint);

    Surface _body;
    Surface _paint;
};

}  // namespace overcoat
