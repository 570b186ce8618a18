#pragma once

#include "platform/scene/component.h"

namespace overcoat {

class CountryMenu;
class SettingsMenu;

/// Leads the player between the main menu, its settings and the list of countries.
class SettingsField : public Component {
public:
    struct Links {
        Ref<SettingsMenu> settingsMenu;
        Ref<CountryMenu> countryMenu;
        Ref<SceneObject> background;  ///< Dims the menu behind both pop-ups.
    };

    explicit SettingsField(Links links) : _links(std::move(links)) {}

    void Initialize();
    void OpenSettings();

    /// The adverts that go with the shop and gun buttons.
    static void ShopButton();
    static void WuQiButton();
    /// Hands over to the phone maker's game centre.
    static void GotoOppo();

private:
    Links _links;
};

}  // namespace overcoat
