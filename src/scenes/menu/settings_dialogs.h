#pragma once

#include "scenes/ui/basics.h"

namespace overcoat {

class NameField;
class SettingsField;

/// The player's flag and name with the button "settings" in `profileArea`, and in `popups` the
/// settings and the list of countries, whose controls are "flag-" and a country's code.
SettingsField& BuildSettings(SceneObject& profileArea, SceneObject& popups);

/// Hidden until it is shown.
NameField& BuildNameEntry(SceneObject& parent);

}  // namespace overcoat
