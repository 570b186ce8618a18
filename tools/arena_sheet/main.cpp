/*
 * Renders one arena off screen and saves pictures of it as PNG files. The command line gives the
 * arena, the folder and, if wanted, the place of a player; a Sheet then builds the arena and takes
 * the pictures one after another with the same camera and runtime. Their order matters: the plan
 * and the intro come before the teams start to paint, and the burst and the sweep build on the
 * paint already there.
 */
#include <fmt/core.h>

#include <string>

#include "characters/bot/move_point.h"
#include "match/arena/base_point.h"
#include "match/arena/level_present_point.h"
#include "match/arena/tower_teleport_point.h"
#include "match/arena/turret_point.h"
#include "match/cameras/camera_follow.h"
#include "paint/paintable_controller.h"
#include "paint/splashes/splash_cotroller.h"
#include "platform/render/components/camera.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/graphics.h"
#include "platform/render/material/material.h"
#include "platform/render/mesh/mesh.h"
#include "platform/render/mesh/shapes.h"
#include "playtest/bare_arena.h"
#include "scenes/arena/plan/arena_plan.h"

namespace overcoat {
namespace {

constexpr std::string_view kUsage = R"(Usage: arena_sheet INDEX FOLDER [X Z]
Draws the arena with that index into the folder:
  plan.png    from above; pins mark spawns (green), towers (red), turrets (black),
              teleports (blue) and roams (yellow)
  intro.png   from the last point of the intro
  paint.png   painted by four teams, as seen by a player at X Z (default: at the first tower)
  burst.png   the same with two explosions
  sweep.png   the same half way through a death sweep
)";
constexpr float kFrame = 1.0F / 60.0F;

/// Takes the pictures of one arena.
class Sheet {
public:
    Sheet(int index, std::string folder) : _folder(std::move(folder)) {
        Graphics::Open({.offscreen = true, .width = 1300, .height = 730, .title = {}});
        // Built here and not in the initializer list, so that graphics are open first; the
        // optional makes that delay possible.
        _arena.emplace(index);
        // Runs one frame for each paintable object before the first picture: 40 objects give 40
        // frames.
        RunFrames(static_cast<int>(_arena->level->PaintableObjects().size()));
    }

    void DrawPlan() {
        // All pins hang under one parent, so that switching it off at the end keeps them out of
        // the later pictures.
        SceneObject& pins = Scene::Create("Pins");
        AddPins<PlayerPoint>(pins, 2.0F, Color::Hex(0x20C040));
        AddPins<BasePoint>(pins, 3.5F, Color::Hex(0xE03030));
        AddPins<TurretPoint>(pins, 1.6F, Color::Hex(0x202020));
        AddPins<TowerTeleportPoint>(pins, 1.0F, Color::Hex(0x3060F0));
        AddPins<MovePoint>(pins, 1.0F, Color::Hex(0xF0C000));
        Carrier().SetPosition(Vec3::Up() * 215.0F);
        // The pitch of 90 degrees makes the camera look straight down from its height.
        Carrier().SetEulerAngles({90.0F, -90.0F, 0.0F});
        Save("plan");
        pins.SetActive(false);
    }

    void DrawIntro() {
        // An arena without such points gets no intro picture, which does not count as a failure.
        if (const auto& points = _arena->level->PresentPoints(); !points.empty()) {
            Carrier().SetPosition(points.back()->Position());
            Carrier().SetRotation(points.back()->Rotation());
            Save("intro");
        }
    }

    void DrawPaint(Vec3 player) {
        _arena->WatchFrom(player);
        // Seventy frames are about 1.2 s of painting; the wanderers are moved before each frame,
        // so that it shows their new places.
        for (int frame = 0; frame < 70; ++frame) {
            _arena->Wander(8, player, 38.0F);
            RunFrames(1);
        }
        Save("paint");

        SplashCotroller& splashes = *_arena->paint.splashCotroller;
        splashes.RequestBazookaProjectileExplosion(player + Vec3::Forward() * 14.0F, Team::Team1);
        RunFrames(8);
        // Comes 8 frames after the first explosion, so the picture shows two ages at once: the
        // first is 15 frames old, this one and the floor splash 7.
        splashes.RequestGrenadeGunBulletExplosion(player - Vec3::Forward() * 14.0F, Team::Team2);
        splashes.GetFloorSplashPool(Team::Team3).RequestSplash(player + Vec3::Right() * 8.0F);
        RunFrames(7);
        Save("burst");

        RunFrames(40);
        _arena->paint.paintableController->PaintDeadTeam(Team::Team1, player);
        // Eighteen frames are 0.3 s into the sweep; more or fewer would catch it at another stage.
        RunFrames(18);
        Save("sweep");
    }

    Vec3 FirstTower() const { return _arena->level->TowerPoints().at(0)->Position(); }

private:
    template <class Point>
    static void AddPins(SceneObject& parent, float radius, Color color) {
        // The colour is in the mesh, so one ball serves all pins of a kind and every kind can
        // share the same material.
        const MeshPtr ball = Mesh::Create(shapes::Sphere(radius).SetColor(color));
        for (const Point* point : Scene::FindAll<Point>()) {
            parent.AddChild("Pin", point->Position())
                .template Add<MeshRenderer>(ball, Material::Shared("scenery"));
        }
    }

    SceneObject& Carrier() const { return _arena->cameras.follow->Object(); }

    // Steps by a fixed time and not by the clock, so a slow machine plays the same moments as a
    // fast one.
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            _runtime.RunFrame(kFrame);
        }
    }

    void Save(const std::string& name) const {
        Graphics::ReadFrame().SavePng(_folder + "/" + name + ".png");
    }

    std::string _folder;
    // Must stay above the arena: members are destroyed in reverse order, so the arena goes while
    // the runtime still lives.
    Runtime _runtime;
    std::optional<playtest::BareArena> _arena;
};

}  // namespace
}  // namespace overcoat

int main(int argc, char** argv) {
    using namespace overcoat;
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Three words would be an X without a Z. Wrong usage returns 2, to tell it from a failed run,
    // which returns 1.
    if (words.size() != 2 && words.size() != 4) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    try {
        Sheet sheet(std::stoi(words[0]), words[1]);
        sheet.DrawPlan();
        sheet.DrawIntro();
        // The first tower is looked up only when no place is given, so X and Z also serve an arena
        // whose first tower is not wanted.
        sheet.DrawPaint(words.size() == 2 ? sheet.FirstTower()
                                          : Vec3{std::stof(words[2]), ArenaPlan::kGroundHeight,
                                                 std::stof(words[3])});
        // Faults logged on the way make the run fail even when the pictures were saved.
        return Log::FaultCount() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
