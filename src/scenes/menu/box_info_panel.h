#pragma once

namespace overcoat {

class LootBoxInfoPanel;
class SceneObject;

/// The panel of a locked box, closed. Its controls are "start-timer", "open-now" (for an advert),
/// "open-box" (once the timer has ended) and "close".
LootBoxInfoPanel& BuildBoxInfoPanel(SceneObject& canvas);

}  // namespace overcoat
