#pragma once

#include "platform/scene/component.h"

namespace overcoat {

/// Poses a tower's flag so that it flies towards the right of the screen.
class FlagFitter : public Component {
public:
    struct Links {
        Ref<SceneObject> handleTransform;  ///< The pole.
        Ref<SceneObject> flagTransform;    ///< The cloth, a child of the pole.
    };

    explicit FlagFitter(Links links) : _links(std::move(links)) {}

    /// For a tower turned by 0, 90 or 180 degrees; any other angle leaves the flag as it is.
    void FitFlag(int yRotation);

private:
    Links _links;
};

}  // namespace overcoat
