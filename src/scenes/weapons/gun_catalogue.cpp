/*
 * Maps a weapon type to its asset names and turns its tuning into a loot card. One stem per type
 * names both the JSON under `tuning/weapons/` and the model under `guns/`, so the two must be
 * named alike. Which optional rating the tuning holds decides the class of the card.
 */
#include "scenes/weapons/gun_catalogue.h"

#include <array>

#include "platform/content/content.h"

namespace overcoat {

namespace {

std::string FileStem(WeaponType type) {
    // Indexed by the enum's value, so the order must match `WeaponType`; `at` throws for a value
    // past the end.
    static constexpr std::array<std::string_view, kWeaponTypeCount> kStems = {
        "pistol",     "machine_gun", "sniper_rifle",    "bazooka", "roller",
        "bloblobber", "grenade_gun", "automatic_rifle", "shotgun"};
    return std::string(kStems.at(static_cast<std::size_t>(type)));
}

}  // namespace

ContentNode GunTuning(WeaponType type) {
    return Content::Load("tuning/weapons/" + FileStem(type) + ".json");
}

std::string GunModel(WeaponType type) {
    return "guns/" + FileStem(type);
}

std::unique_ptr<GunSO> MakeGunCard(WeaponType type, ItemSO::Look look) {
    const ContentNode card = GunTuning(type)["card"];
    card.AllowOnly({"defaultDamage", "range", "speed", "reload", "accuracy"});
    const GunSO::Settings settings{.weaponType = type,
                                   .defaultDamage = card.Read<int>("defaultDamage"),
                                   .range = card.Read<Strength>("range"),
                                   .speed = card.Read<Speed>("speed")};
    card["defaultDamage"].Require(settings.defaultDamage > 0, "must be above 0");
    // Tested before `accuracy`, so a card with both ratings becomes a `ReloadGunSO` and its
    // accuracy is not read.
    if (card.Has("reload")) {
        return std::make_unique<ReloadGunSO>(std::move(look), settings, card.Read<Speed>("reload"));
    }
    if (card.Has("accuracy")) {
        return std::make_unique<AccuracyGunSO>(std::move(look), settings,
                                               card.Read<Strength>("accuracy"));
    }
    return std::make_unique<GunSO>(std::move(look), settings);
}

}  // namespace overcoat
