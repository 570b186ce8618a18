/*
 * Loads assets from bundles written to a temporary folder and checks dependencies, refusals,
 * unloading and the asynchronous path. The folder is declared before the runtime, so it is removed
 * only after the runtime is gone.
 */
#include "foundation/loader/ab_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "playtest/temporary_folder.h"

namespace overcoat {
namespace {

TEST(AbManager, LoadsABundleWithItsDirectDependenciesAndHandsOutCopies) {
    const TemporaryFolder assets;
    const auto write = [&](const char* name, const char* text) {
        const auto file = std::filesystem::path(assets.Path()) / "bundles" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    // Loading from props brings in shared, which it names itself, but not deep, which only shared
    // names.
    write("Android/AssetBundleManifest.json", R"({"props": ["shared"], "shared": ["deep"]})");
    write("props/crate.model.json", "{}");
    write("props/crate.json", "7");
    write("shared/a.json", "1");
    write("deep/b.json", "2");
    Runtime runtime({.assetsFolder = assets.Path()});
    AbManager& bundles = *AbManager::GetInstance();

    const auto first = bundles.LoadRes<Ref<SceneObject>>("props", "crate").value();
    EXPECT_NE(first.Get(), bundles.LoadRes<Ref<SceneObject>>("props", "crate").value().Get());
    EXPECT_TRUE(bundles.IsLoaded("shared"));
    EXPECT_FALSE(bundles.IsLoaded("deep"));
    // The requested type is part of the lookup: crate exists as a model and as data, but not as a
    // sprite.
    EXPECT_FALSE(bundles.LoadRes<ui::SpriteRef>("props", "crate"));
    // The file exists, yet a name that climbs out of its bundle is refused.
    EXPECT_FALSE(bundles.LoadRes("props", "../shared/a"));
    EXPECT_FALSE(bundles.LoadRes("missing", "crate"));

    bundles.ClearAb();
    EXPECT_FALSE(bundles.IsLoaded("props"));
    EXPECT_TRUE(first);

    int number = 0;
    bundles.LoadResAsync<ContentNode>(
        "props", "crate",
        [&](const std::optional<ContentNode>& data) { number = data.value().As<int>(); });
    // The callback must not run inside the call, but in a later frame.
    EXPECT_EQ(number, 0);
    runtime.RunFrame(0.1F);
    EXPECT_EQ(number, 7);
}

}  // namespace
}  // namespace overcoat
