/*
 * Holds the run's settings in one runtime service that fills itself from `services.json` when
 * first asked for, and lets a second file change them in place. The checks report a bad value
 * through the content node.
 */
#include "platform/device/services_settings.h"

#include <fstream>
#include <sstream>

#include "platform/content/content.h"
#include "platform/core/runtime.h"

namespace overcoat {
namespace {

constexpr std::size_t kSaveKeyBytes = 8;
constexpr std::size_t kAesBytes = 16;

struct LoadedSettings {
    ServicesSettings settings = Content::Load("services.json").As<ServicesSettings>();
};

}  // namespace

void ServicesSettings::Check(const ContentNode& node) const {
    // `size` counts bytes: a two-byte UTF-8 letter leaves room for six ASCII ones.
    node.Require(saveKey.size() == kSaveKeyBytes, "must have a \"saveKey\" of 8 bytes");
    for (const std::string* text : {&appCodeKey, &appCodeIv}) {
        node.Require(text->empty() || text->size() == kAesBytes,
                     "must have \"appCodeKey\" and \"appCodeIv\" empty or of 16 bytes");
    }
    for (const std::string* host :
         {&timeHost, &storageHost, &idHost, &dateHost, &geoHost, &eventUrl, &siteHost}) {
        node.Require(host->empty() || host->starts_with("http://") || host->starts_with("https://"),
                     "must start each host with \"http://\" or \"https://\"");
    }
}

ServicesSettings& ServicesSettings::Current() {
    return Runtime::Service<LoadedSettings>().settings;
}

void ServicesSettings::Override(const std::string& path) {
    const std::ifstream file(path);
    if (!file) {
        throw ContentError(path + ": the file is missing or cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    // `Current` loads `services.json` first if nothing has yet, so the overrides land on top, and
    // references handed out earlier see them.
    ReadContent(ContentNode::Parse(text.str(), path), Current());
}

}  // namespace overcoat
