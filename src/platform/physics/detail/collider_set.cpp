/*
 * Files the live colliders by layer and reads from the tuning data which layers meet. `Add` files
 * by the layer of the moment and raises a flag, upon which the next `ForEach` refiles before it
 * visits.
 */
#include "platform/physics/detail/collider_set.h"

#include "platform/content/content.h"

namespace overcoat {

ColliderSet::ColliderSet() {
    for (const auto& [name, others] : Content::Load("tuning/physics.json")["meets"].Members()) {
        const Layer layer = Layer::Named(name);
        for (const std::string& otherName : others.As<std::vector<std::string>>()) {
            const Layer other = Layer::Named(otherName);
            // Entered both ways, so naming a pair once is enough.
            _meeting[layer.Index()].bits |= LayerMask::Of(other).bits;
            _meeting[other.Index()].bits |= LayerMask::Of(layer).bits;
        }
    }
}

std::uint64_t ColliderSet::Add(Collider& collider) {
    _byLayer[collider.GetLayer().Index()].push_back(&collider);
    _hasNewcomers = true;
    // Counts from 1, as 0 marks a collider that is off.
    return ++_activations;
}

void ColliderSet::Remove(const Collider& collider) {
    // The object may have changed its layer since it was filed, so each list is searched.
    for (std::vector<Collider*>& colliders : _byLayer) {
        std::erase(colliders, &collider);
    }
}

void ColliderSet::Refile() {
    _hasNewcomers = false;
    for (int index = 0; index < Layer::kCount; ++index) {
        // Additions go to another layer's list, never to the one being erased from.
        std::erase_if(_byLayer[index], [&](Collider* collider) {
            const int wanted = collider->GetLayer().Index();
            if (wanted != index) {
                _byLayer[wanted].push_back(collider);
            }
            return wanted != index;
        });
    }
}

}  // namespace overcoat
