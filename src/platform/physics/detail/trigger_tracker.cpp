/*
 * Finds the pairs of colliders in which a trigger meets something during the step, and tells
 * listeners which pairs are new and which have ended. Candidates are gathered by layer, pairs of
 * layers that meet and hold a trigger are searched, and the result is compared with the pairs kept
 * from the step before. Swept triggers are also tested along the way from their last centre, so
 * one that passes right through an obstacle within a step is still noticed.
 */
#include "platform/physics/detail/trigger_tracker.h"

#include "platform/physics/contact_listeners.h"
#include "platform/physics/detail/bullet_math.h"
#include "platform/physics/detail/narrow_phase.h"

namespace overcoat {

void TriggerTracker::Step(const ColliderSet& colliders) {
    GatherCandidates(colliders);
    std::vector<Overlap> overlaps;
    for (int a = 0; a < Layer::kCount; ++a) {
        // Starting at `a` takes each pair of layers once, including a layer with itself.
        for (int b = a; b < Layer::kCount && !_candidates[a].empty(); ++b) {
            const bool hasTriggers = ColliderSet::HasIndex(_layersWithTriggers, a) ||
                                     ColliderSet::HasIndex(_layersWithTriggers, b);
            if (hasTriggers && ColliderSet::HasIndex(colliders.Meeting(a), b)) {
                FindOverlaps(a, b, overlaps);
            }
        }
    }
    Report(std::move(overlaps));
}

void TriggerTracker::GatherCandidates(const ColliderSet& colliders) {
    // The old centres are moved out and only the swept triggers present now are written back, so
    // stale entries vanish. One without an old entry has no motion in this step.
    const auto lastCenters = std::exchange(_lastCenters, {});
    _layersWithTriggers = {};
    for (int layer = 0; layer < Layer::kCount; ++layer) {
        _candidates[layer].clear();
        for (Collider* collider : colliders.OnLayer(layer)) {
            const Volume& volume = collider->PlacedVolume();
            Vec3 motion;
            if (collider->Kind() == ColliderKind::SweptTrigger) {
                const Vec3 center = FromBullet(volume.Pose().getOrigin());
                const auto last = lastCenters.find(collider->Activation());
                motion = last != lastCenters.end() ? center - last->second : Vec3{};
                _lastCenters[collider->Activation()] = center;
            }
            if (collider->IsTrigger()) {
                _layersWithTriggers = _layersWithTriggers | LayerMask::Of(collider->GetLayer());
            }
            // The volume already stands at the end of its way, so its box is stretched backwards:
            // one from 4 to 5 on x that moved by 3 covers 1 to 5.
            _candidates[layer].push_back({Swept(volume.WorldBounds(), -motion), motion, collider});
        }
    }
}

void TriggerTracker::FindOverlaps(int layerA, int layerB, std::vector<Overlap>& found) const {
    const std::span<const Candidate> others = _candidates[layerB];
    std::size_t visited = 0;
    for (const Candidate& a : _candidates[layerA]) {
        ++visited;
        // Within one layer the search starts behind `a`, so no candidate meets itself and no pair
        // comes up twice.
        for (const Candidate& b : others.subspan(layerA == layerB ? visited : 0)) {
            if (!Intersect(a.region, b.region) || &a.collider->Object() == &b.collider->Object()) {
                continue;
            }
            // The collider of the higher kind leads. `MeetingMoment` finds nothing unless the
            // leader is a trigger, so this depends on the order of the values in `ColliderKind`.
            const bool aLeads = a.collider->Kind() >= b.collider->Kind();
            const Candidate& mover = aLeads ? a : b;
            const Candidate& other = aLeads ? b : a;
            if (const std::optional<float> moment = MeetingMoment(mover, other)) {
                found.push_back({{*mover.collider, *other.collider}, *moment});
            }
        }
    }
}

std::optional<float> TriggerTracker::MeetingMoment(const Candidate& mover, const Candidate& other) {
    if (!mover.collider->IsTrigger()) {
        return std::nullopt;
    }
    const Volume& volume = mover.collider->PlacedVolume();
    const Volume& obstacle = other.collider->PlacedVolume();
    if (const float length = mover.motion.Length(); length > kMinVectorLength) {
        // The cast starts at the last centre and ends at the present one. A contact after 2 of 8
        // units gives a moment of 0.25. Without a hit, the test at the final place below decides.
        const Cast cast{
            .direction = mover.motion / length, .length = length, .startOffset = -mover.motion};
        if (const std::optional<Touching> hit = CastVolume(volume, cast, obstacle)) {
            return hit->distance / length;
        }
    }
    return NearestContact(volume, obstacle, 0.0F) ? std::optional(1.0F) : std::nullopt;
}

void TriggerTracker::Report(std::vector<Overlap> overlaps) {
    // The new set is complete before any listener is called. Exits go out first, in key order,
    // then the enters.
    const auto before = std::exchange(_overlapping, {});
    for (const Overlap& overlap : overlaps) {
        _overlapping.emplace(overlap.pair.SortedKey(), overlap.pair);
    }
    for (const auto& [key, pair] : before) {
        if (!_overlapping.contains(key)) {
            pair.Notify<TriggerListener>(
                [](TriggerListener& listener, Collider& other) { listener.OnTriggerExit(other); });
        }
    }
    // Enters follow the moment of meeting, and equal moments the pair's key, so the order of the
    // layer search does not show.
    std::ranges::sort(overlaps, {}, [](const Overlap& overlap) {
        return std::pair(overlap.moment, overlap.pair.key);
    });
    for (const Overlap& overlap : overlaps) {
        if (!before.contains(overlap.pair.SortedKey())) {
            overlap.pair.Notify<TriggerListener>(
                [](TriggerListener& listener, Collider& other) { listener.OnTriggerEnter(other); });
        }
    }
}

}  // namespace overcoat
