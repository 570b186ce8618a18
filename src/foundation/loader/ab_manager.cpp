/*
 * Treats a folder as a bundle: loading it only records its file names, and an asset is read from
 * its file when asked for. `LoadRes` first goes through `LoadMainAB`, which reads the manifest
 * once and loads the listed dependencies ahead of the bundle itself. The asynchronous form does
 * that loading, waits a frame and then calls `LoadRes`.
 */
#include "foundation/loader/ab_manager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/content/content.h"
#include "platform/render/model/model.h"

namespace overcoat {
namespace {

constexpr const char* kBundlesFolder = "bundles/";
constexpr const char* kManifest = "bundles/Android/AssetBundleManifest.json";

Ref<SceneObject> Instantiate(const ContentNode& model, const std::string& name) {
    SceneObject& copy = Scene::Create(name);
    Model::Read(model).Instantiate(copy);
    return copy;
}

}  // namespace

std::optional<AbManager::Asset> AbManager::LoadRes(const std::string& abName,
                                                   const std::string& resName,
                                                   std::optional<Kind> kind) {
    LoadMainAB(abName);
    if (!IsLoaded(abName)) {
        return std::nullopt;
    }
    const std::string path = kBundlesFolder + abName + "/" + resName;
    // Without a requested kind each test passes on to the file list, so the order below decides:
    // `box` is tried as `box.model.json`, then `box.svg`, then `box.json`.
    const auto holds = [&](Kind wanted, const char* extension) {
        return kind.value_or(wanted) == wanted &&
               std::ranges::count(_abDic.at(abName), path + extension) > 0;
    };
    if (holds(Kind::Object, ".model.json")) {
        return Instantiate(Content::Load(path + ".model.json"), resName);
    }
    if (holds(Kind::Sprite, ".svg")) {
        return ui::LoadSprite(path);
    }
    if (holds(Kind::Data, ".json")) {
        return Content::Load(path + ".json");
    }
    return std::nullopt;
}

void AbManager::LoadResAsync(std::string abName, std::string resName,
                             std::function<void(std::optional<Asset>)> action,
                             std::optional<Kind> kind) {
    StartRoutine(LoadLater(std::move(abName), std::move(resName), std::move(action), kind));
}

void AbManager::ClearAb() {
    _abDic.clear();
    _bundleManifest.reset();
}

void AbManager::LoadMainAB(const std::string& abName) {
    if (!_bundleManifest) {
        // Created even when there is no manifest file, so the file is looked for only once until
        // `ClearAb`.
        _bundleManifest.emplace();
        if (Content::Exists(kManifest)) {
            ReadContent(Content::Load(kManifest), *_bundleManifest);
        }
    }
    if (const auto listed = _bundleManifest->find(abName); listed != _bundleManifest->end()) {
        for (const std::string& dependency : listed->second) {
            LoadBundle(dependency);
        }
    }
    LoadBundle(abName);
}

void AbManager::LoadBundle(const std::string& abName) {
    const std::string folder = kBundlesFolder + abName;
    // A missing folder leaves the bundle unloaded, which `LoadRes` answers with nothing.
    if (!IsLoaded(abName) && std::filesystem::is_directory(Content::FullPath(folder))) {
        _abDic.emplace(abName, Content::List(folder));
    }
}

// The arguments are taken by value because the routine still needs them after its caller has
// returned.
Routine AbManager::LoadLater(std::string abName, std::string resName,
                             std::function<void(std::optional<Asset>)> action,
                             std::optional<Kind> kind) {
    LoadMainAB(abName);
    co_await Wait::Frame();
    // `LoadRes` loads the bundle again if it was unloaded during the wait.
    action(LoadRes(abName, resName, kind));
}

}  // namespace overcoat
