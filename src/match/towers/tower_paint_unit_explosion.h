#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace overcoat {

/// Keeps hidden copies of a template under its object, to show them all at once.
class TowerPaintUnitExplosion : public Component {
public:
    TowerPaintUnitExplosion(ObjectTemplate unitTemplate, int unitsCount)
        : _unitTemplate(std::move(unitTemplate)), _unitsCount(unitsCount) {}

    void GenerateUnits() {
        Scene::Build([this] {
            for (int made = 0; made < _unitsCount; ++made) {
                _units.emplace_back(_unitTemplate(Object()))->SetActive(false);
            }
        });
    }

    void Explode() {
        for (const Ref<SceneObject>& unit : _units) {
            unit->SetActive(true);
        }
    }

private:
    ObjectTemplate _unitTemplate;
    int _unitsCount;
    std::vector<Ref<SceneObject>> _units;
};

}  // namespace overcoat
