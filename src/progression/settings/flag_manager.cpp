/*
 * Answers requests for flag sprites from one table, held as a runtime service, whose constructor
 * reads the flag catalogue. The list keeps the catalogue's order, the map serves lookups by code,
 * and the default flag stands outside both.
 */
#include "progression/settings/flag_manager.h"

#include <map>

#include "platform/content/content.h"
#include "platform/core/runtime.h"
#include "platform/math/random.h"

namespace overcoat {
namespace {

struct FlagTable {
    std::vector<ui::SpriteRef> sprites;
    std::map<std::string, ui::SpriteRef, std::less<>> byCode;
    ui::SpriteRef defaultFlag;

    FlagTable() {
        const ContentNode catalogue = Content::Load("catalogues/flags.json");
        const auto folder = catalogue.Read<std::string>("folder");
        const auto size = catalogue.Read<Vec2>("size");
        defaultFlag = catalogue.Read<ui::SpriteRef>("defaultFlag");
        for (const ContentNode& country : catalogue["countries"].Items()) {
            const auto code = country.As<std::string>();
            // The path joins folder and code: folder "flags" and code "fr" give "flags/fr.png".
            sprites.push_back(ui::SpriteFromFile(code, folder + "/" + code + ".png", size));
            // emplace gives false for a code that is already in the map, which is how a duplicate
            // is caught.
            country.Require(byCode.emplace(code, sprites.back()).second, "is listed twice");
        }
    }
};

}  // namespace

ui::SpriteRef FlagManager::GetFlagSprite(std::string_view code) {
    const FlagTable& table = Runtime::Service<FlagTable>();
    const auto found = table.byCode.find(code);
    return found != table.byCode.end() ? found->second : table.defaultFlag;
}

ui::SpriteRef FlagManager::GetRandomFlag() {
    return Random::Pick(Flags());
}

const std::vector<ui::SpriteRef>& FlagManager::Flags() {
    return Runtime::Service<FlagTable>().sprites;
}

}  // namespace overcoat
