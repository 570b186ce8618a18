#pragma once

#include <string>

#include "platform/content/content_fields.h"

namespace overcoat {

/// The outside hosts and the switches of `assets/services.json`; docs/publisher.md explains them.
/// A host includes its scheme, and an empty one switches its service off.
struct ServicesSettings {
    std::string timeHost;
    std::string storageHost;
    std::string idHost;
    std::string dateHost;
    std::string geoHost;
    std::string eventUrl;
    std::string siteHost;
    std::string appCodeKey;
    std::string appCodeIv;
    std::string saveKey;
    bool debug = false;  ///< Switches the developer keys and panels on.
    OPTIONAL_CONTENT_FIELDS(timeHost, storageHost, idHost, dateHost, geoHost, eventUrl, siteHost,
                            appCodeKey, appCodeIv, saveKey, debug)

    void Check(const ContentNode& node) const;

    /// This run's settings, loaded at first use.
    static ServicesSettings& Current();
    /// Replaces the keys that the JSON file at `path` has. Throws `ContentError`.
    static void Override(const std::string& path);
};

}  // namespace overcoat
