/*
 * Pairs each cue with a set of clips and a volume, and hands them to the playing helpers of
 * `SoundController`. Menu cues and the player's own sounds go to `PlaySound`, and sounds with a
 * place in the world to `PlaySoundAtPosition`. Single shots pass through `PlayGunSound`, which
 * varies the pitch, or through `PlayShooterSound`, which chooses the route by `isPlayer`. Shooting
 * loops go through `StartPlayerLoop` and `StartBotLoop`, which keep what is needed to stop them.
 */
#include "foundation/sound/cue_volumes.h"
#include "foundation/sound/sound_controller.h"
#include "weapons/weapon_type.h"

// What each cue plays, and how loudly.

namespace overcoat {

void SoundController::PlayTabSound() {
    PlaySound(_settings.clips.tab, cue_volume::kMenu);
}

void SoundController::PlaySlotSound() {
    PlaySound(_settings.clips.slot, cue_volume::kMenu);
}

void SoundController::PlayPurchaseSound() {
    PlaySound(_settings.clips.purchase, cue_volume::kMenu);
}

void SoundController::PlayButtonSound() {
    PlaySound(_settings.clips.button, cue_volume::kMenu);
}

// Plays the `cardOpening` set, at menu volume; the `lootbox` set is used by `PlayLootboxSample`.
void SoundController::PlayLootBoxStart() {
    PlaySound(_settings.clips.cardOpening, cue_volume::kMenu);
}

void SoundController::PlayLootboxSample() {
    PlaySound(_settings.clips.lootbox, cue_volume::kMenu);
}

void SoundController::PlayCardOpenSound() {
    PlaySound(_settings.clips.cardOpening, cue_volume::kReward);
}

void SoundController::PlayCupAppear() {
    PlaySound(_settings.clips.cupShow, cue_volume::kReward);
}

void SoundController::PlayCupFly() {
    PlaySound(_settings.clips.cupFly, cue_volume::kReward);
}

// The pitch reaches the source unchanged, so 1 plays the clip as recorded.
void SoundController::PlayCupHide(float pitch) {
    PlaySound(_settings.clips.cupHide, cue_volume::kCupHide, false, pitch);
}

void SoundController::PlayRevardPanelOpen() {
    PlaySound(_settings.clips.cardShow, cue_volume::kReward);
}

// Four cues share the `cardOpening` set: this one, `PlayLootBoxStart`, `PlayCardOpenSound` and
// `PlaySoundController`. New clips in that set change them all.
void SoundController::PlayCardSelected() {
    PlaySound(_settings.clips.cardOpening, cue_volume::kReward);
}

void SoundController::PlaySoundController() {
    PlaySound(_settings.clips.cardOpening, cue_volume::kReward);
}

void SoundController::PlayOpponentConnectSound() {
    PlaySound(_settings.clips.opponentConnect, cue_volume::kOpponentConnect);
}

void SoundController::PlayVictirySound() {
    PlaySound(_settings.clips.victory, cue_volume::kFull);
}

void SoundController::PlayLoseSound() {
    PlaySound(_settings.clips.lose, cue_volume::kFull);
}

// Shares its clips and `kHit` with `PlayEnemyHitSound`, but has no position and so is also scaled
// by `_settings.volume`.
void SoundController::PlayPlayerHitSound() {
    PlaySound(_settings.clips.hitEnemy, cue_volume::kHit);
}

void SoundController::PlayPlayerKillSound() {
    PlaySound(_settings.clips.playerKill, cue_volume::kFull);
}

// Two settings multiply here: a dive volume of 0.6 with a general volume of 0.5 plays at 0.3.
void SoundController::PlayDiveSound() {
    PlaySound(_settings.clips.dive, _settings.playerDiveVolume);
}

void SoundController::PlayEmergeSound() {
    PlaySound(_settings.clips.emerge, _settings.playerEmergeVolume);
}

void SoundController::PlayEnemyHitSound(Vec3 position) {
    PlaySoundAtPosition({.clip = _settings.clips.hitEnemy.Pick(),
                         .position = position,
                         .volume = cue_volume::kHit});
}

// No volume is named, so the default of `Cue` applies, which is 1. The tower and turret cues below
// do the same.
void SoundController::PlayEnemyKillSound(Vec3 position) {
    PlaySoundAtPosition({.clip = _settings.clips.killEnemy.Pick(), .position = position});
}

void SoundController::PlayTowerExplosionSound(Vec3 position) {
    PlaySoundAtPosition({.clip = _settings.clips.towerExplosion.Pick(), .position = position});
}

void SoundController::PlayTowerHitSound(Vec3 position) {
    PlaySoundAtPosition({.clip = _settings.clips.towerHit.Pick(), .position = position});
}

void SoundController::PlayTurretActivationSound(Vec3 position) {
    PlaySoundAtPosition({.clip = _settings.clips.turretActivation.Pick(), .position = position});
}

void SoundController::PlayTurretShootSound(Vec3 position) {
    PlaySoundAtPosition({.clip = _settings.clips.turretShoot.Pick(), .position = position});
}

// Any other weapon type matches neither branch and stays silent, so callers need not check the
// type first.
void SoundController::PlayRechargedSound(WeaponType weaponType) {
    if (weaponType == WeaponType::SniperRifle) {
        PlayPlayerSniperReadySound();
    } else if (weaponType == WeaponType::Bazooka) {
        PlayPlayerBazookaReadySound();
    }
}

// Goes through `PlayGunSound` like a shot, so its pitch varies too.
void SoundController::PlayPlayerSniperReadySound() {
    PlayGunSound(_settings.clips.sniperReady);
}

void SoundController::PlayPlayerBazookaReadySound() {
    PlayGunSound(_settings.clips.bazookaReady);
}

void SoundController::PlayPlayerSniperShootSound() {
    PlayGunSound(_settings.clips.sniperShoot);
}

void SoundController::PlayPlayerBazookaShootSound() {
    PlayGunSound(_settings.clips.bazookaShoot);
}

// Takes no position, so the explosion is equally loud wherever the projectile bursts.
void SoundController::PlayBazookaProjectileExplosionSound() {
    PlayGunSound(_settings.clips.projectileExplosion);
}

// The sound stays where it started, because the cue has no parent. It is not looped and ends by
// itself; the returned handle lets the caller cut it short, and does no harm if used after the
// end.
PosSound SoundController::PlayBazookaProjectileFlySound(Vec3 position) {
    return PlaySoundAtPosition({.clip = _settings.clips.bazookaFly.Pick(), .position = position});
}

// `position` matters only when `isPlayer` is false; the player's own shot is played without a
// place.
void SoundController::PlayShotGunShootSound(bool isPlayer, Vec3 position) {
    PlayShooterSound(_settings.clips.shotGunShoot, isPlayer, position);
}

void SoundController::PlayBloblobberShootSound(bool isPlayer, Vec3 position) {
    PlayShooterSound(_settings.clips.bloblobberShoot, isPlayer, position);
}

void SoundController::PlayBloblobberHitSound(bool isPlayer, Vec3 position) {
    PlayShooterSound(_settings.clips.bloblobberHit, isPlayer, position);
}

void SoundController::PlayBloblobberExplosionSound(bool isPlayer, Vec3 position) {
    PlayShooterSound(_settings.clips.bloblobberExplosion, isPlayer, position);
}

// Pitch 0 holds the clip still, and `SetPlayerShootPitch(0)` then brings it to normal pitch. The
// returned volume is the plain setting, before `_settings.volume` is applied.
float SoundController::PlayPlayerPistolSound() {
    StartPlayerLoop(_settings.clips.pistolShoot, _settings.playerShootVolume, 0.0F);
    return _settings.playerShootVolume;
}

// Starts at pitch 1, so unlike the pistol loop it is heard at once.
float SoundController::PlayPlayerMiniGunSound() {
    StartPlayerLoop(_settings.clips.miniGunShoot, _settings.playerShootVolume, 1.0F);
    return _settings.playerShootVolume;
}

// Takes its volume from a constant, so `playerShootVolume` has no effect on this loop.
void SoundController::PlayPlayerAutomaticRifleShootSound() {
    StartPlayerLoop(_settings.clips.automaticRifleShoot, cue_volume::kPlayerRifleLoop, 1.0F);
}

// Uses the same clips as the player's pistol loop, but at the default pitch of 1, so it needs no
// later call to be heard.
void SoundController::PlayBotPistolShootingSound(const Bot& bot, SceneObject& parent) {
    StartBotLoop(bot, parent, _settings.clips.pistolShoot, cue_volume::kBotPistolLoop);
}

void SoundController::PlayBotAutomaticRifleShootSound(const Bot& bot, SceneObject& parent) {
    StartBotLoop(bot, parent, _settings.clips.automaticRifleShoot, cue_volume::kBotRifleLoop);
}

}  // namespace overcoat
