#pragma once

#include <map>
#include <string>
#include <vector>

#include "progression/settings/scaling_popup.h"
#include "progression/ui_parts.h"

namespace overcoat {

/// One flag of the country list.
struct FlagSlot {
    std::string countryCode;
    Ref<ui::Button> button;
};

/// The pop-up that lists the countries as flags. The choice is stored when it closes.
class CountryMenu final : public ScalingPopup {
public:
    struct Links {
        std::vector<FlagSlot> slots;
        Ref<ui::RectTransform> check;  ///< Keeps its place within whichever slot it marks.
        Ref<ui::Button> exitButton;
    };

    CountryMenu(const Settings& settings, Links links)
        : ScalingPopup(settings), _links(std::move(links)) {}

    /// Throws when a country has two slots.
    void Initialize();
    ui::Button& ExitButton() const { return *_links.exitButton; }

    /// With the player's country marked, at the top of the list.
    void OpenMenu();
    void CloseMenu();

private:
    /// Returns the country's slot; null, with no mark shown, when it has none.
    SceneObject* Select(const std::string& countryCode);

    Links _links;
    std::map<std::string, Ref<SceneObject>> _slotsDictionary;
    std::string _currentCountry;
};

}  // namespace overcoat
