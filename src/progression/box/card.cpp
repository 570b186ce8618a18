/*
 * Runs one reward card from hovering to turned. Init must come first, as it sets the loot and
 * makes the card unturned again; StartHovering then lets it drift until the first tap flips it.
 * Events raised on the animator tell the renderer when to show the face and move the bar.
 */
#include "progression/box/card.h"

#include "foundation/sound/sound_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/math/random.h"
#include "progression/box/card_renderer.h"

namespace overcoat {

void Card::OnAttach() {
    _links.animation->OnEvent("CardSetInventory", [this] { _links.cardRenderer->SetLootInfo(); });
    _links.animation->OnEvent("MoveSlide", [this] { _links.cardRenderer->MoveSlide(); });
    _links.animation->OnEvent("CameraShake",
                              [this] { _links.cameraAnimation->Play("LittleShake"); });
}

void Card::Init(const DealtLoot& dealt) {
    _isClicked = false;
    _links.cardRenderer->Init(dealt);
}

void Card::StartHovering() {
    // A card already tapped on its way to its place stays still.
    _isFlying = !_isClicked;
    PickNextPoint();
}

void Card::PickNextPoint() {
    const Vec2 point = Random::InsideUnitCircle() * _settings.moveToDistance;
    _moveFrom = Object().LocalPosition();
    // The target is local, so the card strays around its parent's origin and never further than
    // moveToDistance from it.
    _moveTo = {point.x, point.y, 0.0F};
    _flyingTime = 0.0F;
}

void Card::OnFrame() {
    if (!_isFlying) {
        return;
    }
    // The time is a fraction of one glide: a flySpeed of 0.5 makes each glide last two seconds.
    _flyingTime += Time::Delta() * _settings.flySpeed;
    Object().SetLocalPosition(Lerp(_moveFrom, _moveTo, _flyingTime));
    if (_flyingTime >= 1.0F) {
        PickNextPoint();
    }
}

void Card::OnButtonClick() {
    // Taps are dropped while a clip plays, so a flip can't be cut short by another tap.
    if (_links.animation->IsPlaying()) {
        return;
    }
    if (_isClicked) {
        _links.animation->Play("CardClick");
        SoundController::Sounds()->PlayTabSound();
        return;
    }
    _isFlying = false;
    _isClicked = true;
    _links.animation->Play("CardFlip");
    // Must follow _isClicked = true, because CardShooter counts the turned cards in this event and
    // would otherwise miss the last one.
    onTurned();
    SoundController::Sounds()->PlayCardOpenSound();
}

void Card::Clear() {
    _isFlying = false;
    // Stopped before the pose is reset, so a clip cut off halfway can't leave the card tilted or
    // scaled.
    _links.animation->Stop();
    _links.visual->SetLocalRotation({});
    _links.visual->SetUniformScale(1.0F);
    _links.cardRenderer->Clear();
    Object().SetActive(false);
}

}  // namespace overcoat
