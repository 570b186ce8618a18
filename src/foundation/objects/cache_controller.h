#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class CharacterHitCollider;
class PaintableObject;
class PaintablePlatform;
class SceneObject;
class Tower;
class Turret;

/// Turns the object of a touched collider into the game component on it, without a search.
/// A lookup gives null for any other object; adding an object twice throws.
class CacheController {
public:
    static void AddCharacterHitColider(const SceneObject& object,
                                       const Ref<CharacterHitCollider>& collider);
    static CharacterHitCollider* GetCharacterHitCollider(const SceneObject& object);

    static void AddPaintedObject(const SceneObject& object, const Ref<PaintableObject>& paintable);
    static PaintableObject* GetPaintedObject(const SceneObject& object);
    static void ClearPaintedObjects();

    static void AddPaintablePlatform(const SceneObject& object,
                                     const Ref<PaintablePlatform>& platform);
    static PaintablePlatform* GetPaintabelPlatform(const SceneObject& object);
    static void ClearPaintablePlatforms();

    static void AddTower(const SceneObject& object, const Ref<Tower>& tower);
    static Tower* GetTower(const SceneObject& object);
    static void ClearTowers();

    static void AddTurret(const SceneObject& object, const Ref<Turret>& turret);
    static Turret* GetTurret(const SceneObject& object);
    static void ClearTurrets();
};

}  // namespace overcoat
