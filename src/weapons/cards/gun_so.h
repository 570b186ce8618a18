#pragma once

#include <string>

#include "platform/content/content_fields.h"
#include "weapons/cards/item_so.h"
#include "weapons/weapon_type.h"

namespace overcoat {

/// Ratings that a gun's card shows.
enum class Strength { Low, Medium, Hight };
enum class Speed { Slow, Medium, Fast };

std::string_view NameOf(Strength strength);
std::string_view NameOf(Speed speed);
void ReadContent(const ContentNode& node, Strength& strength);
void ReadContent(const ContentNode& node, Speed& speed);

/// A gun's card in the loot table.
class GunSO : public ItemSO {
public:
    struct Settings {
        WeaponType weaponType = WeaponType::Pistol;
        int defaultDamage = 0;  ///< At the first level.
        Strength range = Strength::Low;
        Speed speed = Speed::Slow;
    };

    GunSO(Look look, const Settings& settings) : ItemSO(std::move(look)), _settings(settings) {}

    WeaponType GetWeaponType() const { return _settings.weaponType; }
    int DefaultDamage() const { return _settings.defaultDamage; }
    Strength Range() const { return _settings.range; }
    Speed GetSpeed() const { return _settings.speed; }

    void Upgrade() override;
    /// The name of the card's third rating; empty when it has none.
    virtual std::string AdditionalParametrString() const { return {}; }

private:
    Settings _settings;
};

/// A card that also rates how fast its gun reloads.
class ReloadGunSO final : public GunSO {
public:
    ReloadGunSO(Look look, const Settings& settings, Speed reload)
        : GunSO(std::move(look), settings), _reload(reload) {}

    Speed Reload() const { return _reload; }
    std::string AdditionalParametrString() const override { return std::string(NameOf(_reload)); }

private:
    Speed _reload;
};

/// A card that also rates its gun's accuracy.
class AccuracyGunSO final : public GunSO {
public:
    AccuracyGunSO(Look look, const Settings& settings, Strength accuracy)
        : GunSO(std::move(look), settings), _accuracy(accuracy) {}

    Strength Accuracy() const { return _accuracy; }
    std::string AdditionalParametrString() const override { return std::string(NameOf(_accuracy)); }

private:
    Strength _accuracy;
};

}  // namespace overcoat
