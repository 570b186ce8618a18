/*
 * Turns an `ArenaPlan` into merged meshes in world space. `ArenaMeshes::Build` runs one
 * `MeshBuilder` over islands, decks, ramps and blocks, and it adds to the `ArenaMeshes` that is
 * returned. Tops are filled outlines, while rims, sides, borders and hull are cross-sections swept
 * along outlines. What can take paint goes into a `SurfaceMesh` as a patch, with the plane that
 * its paint is measured on; hull and barrier are plain meshes.
 */
#include "scenes/arena/mesh/arena_meshes.h"

#include <algorithm>

#include "platform/render/mesh/shapes.h"
#include "scenes/arena/mesh/sweep.h"

namespace overcoat {

namespace {

constexpr float kBevel = 0.35F;
// The middle of a quarter circle lies 1 - cos 45°, about 0.3 of the radius, in from the tangent at
// either end.
constexpr float kBevelMiddle = kBevel * 0.3F;  ///< How far the middle of a bevel's arc is cut back.
constexpr float kBorderHeight = 1.5F;
constexpr float kBorderWidth = 1.7F;
constexpr float kBarrierHeight = 16.0F;
constexpr float kMarkLift = 0.004F;  ///< Of each mark over the one before.
constexpr float kSunk = 0.2F;        ///< How far things reach into what they stand on.
/// How far a ramp's ends reach into the floor and the deck, which hides their bevels.
constexpr float kRampOverlap = 1.0F;
constexpr Slope kGround{ArenaPlan::kGroundHeight, {}};

Slope LevelAt(float height) {
    return {ArenaPlan::kGroundHeight + height, {}};
}

/// Keeps a colour from being tinted by the border colour.
Color Untinted(Color color) {
    return color.WithAlpha(0.0F);
}

/// Builds the meshes of one plan.
class MeshBuilder {
public:
    MeshBuilder(const ArenaPlan& plan, ArenaMeshes& meshes) : _plan(plan), _meshes(meshes) {}

    void AddIsland(const Outline& island) {
        std::vector<Outline> holes;
        for (const Outline& pond : _plan.ponds) {
            if (island.Contains(pond.Points().front().place)) {
                AddShore(pond.Inverted());
                // An inverted pond's normals point at the water, so growing it makes the hole
                // smaller, and the ground reaches `kSunk` under the pond's border.
                holes.push_back(pond.Inverted().Grown(kSunk));
            }
        }
        AddShore(island);
        // Marks and ground share one patch, and so the same texels: paint on the ground also
        // covers the mark above it.
        MeshData ground = Marks(island, 0.0F);
        ground.Append(Face(Fill(island.Grown(kSunk), holes), kGround, Untinted(_plan.floorColor)));
        _meshes.floors[0.0F].AddPatch(std::move(ground), kGround.AsPlane());
    }

    void AddDeck(const ArenaPlan::Shape& deck) {
        const Slope top = LevelAt(deck.height);
        MeshData lid = Marks(deck.outline, deck.height);
        lid.Append(Lid(deck.outline, top, deck.color, FloorTone(deck.color)));
        // Decks of equal height share a surface. The reader demands heights of at least 1, so none
        // falls on the ground's key of 0.
        _meshes.floors[deck.height].AddPatch(std::move(lid), top.AsPlane());
        AddSides(deck.outline, top, deck.height, deck.color);
    }

    void AddBlock(const ArenaPlan::Shape& block) {
        constexpr float kTopPaleness = 0.3F;
        const Slope top = LevelAt(block.height);
        const Color topColor = Lerp(block.color, Color::White(), kTopPaleness);
        _meshes.cover.AddPatch(Lid(block.outline, top, block.color, topColor), top.AsPlane());
        AddSides(block.outline, top, block.height, block.color);
    }

    void AddRamp(const ArenaPlan::Ramp& ramp) {
        const float footHeight = _plan.FloorHeight(ramp.foot);
        const float topHeight = _plan.FloorHeight(ramp.top);
        const Vec2 along = (ramp.top - ramp.foot).Normalized();
        // Height gained per unit of x and z. A foot at (0, 0) and a top at (10, 0), 5 higher, give
        // (0.5, 0). Foot and top must not coincide, as their distance is the divisor.
        const Vec2 rise = along * ((topHeight - footHeight) / Distance(ramp.foot, ramp.top));
        // `Slope` wants its height at the map's origin, so the climb from there to the foot is
        // taken off.
        const Slope slope{LevelAt(footHeight).height - Dot(rise, ramp.foot), rise};

        const Vec2 side = Vec2{along.y, -along.x} * (ramp.width / 2.0F);
        // Starting early puts the ramp's lower edge under the floor: with a rise of 0.5 it begins
        // 0.5 below.
        const Vec2 start = ramp.foot - along * kRampOverlap;
        const Outline outline({start - side, start + side, ramp.top + side, ramp.top - side},
                              kBevel + kBevelMiddle);
        // `FloorHeight` returns a deck's height unchanged, so a top on a deck finds that deck's
        // own key.
        _meshes.floors[topHeight].AddPatch(Lid(outline, slope, ramp.color, FloorTone(ramp.color)),
                                           slope.AsPlane());
        AddSides(outline, slope, topHeight - footHeight, ramp.color);
    }

private:
    /// Floors stay pale, whatever the colour of their sides.
    Color FloorTone(Color color) const {
        constexpr float kTint = 0.34F;
        return Lerp(_plan.floorColor, color, kTint);
    }

    /// The top of a solid with its bevelled rim.
    static MeshData Lid(const Outline& outline, const Slope& top, Color rimColor, Color color) {
        // Begins where `AddSides` ends, `kBevel` below the top, and ends where the inset face
        // begins. The normals turn from outwards to up, so the rim is shaded as round.
        const Profile rim{{0, -kBevel, 0}, {-kBevelMiddle, -kBevelMiddle, 45}, {-kBevel, 0, 90}};
        MeshData lid = Sweep(outline, rim, top, Untinted(rimColor));
        lid.Append(Face(Fill(outline.Grown(-kBevel)), top, Untinted(color)));
        return lid;
    }

    void AddSides(const Outline& outline, const Slope& top, float depth, Color color) {
        const Profile side{{0, -depth - kSunk, 0}, {0, -kBevel, 0}};
        for (const Stretch& stretch : StretchesOf(outline)) {
            MeshData band = Sweep(stretch, side, top, Untinted(color));
            for (Vertex& vertex : band.vertices) {
                // Keeps the low end of a ramp from reaching far below the ground. With the foot on
                // the ground and 5 to climb, the lower edge would lie 5.2 down there; it is raised
                // to 1 down. The move is upright, so the band stays in its side plane.
                vertex.position.y = std::max(vertex.position.y, kGround.height - 1.0F);
            }
            _meshes.cover.AddPatch(std::move(band), stretch.SidePlane());
        }
    }

    /// The marks that lie on one floor, the topmost first, so that it hides the others early.
    MeshData Marks(const Outline& floor, float height) const {
        constexpr float kFirstLift = 0.02F;
        MeshData marks;
        float lift = kFirstLift;
        for (const ArenaPlan::Shape& mark : _plan.marks) {
            const Vec2 place = mark.outline.Points().front().place;
            // Where decks overlap, the mark goes to the highest one. The exact comparison works
            // because `FloorHeight` returns a stored height unchanged.
            if (!floor.Contains(place) || _plan.FloorHeight(place) != height) {
                continue;
            }
            const Slope level = LevelAt(height + lift);
            const Color color = Untinted(mark.color);
            // With a line width the mark is a flat band just inside the outline; otherwise the
            // whole outline is filled.
            MeshData mesh =
                mark.lineWidth > 0.0F
                    ? Sweep(mark.outline, {{0, 0, 90}, {-mark.lineWidth, 0, 90}}, level, color)
                    : Face(Fill(mark.outline), level, color);
            // Puts the new mark before the earlier ones: marks A, B and C at lifts 0.02, 0.024 and
            // 0.028 end up as C, B, A.
            mesh.Append(marks);
            marks = std::move(mesh);
            lift += kMarkLift;
        }
        return marks;
    }

    /// `shore` has its normals towards the water.
    void AddShore(const Outline& shore) {
        const std::vector<Stretch> stretches = StretchesOf(shore);
        // The outline is closed, so the stretch before the first is the last one.
        bool wasOpen = IsOpen(stretches.back());
        for (const Stretch& stretch : stretches) {
            const bool isOpen = IsOpen(stretch);
            if (!isOpen) {
                AddBorder(stretch);
            }
            // A post stands where a border starts or stops, so a single gap in a shore gets two.
            if (isOpen != wasOpen) {
                AddGatePost(stretch.from);
            }
            wasOpen = isOpen;
            AddHull(stretch);
        }
    }

    bool IsOpen(const Stretch& stretch) const {
        // A stretch is open or closed as a whole, by its middle; the edge of a gap does not cut
        // it.
        const Vec2 middle = (stretch.from.place + stretch.to.place) / 2.0F;
        return std::ranges::any_of(_plan.gaps,
                                   [&](const Outline& gap) { return gap.Contains(middle); });
    }

    /// Closes the end of a border at a gap.
    void AddGatePost(const Outline::Point& end) {
        constexpr float kRadius = kBorderWidth / 2.0F + kSunk;
        constexpr float kHeight = kBorderHeight + 2.0F * kBevel;
        const Vec3 foot = kGround.PointAt(end.place + end.normal * (kBorderWidth / 2.0F));
        // The post is set `kBevel` deep, which buries its lower bevel, and rises to 2.2, which is
        // 0.7 above the border.
        _meshes.hull.Append(
            shapes::Cylinder(kRadius, kRadius, kHeight + kBevel, kBevel)
                .SetColor(_plan.hullColor)
                .Transform(Mat4::Compose(foot + Vec3::Up() * ((kHeight - kBevel) / 2.0F))));
    }

    void AddBorder(const Stretch& stretch) {
        constexpr float kShoulder = kBorderHeight - kBevel;
        const Profile inside{{0, -kSunk, 180}, {0, kShoulder, 180}};
        // Also covers the side towards the water, which takes its paint from the top's plane.
        const Profile top{{0, kShoulder, 180},
                          {kBevelMiddle, kBorderHeight - kBevelMiddle, 135},
                          {kBevel, kBorderHeight, 90},
                          {kBorderWidth - kBevel, kBorderHeight, 90},
                          {kBorderWidth - kBevelMiddle, kBorderHeight - kBevelMiddle, 45},
                          {kBorderWidth, kShoulder, 0},
                          {kBorderWidth, -kSunk, 0}};
        const Profile barrier{{0, 0, 180}, {0, kBarrierHeight, 180}};
        const Color tinted = Color::White();
        _meshes.borders.AddPatch(Sweep(stretch, inside, kGround, tinted), stretch.SidePlane());
        _meshes.borders.AddPatch(Sweep(stretch, top, kGround, tinted),
                                 stretch.TopPlane(kGround.height + kBorderHeight));
        _meshes.barrier.Append(Sweep(stretch, barrier, kGround, tinted));
    }

    /// A white fender under the border, and the island's side down into the sea.
    void AddHull(const Stretch& stretch) {
        constexpr float kReach = ArenaMeshes::kHullReach;
        // Ends `kSunk` below the sea: 4.48 - 1 + 0.2 = 3.68 under the ground.
        constexpr float kDepth = ArenaPlan::kGroundHeight - ArenaPlan::kSeaHeight + kSunk;
        const Profile fender{{0, -0.05F, 90},
                             {kReach - kBevel, -0.05F, 90},
                             {kReach, -0.5F, 0},
                             {kReach - kBevel, -1.0F, -50}};
        const Profile side{{kReach - kBevel, -1.0F, 0}, {kReach - kBevel, -kDepth, 0}};
        _meshes.hull.Append(Sweep(stretch, fender, kGround, Color::White()));
        _meshes.hull.Append(Sweep(stretch, side, kGround, _plan.hullColor));
    }

    const ArenaPlan& _plan;
    ArenaMeshes& _meshes;
};

}  // namespace

ArenaMeshes ArenaMeshes::Build(const ArenaPlan& plan) {
    ArenaMeshes meshes;
    MeshBuilder builder(plan, meshes);
    for (const Outline& island : plan.islands) {
        builder.AddIsland(island);
    }
    for (const ArenaPlan::Shape& deck : plan.decks) {
        builder.AddDeck(deck);
    }
    for (const ArenaPlan::Ramp& ramp : plan.ramps) {
        builder.AddRamp(ramp);
    }
    for (const ArenaPlan::Shape& block : plan.blocks) {
        builder.AddBlock(block);
    }
    return meshes;
}

}  // namespace overcoat
