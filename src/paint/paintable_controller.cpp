/*
 * Keeps the lists of the arena's surfaces and floors, and drives reports and death sweeps from
 * `OnFrame` while painting is enabled. `Init` comes before surfaces are added, since it sets up
 * the paint manager that they are passed on to. A team's floor is counted in the cells of each
 * platform's zones, while what the player sees comes from the renderers' colours and ranges, so a
 * knocked-out team has to be removed from both.
 */
#include "paint/paintable_controller.h"

#include <algorithm>
#include <numeric>

#include "characters/roster/spawn_point.h"
#include "paint/masks/paint_manager.h"
#include "paint/masks/paintable_renderer.h"
#include "paint/surfaces/paintable_platform.h"
#include "paint/surfaces/platform_zones.h"
#include "platform/core/time.h"

namespace overcoat {

namespace {

/// Exchanges the largest share, the last of equals, with the first team's.
void SortPaintHack(PerTeam<float>& shares) {
    // Searching backwards makes `max_element` return the last of equals. Shares of 0.2, 0.5, 0.1
    // and 0.2 become 0.5, 0.2, 0.1 and 0.2, so the sum stays the same.
    std::swap(shares.front(), *std::max_element(shares.rbegin(), shares.rend()));
}

}  // namespace

void PaintableController::Init(PaintReport onPaintCalculated) {
    _onPaintCalculated = std::move(onPaintCalculated);
    _paintManager->Init();
}

void PaintableController::AddPaintale(PaintableObject& paintable) {
    if (std::find(_currentPaintables.begin(), _currentPaintables.end(), &paintable) !=
        _currentPaintables.end()) {
        // A second entry would have the floor's cells counted twice.
        return;
    }
    _currentPaintables.emplace_back(paintable);
    // Floors are in both lists: only they have zones to count, while sweep ranges and final
    // colours go to every surface.
    if (auto* platform = dynamic_cast<PaintablePlatform*>(&paintable)) {
        _currentPlatforms.emplace_back(platform);
    }
    SetColorsToPaintable(paintable.GetPaintableRenderer());
    _paintManager->AddPaintable(paintable.GetPaintableRenderer());
}

void PaintableController::SetTeams(const std::vector<Ref<PlayerPoint>>& teamPoints) {
    _aliveTeams = {};
    for (const Ref<PlayerPoint>& point : teamPoints) {
        _aliveTeams.at(IndexOf(point->GetTeam())) = true;
    }
}

void PaintableController::EnablePainting() {
    _paintManager->EnablePainting();
    _enablePainting = true;
    // The first report comes after a full interval, not in the first frame.
    _calculateTime = _settings.calculateFrequency;
}

void PaintableController::PaintDeadTeam(Team team, Vec3 position) {
    // From here on `CalculatePaint` leaves the team out, so the others' shares grow at the next
    // report, before the sweep has ended.
    _aliveTeams.at(IndexOf(team)) = false;
    for (const Ref<PaintablePlatform>& platform : _currentPlatforms) {
        platform->GetPlatformZones().RemoveTeamPaint(team);
        platform->GetPaintableRenderer().EnableDeathPaint();
    }
    // The sweep is kept by colour set, since that is what the renderers' ranges and colours are
    // indexed by, and it need not equal the team.
    _deadTeamsToPaint.push_back({ColorContainer::Instance()->GetRandomizedTeam(team), position});
}

void PaintableController::DisablePaintables() {
    _aliveTeams = {};
    _enablePainting = false;
    for (const Ref<PaintablePlatform>& platform : _currentPlatforms) {
        platform->GetPlatformZones().Clear();
        // Setting the colours anew also undoes the death colour that a finished sweep left on a
        // set, and clears the ranges. It has to happen before the lists are emptied below.
        SetColorsToPaintable(platform->GetPaintableRenderer());
        platform->GetPaintableRenderer().DisableDeathPaint();
    }
    _currentPaintables.clear();
    _currentPlatforms.clear();
    _deadTeamsToPaint.clear();
    _paintManager->DisablePainting();
}

void PaintableController::OnFrame() {
    if (!_enablePainting) {
        return;
    }
    PaintDeath();
    _calculateTime -= Time::Delta();
    if (_calculateTime <= 0.0F) {
        _calculateTime = _settings.calculateFrequency;
        CalculatePaint();
    }
}

void PaintableController::SetColorsToPaintable(PaintableRenderer& renderer) const {
    const ColorContainer& colors = *ColorContainer::Instance();
    renderer.SetTeamColors(colors.GetPaintColor(), colors.GetDeathPaintColor());
    renderer.SetCustomColor(_customPaintablesColor);
}

void PaintableController::CalculatePaint() {
    PerTeam<float> shares{};
    for (const Ref<PaintablePlatform>& platform : _currentPlatforms) {
        const PerTeam<int> cells = platform->GetPlatformZones().CalculatePaint();
        for (std::size_t team = 0; team < kTeamCount; ++team) {
            // A team that is out counts as 0, and so does not weigh on the sum. With 30 and 10
            // cells for living teams and 60 for a dead one, the sum is 40 and the shares are 0.75,
            // 0.25 and 0.
            shares[team] += _aliveTeams[team] ? static_cast<float>(cells[team]) : 0.0F;
        }
    }
    const float sum = std::accumulate(shares.begin(), shares.end(), 0.0F);
    // Also keeps the division below from dividing by zero.
    if (sum == 0.0F) {
        return;
    }
    for (float& share : shares) {
        share /= sum;
    }
    if (!_canPlayerLose) {
        SortPaintHack(shares);
    }
    // An empty function would throw here, so `Init` needs a real one before painting is enabled.
    _onPaintCalculated(shares);
}

void PaintableController::PaintDeath() {
    const auto isDone = [this](const DeadTeamToPaint& sweep) {
        return sweep.distance >= _settings.deathPaintDistance;
    };
    for (DeadTeamToPaint& sweep : _deadTeamsToPaint) {
        // At a speed of 100 and 60 frames a second the radius grows by about 1.67 units a frame.
        // With a final distance of 0 the sweep is done in its first frame.
        sweep.distance = MoveTowards(sweep.distance, _settings.deathPaintDistance,
                                     Time::Delta() * _settings.deathPaintSpeed);
        const Vec4 range{sweep.position.x, sweep.position.y, sweep.position.z, sweep.distance};
        for (const Ref<PaintableObject>& paintable : _currentPaintables) {
            paintable->GetPaintableRenderer().SetDeadRange(range, sweep.colorSet);
        }
        if (isDone(sweep)) {
            DeathPaintDone(sweep.colorSet);
        }
    }
    // Finished sweeps are removed only now, as erasing inside the loop would invalidate its
    // iterators.
    std::erase_if(_deadTeamsToPaint, isDone);
}

void PaintableController::DeathPaintDone(Team colorSet) {
    const Color deathColor = ColorContainer::Instance()->GetDeathPaintColor();
    for (const Ref<PaintableObject>& paintable : _currentPaintables) {
        paintable->GetPaintableRenderer().DisableDeathPaint();
        // The whole set takes on the death colour, so its paint stays grey once the sweep no
        // longer draws it so.
        paintable->GetPaintableRenderer().SetTeamColor(colorSet, deathColor);
    }
}

}  // namespace overcoat
