#pragma once

namespace overcoat {

class Animator;
class BoxContainer;
class CardShooter;
class SceneObject;

/// The overlay on which a box's cards are dealt. Its controls are "card0" to "card2",
/// "next-card" (anywhere beside them) and "accept".
CardShooter& BuildRewardCards(SceneObject& parent, BoxContainer& container,
                              Animator& cameraAnimation);

}  // namespace overcoat
