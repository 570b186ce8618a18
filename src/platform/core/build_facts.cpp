/*
 * Answers where the assets are and which version was built, from build-time macros, the
 * environment and the program's own place on disk.
 */
#include "platform/core/build_facts.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace overcoat {
namespace {

/// `OVERCOAT_INSTALLED_ASSETS` is the path from the installed program's folder to its assets.
std::string InstalledAssets() {
    std::error_code error;
    // Resolves links, so the assets are sought beside the real program and not beside a link to
    // it.
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    if (error) {
        return {};
    }
    const std::filesystem::path assets = program.parent_path() / OVERCOAT_INSTALLED_ASSETS;
    return std::filesystem::is_directory(assets, error) ? assets.lexically_normal().string() : "";
}

}  // namespace

std::string_view BuildFacts::Version() {
    return OVERCOAT_VERSION;
}

std::string_view BuildFacts::AssetsFolder() {
    if (const char* chosen = std::getenv("OVERCOAT_ASSETS")) {
        return chosen;
    }
    // Searched for once; being static, the string also outlives the call, as the returned view
    // needs.
    static const std::string installed = InstalledAssets();
    if (installed.empty()) {
        return OVERCOAT_ASSETS_FOLDER;
    }
    return installed;
}

}  // namespace overcoat
