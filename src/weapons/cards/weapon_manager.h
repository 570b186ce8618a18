#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "weapons/weapon_type.h"

namespace overcoat {

class CharacterWeapon;
class GunSO;
class LootContainer;

/// Decides which gun each character takes into a match, and remembers the player's choice.
class WeaponManager {
public:
    /// What the debug panel can force on the bots, for this run only.
    struct BotOverride {
        WeaponType debugBotWeapon = WeaponType::Pistol;
        bool useBotDebugWeapon = false;   ///< Every bot gets `debugBotWeapon`.
        bool useRandomBotWeapon = false;  ///< Bots draw from all eight guns.
    };

    /// Takes up the stored choice; without one that has a card, the pistol. `characterWeapon`
    /// shows the choice in the menu, and may be empty where there is no menu.
    static void Init(std::vector<Ref<GunSO>> guns, Ref<CharacterWeapon> characterWeapon);

    /// Shows and stores the choice. Throws for a weapon that has no card.
    static void SetPlayerWeapon(WeaponType weapon);
    static void ResetSave();

    static WeaponType PlayerWeapon();
    /// Counts from 0.
    static int PlayerWeaponLevel();
    static GunSO& PlayerWeaponStruct();
    /// Null when the loot table has no such card.
    static GunSO* FindGunSOByWeaponType(WeaponType weapon);
    /// The same, but throws.
    static GunSO& CardOf(WeaponType weapon);

    /// Draws from a choice that widens with `levelCount`, the number of matches started.
    static WeaponType GetBotWeapon(int levelCount);
    /// The guns in the order in which bots come to use them; throws outside 0 to 7.
    static WeaponType GetWeaponOfIndex(int index);
    static BotOverride& Debug();
};

/// Hands the loot table's guns to `WeaponManager` when the scene is created.
class WeaponManagerView : public Component {
public:
    struct Links {
        Ref<CharacterWeapon> characterWeapon;
        Ref<LootContainer> lootContainer;
    };

    explicit WeaponManagerView(Links links) : _links(std::move(links)) {}

private:
    void OnCreate() override;

    Links _links;
};

}  // namespace overcoat
