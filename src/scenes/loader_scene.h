#pragma once

namespace overcoat {

/// Builds the first scene: the loading screen, and the services that outlive it.
void BuildLoaderScene();

}  // namespace overcoat
