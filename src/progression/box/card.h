#pragma once

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"
#include "progression/box/box_contents.h"

namespace overcoat {

class Animator;
class CardRenderer;

/// A reward card, which hovers face down over its place until it is tapped.
class Card : public Component {
public:
    struct Settings {
        float flySpeed = 1.0F;        ///< Glides a second.
        float moveToDistance = 0.0F;  ///< How far it strays, in canvas units.
        CONTENT_FIELDS(flySpeed, moveToDistance)
    };

    struct Links {
        Ref<CardRenderer> cardRenderer;
        Ref<Animator> animation;        ///< Plays "CardFlip" and "CardClick".
        Ref<SceneObject> visual;        ///< What those clips move.
        Ref<Animator> cameraAnimation;  ///< Plays "LittleShake".
    };

    Card(const Settings& settings, Links links) : _settings(settings), _links(std::move(links)) {}

    bool IsClicked() const { return _isClicked; }

    void Init(const DealtLoot& dealt);
    void StartHovering();
    void OnButtonClick();
    /// Hides it, upright and blank.
    void Clear();

    Event<> onTurned;

private:
    void OnAttach() override;
    void OnFrame() override;
    void PickNextPoint();

    Settings _settings;
    Links _links;
    Vec3 _moveFrom;
    Vec3 _moveTo;
    float _flyingTime = 0.0F;
    bool _isFlying = false;
    bool _isClicked = false;
};

}  // namespace overcoat
