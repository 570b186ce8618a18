#pragma once

#include <string>
#include <vector>

#include "platform/content/content_fields.h"
#include "platform/scene/component.h"

namespace overcoat {

/// Compiles collections of shaders ahead of their first use, one collection a frame.
class ShadersLoader final : public Component {
public:
    struct Settings {
        /// Each is `shaders/collections/<name>.json`, an array of materials.
        std::vector<std::string> collectionsName;
        bool preWarm = false;
        CONTENT_FIELDS(collectionsName, preWarm)
    };

    explicit ShadersLoader(Settings settings);

    /// The callback, which may be null, runs when the last collection is warm; without `preWarm`,
    /// at once.
    void LoadShaders(Action onShadersLoaded);

private:
    Routine WarmCollections(Action onShadersLoaded);

    Settings _settings;
};

}  // namespace overcoat
