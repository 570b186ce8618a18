/*
 * Keeps the cards, the player's current card and the bots' overrides in one shared `Armoury`,
 * which the static methods reach through `State`. `Init` must run before the player's weapon is
 * read or set, because it supplies the cards that a choice is looked up in. A player's choice then
 * goes through `SetPlayerWeapon`, which updates the card, the menu character and the store
 * together. Bots have no stored choice: `GetBotWeapon` works theirs out at each call.
 */
#include "weapons/cards/weapon_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/core/runtime.h"
#include "platform/math/random.h"
#include "platform/storage/key_value_store.h"
#include "progression/loot/character_weapon.h"
#include "progression/loot/loot_container.h"
#include "weapons/cards/gun_so.h"

namespace overcoat {

namespace {

constexpr std::string_view kChoiceKey = "WeaponInHand";

struct BotGun {
    WeaponType type;
    int fromMatch;  ///< The count of matches at which bots start to carry it.
};

// Must stay sorted by `fromMatch`: `GetBotWeapon` counts the guns that are open and takes that
// count as the length of a run from the front.
constexpr std::array<BotGun, 8> kBotGuns = {{{WeaponType::Pistol, 0},
                                             {WeaponType::Bazooka, 4},
                                             {WeaponType::MachineGun, 7},
                                             {WeaponType::SniperRifle, 10},
                                             {WeaponType::Bloblobber, 13},
                                             {WeaponType::AutomaticRifle, 16},
                                             {WeaponType::GrenadeGun, 20},
                                             {WeaponType::ShotGun, 23}}};

struct Armoury {
    std::vector<Ref<GunSO>> guns;
    Ref<CharacterWeapon> characterWeapon;
    Ref<GunSO> currentGun;
    WeaponManager::BotOverride botOverride;
};

Armoury& State() {
    return Runtime::Service<Armoury>();
}

}  // namespace

void WeaponManager::Init(std::vector<Ref<GunSO>> guns, Ref<CharacterWeapon> characterWeapon) {
    // The cards go in first, since both the check of the stored choice and `SetPlayerWeapon`
    // search them.
    State().guns = std::move(guns);
    State().characterWeapon = std::move(characterWeapon);
    const auto stored = static_cast<WeaponType>(KeyValueStore::GetInt(kChoiceKey));
    // The stored number may match no card, and `SetPlayerWeapon` would throw for it. The pistol
    // needs a card in any case.
    SetPlayerWeapon(FindGunSOByWeaponType(stored) != nullptr ? stored : WeaponType::Pistol);
}

void WeaponManager::SetPlayerWeapon(WeaponType weapon) {
    // Comes first because it throws for a weapon without a card, and then neither the menu nor the
    // store has been touched.
    State().currentGun = CardOf(weapon);
    if (State().characterWeapon) {
        State().characterWeapon->SetPlayerWeapon(weapon);
    }
    KeyValueStore::SetInt(kChoiceKey, static_cast<int>(weapon));
}

void WeaponManager::ResetSave() {
    SetPlayerWeapon(WeaponType::Pistol);
}

WeaponType WeaponManager::PlayerWeapon() {
    return PlayerWeaponStruct().GetWeaponType();
}

int WeaponManager::PlayerWeaponLevel() {
    return PlayerWeaponStruct().GetLevel();
}

GunSO& WeaponManager::PlayerWeaponStruct() {
    // Dereferences the current card unchecked, so a choice must have been made by then.
    return *State().currentGun;
}

GunSO* WeaponManager::FindGunSOByWeaponType(WeaponType weapon) {
    for (const Ref<GunSO>& gun : State().guns) {
        if (gun->GetWeaponType() == weapon) {
            return gun.Get();
        }
    }
    return nullptr;
}

GunSO& WeaponManager::CardOf(WeaponType weapon) {
    GunSO* card = FindGunSOByWeaponType(weapon);
    if (card == nullptr) {
        throw std::invalid_argument(fmt::format("Invalid weapon type: {}", NameOf(weapon)));
    }
    return *card;
}

WeaponType WeaponManager::GetBotWeapon(int levelCount) {
    // The single forced gun wins over the random draw if both flags are set.
    if (Debug().useBotDebugWeapon) {
        return Debug().debugBotWeapon;
    }
    // At `levelCount` 8 the thresholds 0, 4 and 7 are met, so `choices` is 3 and the draw gives
    // index 0, 1 or 2: pistol, bazooka or machine gun. At 3 only the pistol is open, and no draw
    // is made. The random override counts all eight.
    const auto choices = static_cast<int>(std::ranges::count_if(kBotGuns, [&](const BotGun& gun) {
        return Debug().useRandomBotWeapon || levelCount >= gun.fromMatch;
    }));
    return choices > 1 ? GetWeaponOfIndex(Random::Range(0, choices)) : WeaponType::Pistol;
}

WeaponType WeaponManager::GetWeaponOfIndex(int index) {
    if (index < 0 || index >= std::ssize(kBotGuns)) {
        throw std::out_of_range(fmt::format("No weapon of index: {}", index));
    }
    return kBotGuns[static_cast<std::size_t>(index)].type;
}

WeaponManager::BotOverride& WeaponManager::Debug() {
    return State().botOverride;
}

void WeaponManagerView::OnCreate() {
    WeaponManager::Init(_links.lootContainer->GetGunSOArray(), _links.characterWeapon);
}

}  // namespace overcoat
