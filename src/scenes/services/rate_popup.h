#pragma once

namespace overcoat {

class RateAs;
class SceneObject;

/// Builds the rate-us popup, closed. Its controls are "star1" to "star5", "later" and "submit".
RateAs& BuildRatePopup(SceneObject& parent);

}  // namespace overcoat
