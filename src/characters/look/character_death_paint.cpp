/*
 * Paints the surfaces around a character when it dies: one circle at its position, then two sets
 * of random ones centred on the first one's edge. Each circle makes its own physics query and
 * paints for the character's current team. Init has to supply the character first.
 */
#include "characters/look/character_death_paint.h"

#include "characters/model/character.h"
#include "foundation/objects/cache_controller.h"
#include "paint/surfaces/paintable_object.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace overcoat {

namespace {

constexpr std::size_t kMaxSurfaces = 4;
constexpr float kSmallRadius = 1.0F;
constexpr float kMiddleRadius = 2.0F;
constexpr float kLargeRadius = 3.0F;

}  // namespace

void CharacterDeathPaint::Init(Character& character) {
    _character = character;
}

void CharacterDeathPaint::CharacterKilled() const {
    DrawCircle(_character->Position(), _settings.radius);
    DrawRing(_settings.middleCount, kMiddleRadius, kLargeRadius);
    DrawRing(_settings.smallCount, kSmallRadius, kMiddleRadius);
}

void CharacterDeathPaint::DrawRing(int count, float minRadius, float maxRadius) const {
    for (int drawn = 0; drawn < count; ++drawn) {
        // The direction is flat, and normalising it puts each centre exactly one `radius` away:
        // (0.3, 0, 0.4) becomes (0.6, 0, 0.8), which at a radius of 7 is an offset of 4.2 and 5.6.
        const Vec3 direction{Random::Range(-1.0F, 1.0F), 0.0F, Random::Range(-1.0F, 1.0F)};
        const Vec3 position = _character->Position() + direction.Normalized() * _settings.radius;
        DrawCircle(position, Random::Range(minRadius, maxRadius));
    }
}

void CharacterDeathPaint::DrawCircle(Vec3 position, float radius) const {
    for (const Collider* collider :
         Physics::OverlapSphere(position, radius, _settings.paintLayers, kMaxSurfaces)) {
        // Colliders that have no paintable object give null and are skipped.
        if (PaintableObject* surface = CacheController::GetPaintedObject(collider->Object())) {
            surface->DrawByDeath(_character->GetTeam(), position, radius);
        }
    }
}

}  // namespace overcoat
