#pragma once

#include <string>

#include "paint/team.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace overcoat {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The name, flag and health that float over a character, tilted to face the level camera.
class InfoBar : public Component {
public:
    /// The scale of the canvas that its parts are drawn on.
    static constexpr float kWorldUnitsPerUnit = 0.05F;

    struct Links {
        Ref<ui::Image> bar;
        Ref<ui::Image> flag;
        Ref<ui::Text> playerName;
        Ref<ui::Text> healthText;
        Ref<SceneObject> nameAndFlag;
        Ref<SceneObject> mvp;  ///< The crown.
        Ref<SceneObject> rechargeField;
        Ref<ui::Image> recharge;
    };

    explicit InfoBar(const Links& links) : _links(links) {}

    /// Also hides the crown.
    void SetTeam(Team team);
    void SetName(const std::string& name);
    void SetFlag(const ui::SpriteRef& flag);
    void SetHeathAmount(int amount);
    void SetFillAmount(float amount);

    void EnableMVP();
    void DisableMVP();

    void ShowRechargeField();
    void SetRechargeAmount(float amount);
    void HideRechargeField();

private:
    void OnAfterFrame() override;
    void CenterNameAndFlag();

    Links _links;
};

}  // namespace overcoat
