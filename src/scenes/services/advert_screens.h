#pragma once

#include <string>

namespace overcoat {

class AppLovinManager;

/// Builds the stand-in advert SDK with its video card, exit question and toast.
void BuildStandInSdk(const std::string& bridgeName);

/// Builds the facade's consent panel, switched off.
void BuildConsentPanel(AppLovinManager& facade);

}  // namespace overcoat
