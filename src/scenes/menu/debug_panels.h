#pragma once

namespace overcoat {

class SceneObject;
class Wallet;
class WinCounter;

/// With `debug` on: the button "debug" over every screen, and its panels. It comes after the other
/// canvases under `root`, which it can hide.
void BuildDebugPanels(SceneObject& root, Wallet& wallet, WinCounter& winCounter);

}  // namespace overcoat
