#pragma once

#include <unordered_map>
#include <vector>

#include "foundation/objects/morvik_pool.h"
#include "foundation/objects/singleton.h"
#include "foundation/sound/sound_clips.h"
#include "foundation/sound/sound_pos_source.h"

namespace overcoat {

class AudioSource;
class Bot;
enum class WeaponType;

/// Every sound of the game is a cue here, with its clip, volume, pitch and place fixed:
/// `SoundController::Sounds()->PlayButtonSound()`. A cue without a clip plays nothing.
class SoundController : public SingletonMono<SoundController> {
public:
    struct Settings {
        float volume = 1.0F;  ///< Scales the cues that have no position.
        float playerShootVolume = 0.4F;
        float playerSwimVolume = 0.6F;
        float playerDiveVolume = 0.6F;
        float playerEmergeVolume = 0.6F;
        SoundClips clips;
        CONTENT_FIELDS(volume, playerShootVolume, playerSwimVolume, playerDiveVolume,
                       playerEmergeVolume, clips)
    };

    struct Links {
        MorvikPool<SoundPosSource> posSources;
        Ref<AudioSource> testAudioSource;  ///< Played by the developer key O.
    };

    static Ref<SoundController> Sounds() { return GetInstance(); }

    SoundController(Settings settings, Links links);

    // Menus and screens.
    void PlayTabSound();
    void PlaySlotSound();
    void PlayPurchaseSound();
    void PlayButtonSound();
    void PlayLootBoxStart();
    void PlayLootboxSample();
    void PlayCardOpenSound();
    void PlayCupAppear();
    void PlayCupFly();
    void PlayCupHide(float pitch);
    void PlayRevardPanelOpen();
    void PlayCardSelected();
    /// A step of the menu tutorial.
    void PlaySoundController();
    void PlayOpponentConnectSound();
    void PlayVictirySound();
    void PlayLoseSound();

    // Characters.
    void PlayPlayerHitSound();
    void PlayPlayerKillSound();
    void PlayDiveSound();
    void PlaySwimSound();
    void StopSwimSound();
    void PlayEmergeSound();
    void PlayEnemyHitSound(Vec3 position);
    void PlayEnemyKillSound(Vec3 position);

    // Towers and turrets.
    void PlayTowerExplosionSound(Vec3 position);
    void PlayTowerHitSound(Vec3 position);
    void PlayTurretActivationSound(Vec3 position);
    void PlayTurretShootSound(Vec3 position);

    // Single shots.
    /// Only the sniper rifle and the bazooka have such a sound.
    void PlayRechargedSound(WeaponType weaponType);
    void PlayPlayerSniperReadySound();
    void PlayPlayerBazookaReadySound();
    void PlayPlayerSniperShootSound();
    void PlayPlayerBazookaShootSound();
    void PlayBazookaProjectileExplosionSound();
    PosSound PlayBazookaProjectileFlySound(Vec3 position);
    void PlayShotGunShootSound(bool isPlayer, Vec3 position);
    void PlayBloblobberShootSound(bool isPlayer, Vec3 position);
    void PlayBloblobberHitSound(bool isPlayer, Vec3 position);
    void PlayBloblobberExplosionSound(bool isPlayer, Vec3 position);

    // The player's one shooting loop. While one runs no other starts; while none runs, changes do
    // nothing.
    /// Starts silent, until `SetPlayerShootPitch`. Returns the loop's full volume.
    float PlayPlayerPistolSound();
    /// Returns the loop's full volume.
    float PlayPlayerMiniGunSound();
    void PlayPlayerAutomaticRifleShootSound();
    /// The pitch becomes `pitch` + 1.
    void SetPlayerShootPitch(float pitch);
    void SetPlayerShootVolume(float volume);
    void StopPlayerShootingSound();

    // One shooting loop for each bot, riding on `parent`. A running loop is kept.
    void PlayBotPistolShootingSound(const Bot& bot, SceneObject& parent);
    void PlayBotAutomaticRifleShootSound(const Bot& bot, SceneObject& parent);
    void StopBotShootingSound(const Bot& bot);

private:
    void OnCreate() override;
    void OnFrame() override;

    AudioSource& FreeSource();
    /// Empty when there is no clip.
    Ref<AudioSource> PlaySound(const ClipSet& clips, float volume, bool loop = false,
                               float pitch = 1.0F);
    PosSound PlaySoundAtPosition(const SoundPosSource::Cue& cue);
    void PlayGunSound(const ClipSet& clips);
    void PlayShooterSound(const ClipSet& clips, bool isPlayer, Vec3 position);
    void StartPlayerLoop(const ClipSet& clips, float volume, float pitch);
    void StartBotLoop(const Bot& bot, SceneObject& parent, const ClipSet& clips, float volume);

    Settings _settings;
    Links _links;
    std::vector<Ref<AudioSource>> _audioSources;
    std::unordered_map<const Bot*, PosSound> _botShootingSources;
    Ref<AudioSource> _playerShootingSource;
    Ref<AudioSource> _playerSwimSource;
};

}  // namespace overcoat
