#pragma once

namespace overcoat {

class CamerasController;
class LevelController;
class SceneObject;
class WinController;
struct LootServices;
struct RewardTrack;

/// The result screen, hidden. Its buttons are "next" and "double".
WinController& BuildResultScreen(SceneObject& parent, LevelController& levelController,
                                 CamerasController& cameras, const LootServices& loot,
                                 const RewardTrack& track);

}  // namespace overcoat
