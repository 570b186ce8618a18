#pragma once

#include <string>

#include "platform/device/java_bridge.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace overcoat {

/// Takes the place of the publisher's advert SDK where there is no Java side. A rewarded video is a
/// short card, the exit call asks the player, and no other advert has anything to show.
class StandInSdk : public Component, public JavaClass {
public:
    struct Links {
        Ref<SceneObject> videoCard;
        Ref<ui::Text> countdown;
        Ref<ui::Image> progress;
        Ref<SceneObject> exitDialog;
        Ref<SceneObject> toast;
        Ref<ui::Text> toastText;
    };

    /// The answers go to the scene object named `bridgeName`.
    StandInSdk(std::string bridgeName, Links links);

    void CallStatic(std::string_view method, const JavaArgument& argument) override;

private:
    void OnAttach() override;
    void Answer(std::string_view function) const;
    Routine PlayVideo();
    Routine ShowToast(std::string text);

    std::string _bridgeName;
    Links _links;
    TaskHandle _video;
    TaskHandle _toast;
};

}  // namespace overcoat
