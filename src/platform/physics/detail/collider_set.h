#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/collider.h"

namespace overcoat {

/// The live colliders by layer, and the table of which layers meet. An arena has few solid
/// colliders, so plain lists beat a tree that hundreds of bullets would keep entering and leaving.
class ColliderSet {
public:
    ColliderSet();

    /// Returns the collider's new activation number.
    std::uint64_t Add(Collider& collider);
    void Remove(const Collider& collider);
    /// Follows objects that changed their layer.
    void Refile();

    LayerMask Meeting(int layerIndex) const { return _meeting.at(layerIndex); }
    const std::vector<Collider*>& OnLayer(int layerIndex) const { return _byLayer.at(layerIndex); }

    /// `visit` must not switch colliders on or off.
    template <class Visit>
    void ForEach(LayerMask layers, Visit&& visit) {
        if (_hasNewcomers) {
            Refile();
        }
        for (int index = 0; index < Layer::kCount; ++index) {
            if (HasIndex(layers, index)) {
                for (Collider* collider : _byLayer[index]) {
                    visit(*collider);
                }
            }
        }
    }

    static bool HasIndex(LayerMask layers, int index) { return (layers.bits >> index & 1U) != 0; }

private:
    std::array<std::vector<Collider*>, Layer::kCount> _byLayer;
    std::array<LayerMask, Layer::kCount> _meeting;
    std::uint64_t _activations = 0;
    bool _hasNewcomers = false;  ///< An object often gets its layer just after its collider.
};

/// Names two colliders, each in one spell of being live.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

/// Two colliders in contact, remembered across hooks that may switch off or destroy either.
struct ColliderPair {
    ColliderPair(Collider& a, Collider& b)
        : first(a), second(b), key(a.Activation(), b.Activation()) {}

    bool IsCurrent() const {
        return first && second && key == PairKey(first->Activation(), second->Activation());
    }

    /// The same whichever of the two comes first.
    PairKey SortedKey() const { return std::minmax(key.first, key.second); }

    /// Calls `deliver(listener, other)` on both sides. The second side hears of the contact even
    /// when the first switches itself off in answer.
    template <class Listener, class Deliver>
    void Notify(Deliver&& deliver) const {
        if (!IsCurrent()) {
            return;
        }
        first->Object().Notify<Listener>([&](Listener& listener) { deliver(listener, *second); });
        if (second->Activation() == key.second) {
            second->Object().Notify<Listener>(
                [&](Listener& listener) { deliver(listener, *first); });
        }
    }

    Ref<Collider> first;
    Ref<Collider> second;
    PairKey key;
};

}  // namespace overcoat
