#pragma once

#include "platform/core/ref.h"

namespace overcoat {

class LootInfoPanelView;
class SceneObject;
class Wallet;

struct GunInfoPanel {
    Ref<LootInfoPanelView> view;
    Ref<SceneObject> upgradeSocket;  ///< Holds the control "upgrade".
    Ref<SceneObject> closeSocket;    ///< Holds the control "close".
};

/// The panel with a gun's stats and its upgrade, closed.
GunInfoPanel BuildGunInfoPanel(SceneObject& canvas, Wallet& wallet);

}  // namespace overcoat
