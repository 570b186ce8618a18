#pragma once

#include <functional>
#include <vector>

#include "foundation/objects/singleton.h"
#include "paint/team.h"
#include "platform/content/content_fields.h"

namespace overcoat {

class PaintableObject;
class PaintablePlatform;
class PaintableRenderer;
class PaintManager;
class PlayerPoint;

/// Runs the paint of the arena being played: it colours the surfaces, reports each team's share of
/// the painted floor, and sweeps the paint of a team that is knocked out.
class PaintableController : public MonoSingleton<PaintableController> {
public:
    struct Settings {
        float calculateFrequency = 1.0F;  ///< Seconds between reports.
        float deathPaintSpeed = 100.0F;   ///< Units a second.
        float deathPaintDistance = 0.0F;  ///< The radius at which a sweep ends.

        OPTIONAL_CONTENT_FIELDS(calculateFrequency, deathPaintSpeed, deathPaintDistance)
    };

    /// Takes the living teams' shares, which add up to 1.
    using PaintReport = std::function<void(const PerTeam<float>&)>;

    PaintableController(const Settings& settings, Ref<PaintManager> paintManager)
        : _settings(settings), _paintManager(std::move(paintManager)) {}

    /// No report is sent while no living team holds any floor.
    void Init(PaintReport onPaintCalculated);

    /// The border colour of the surfaces that are added from now on.
    void SetPaintablesCustomColor(Color color) { _customPaintablesColor = color; }
    void AddPaintale(PaintableObject& paintable);
    /// Exactly the teams of these points are alive.
    void SetTeams(const std::vector<Ref<PlayerPoint>>& teamPoints);
    void EnablePainting();
    /// While on, every report hands the largest share to `Team1`.
    void EnableWinHack(bool enable) { _canPlayerLose = !enable; }

    /// Takes a team's floor from it at once, and greys its paint outwards from `position`.
    void PaintDeadTeam(Team team, Vec3 position);
    /// Ends the arena's paint and forgets its surfaces.
    void DisablePaintables();

private:
    /// A running death sweep.
    struct DeadTeamToPaint {
        Team colorSet;
        Vec3 position;
        float distance = 0.0F;
    };

    void OnFrame() override;
    void SetColorsToPaintable(PaintableRenderer& renderer) const;
    void CalculatePaint();
    void PaintDeath();
    void DeathPaintDone(Team colorSet);

    Settings _settings;
    Ref<PaintManager> _paintManager;
    PaintReport _onPaintCalculated;
    std::vector<Ref<PaintableObject>> _currentPaintables;
    std::vector<Ref<PaintablePlatform>> _currentPlatforms;
    std::vector<DeadTeamToPaint> _deadTeamsToPaint;
    PerTeam<bool> _aliveTeams{};
    Color _customPaintablesColor;
    float _calculateTime = 0.0F;  ///< Seconds to the next report.
    bool _enablePainting = false;
    bool _canPlayerLose = true;
};

}  // namespace overcoat
