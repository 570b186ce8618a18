#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "paint/team.h"
#include "platform/math/color.h"
#include "platform/navigation/navigation.h"
#include "platform/scene/component.h"

namespace overcoat {

class BasePoint;
class LevelPresentPoint;
class MeshRenderer;
class MovePoint;
class PaintableObject;
class PlayerPoint;
class Texture;
class TowerTeleportPoint;
class TurretPoint;

/// An arena, on the top object of its tree. Its numbers are known from the start; its objects and
/// everything found among them exist from the first `Init`.
class Level : public Component {
public:
    struct Settings {
        int teamCount = 0;
        int charactersPerTeam = 0;
        int levelDuration = 0;  ///< Seconds.
        std::vector<Color> borderColors;
    };

    /// What building the arena yields beside its objects.
    struct Scenery {
        NavMeshData navMesh;
        std::vector<Ref<LevelPresentPoint>> presentPoints;
        Ref<MeshRenderer> glassRenderer;
        std::shared_ptr<Texture> shadowTexture;
        Vec4 shadowTiling;
    };

    /// Builds a part of the arena's objects below `root`, and fills in what that part yields.
    using BuildStep = std::function<void(SceneObject& root, Scenery& scenery)>;
    /// The parts in the order that they are built; later parts may find what earlier ones built.
    using Builder = std::vector<BuildStep>;
    using TeleportPointMap = std::map<Team, std::vector<Ref<TowerTeleportPoint>>>;

    Level(Settings settings, Builder builder)
        : _settings(std::move(settings)), _builder(std::move(builder)) {}

    /// Builds the next part of the arena, which stays switched off, so that a first `Init` has
    /// less to do. Whether any part was left to build.
    bool BuildNextStep();
    bool IsBuilt() const { return _builtSteps == _builder.size(); }
    /// The first call builds what is left of the arena and finds its points and surfaces. It also
    /// switches the arena on, because the floors probe their own colliders.
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    /// Switches the arena on, registers its surfaces for hits and creates their textures, one
    /// surface a frame. This and the next first finish what the other has left to do.
    void ActivateLevel(Action onActivated);
    /// Empties the registries of surfaces and destroys the textures, one surface a frame.
    void DeactivateLevel(Action onDeactivated);

    int TeamCount() const { return _settings.teamCount; }
    int CharactersCount() const { return _settings.charactersPerTeam; }
    int LevelDuration() const { return _settings.levelDuration; }
    /// A new random pick at every call.
    Color BorderColor() const;

    const NavMeshData& GetNavMeshData() const { return _scenery.navMesh; }
    const std::vector<Ref<LevelPresentPoint>>& PresentPoints() const {
        return _scenery.presentPoints;
    }
    const Ref<MeshRenderer>& GlassRenderer() const { return _scenery.glassRenderer; }
    const std::shared_ptr<Texture>& ShadowTexture() const { return _scenery.shadowTexture; }
    Vec4 ShadowTiling() const { return _scenery.shadowTiling; }

    const std::vector<Ref<PaintableObject>>& PaintableObjects() const { return _paintableObjects; }
    const std::vector<Ref<PlayerPoint>>& SpawnPoints() const { return _spawnPoints; }
    const std::vector<Ref<TurretPoint>>& TurretPoints() const { return _turretPoints; }
    const std::vector<Ref<BasePoint>>& TowerPoints() const { return _towerPoints; }
    const std::vector<Ref<MovePoint>>& MovePoints() const { return _movePoints; }
    const TeleportPointMap& TeleportPoints() const { return _teleportPoints; }

private:
    using SurfaceStep = void (PaintableObject::*)();

    void SortTeleportPoints();
    void StartTextureRoutine(SurfaceStep step, Action onDone);
    void FinishTextureRoutine();
    Routine RunTextureSteps();
    void RunNextTextureStep();

    Settings _settings;
    Builder _builder;
    std::size_t _builtSteps = 0;
    Scenery _scenery;
    std::vector<Ref<PaintableObject>> _paintableObjects;
    std::vector<Ref<PlayerPoint>> _spawnPoints;
    std::vector<Ref<TurretPoint>> _turretPoints;
    std::vector<Ref<BasePoint>> _towerPoints;
    std::vector<Ref<MovePoint>> _movePoints;
    TeleportPointMap _teleportPoints;
    bool _isInitialized = false;
    std::deque<Action> _textureSteps;  ///< What is left of the running routine; its callback last.
    TaskHandle _textureRoutine;
};

}  // namespace overcoat
