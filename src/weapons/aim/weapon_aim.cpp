/*
 * Shows an aim by placing, recolouring and enabling scene objects that it is handed. ShowLine has
 * two routes, the plain line or the arc, and the choice is fixed by whether DrawArc was called
 * before it. Hide switches off whatever the show methods enabled.
 */
#include "weapons/aim/weapon_aim.h"

#include "platform/render/components/line_renderer.h"
#include "platform/render/components/mesh_renderer.h"
#include "weapons/decor/gun_motions.h"

namespace overcoat {

AimDisplay::AimDisplay(const Colors& lineColors, const Colors& markColors, Ref<LineRenderer> line,
                       Ref<MeshRenderer> mark, Ref<SceneObject> markNode)
    : _lineColors(lineColors),
      _markColors(markColors),
      _line(std::move(line)),
      _mark(std::move(mark)),
      _markNode(std::move(markNode)) {
    SetCanShoot(true);
    Hide();
}

void AimDisplay::DrawArc(BazookaTrajectory& arc, SceneObject& arcStart) {
    _arc = arc;
    _arcStart = arcStart;
}

void AimDisplay::SetCanShoot(bool canShoot) const {
    const auto pick = [canShoot](const Colors& colors) {
        return canShoot ? colors.shootColor : colors.rechargeColor;
    };
    _line->Properties().SetColor("_Color", pick(_lineColors));
    _mark->Properties().SetColor("_Color", pick(_markColors));
}

void AimDisplay::ShowLine(std::vector<Vec3> points) const {
    // With an arc, only the first point is used, to place the arc's start, so the list must not be
    // empty on this route.
    if (_arc) {
        _arcStart->SetPosition(points.front());
        _arc->Enable(true);
        _arc->UpdateLine();
    } else {
        _line->SetPositions(std::move(points));
    }
    _line->SetEnabled(true);
}

void AimDisplay::SetLineStartWidth(float width) const {
    _line->SetStartWidth(width);
}

void AimDisplay::ShowCircle(Vec3 center, float radius) const {
    // A radius of 4 gives 0.15 * 4 = 0.6 on X and Z, while the height stays at 1.
    const float scale = kCircleScale * radius;
    _markNode->SetPosition(center);
    _markNode->SetLocalScale({scale, 1.0F, scale});
    _mark->SetEnabled(true);
}

void AimDisplay::ShowFan(Vec3 position, Vec3 direction) const {
    _markNode->SetPosition(position);
    // The material is given the same position as the node, so the two have to change together.
    _mark->Properties().SetVector("_Centre", position);
    _mark->Properties().SetVector("_Direction", direction);
    _mark->SetEnabled(true);
}

void AimDisplay::Hide() const {
    if (_arc) {
        _arc->Enable(false);
    }
    _line->SetEnabled(false);
    _mark->SetEnabled(false);
}

}  // namespace overcoat
