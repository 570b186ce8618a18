#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/objects/singleton.h"
#include "platform/content/content_node.h"
#include "platform/ui/sprite.h"

namespace overcoat {

/// Loads assets on demand from the folders under `assets/bundles/` (docs/ui.md).
class AbManager final : public SingletonAutoMono<AbManager> {
public:
    /// A new copy of a model, at the top of the scene; a picture; or data.
    using Asset = std::variant<Ref<SceneObject>, ui::SpriteRef, ContentNode>;
    /// In the order of `Asset`'s alternatives.
    enum class Kind { Object, Sprite, Data };

    /// The asset of that name, and of that kind if one is given. Nothing when it cannot be found.
    std::optional<Asset> LoadRes(const std::string& abName, const std::string& resName,
                                 std::optional<Kind> kind = {});

    template <class T>
    std::optional<T> LoadRes(const std::string& abName, const std::string& resName) {
        return As<T>(LoadRes(abName, resName, KindOf<T>()));
    }

    /// Loads the bundle at once, and hands the asset over a frame later.
    void LoadResAsync(std::string abName, std::string resName,
                      std::function<void(std::optional<Asset>)> action,
                      std::optional<Kind> kind = {});

    template <class T>
    void LoadResAsync(std::string abName, std::string resName,
                      std::function<void(std::optional<T>)> action) {
        const auto pass = [action](const std::optional<Asset>& asset) { action(As<T>(asset)); };
        LoadResAsync(std::move(abName), std::move(resName), pass, KindOf<T>());
    }

    bool IsLoaded(const std::string& abName) const { return _abDic.contains(abName); }
    /// What was taken from a bundle stays alive.
    void Unload(const std::string& abName) { _abDic.erase(abName); }
    void ClearAb();

private:
    using Names = std::vector<std::string>;

    template <class T>
    static constexpr Kind KindOf() {
        if (std::is_same_v<T, ContentNode>) {
            return Kind::Data;
        }
        return std::is_same_v<T, ui::SpriteRef> ? Kind::Sprite : Kind::Object;
    }

    template <class T>
    static std::optional<T> As(const std::optional<Asset>& asset) {
        return asset ? std::optional(std::get<T>(*asset)) : std::nullopt;
    }

    /// Loads a bundle and its direct dependencies.
    void LoadMainAB(const std::string& abName);
    void LoadBundle(const std::string& abName);
    Routine LoadLater(std::string abName, std::string resName,
                      std::function<void(std::optional<Asset>)> action, std::optional<Kind> kind);

    std::map<std::string, Names> _abDic;  ///< The files of each loaded bundle.
    std::optional<std::map<std::string, Names>> _bundleManifest;
};

}  // namespace overcoat
