/*
 * Sets up the services that the gameplay scene shares. The publisher services come first and stand
 * outside `parent`; sound, vibration and the timers go on or under one child of it. Sound is put
 * together from its tuning file: a test source, a pool of world sources, then the controller
 * linked to both.
 */
#include "scenes/shared/shared_services.h"

#include "foundation/sound/sound_controller.h"
#include "foundation/sound/vibration_controller.h"
#include "foundation/time/method_timer.h"
#include "platform/audio/audio_source.h"
#include "platform/content/content.h"
#include "scenes/services/publisher_services.h"
#include "services/events/analityc_timer.h"

namespace overcoat {
namespace {

ObjectTemplate WorldSoundTemplate(const AudioSource::Settings& settings) {
    // `settings` is captured by value, because the template is called after this function has
    // returned and its argument is gone.
    return [settings](SceneObject& parent) -> SceneObject& {
        SceneObject& object = parent.AddChild("WorldSound");
        object.Add<AudioSource>(settings);
        object.Add<SoundPosSource>();
        return object;
    };
}

void BuildSound(SceneObject& object) {
    const ContentNode tuning = Content::Load("tuning/sound.json");
    auto& testSource = object.AddChild("TestSound").Add<AudioSource>();
    testSource.SetClip(AudioClip::Load(tuning.Read<std::string>("testClip")));
    // The template makes each pooled object with both an `AudioSource` and the `SoundPosSource`
    // that the pool hands out.
    const MorvikPool<SoundPosSource> worldSounds(
        WorldSoundTemplate(tuning.Read<AudioSource::Settings>("worldSource")),
        tuning.Read<int>("worldSourceCount"));
    object.Add<SoundController>(
        tuning.Read<SoundController::Settings>("controller"),
        SoundController::Links{.posSources = worldSounds, .testAudioSource = testSource});
}

}  // namespace

SharedServices BuildSharedServices(SceneObject& parent) {
    BuildPublisherServices();
    SceneObject& services = parent.AddChild("SharedServices");
    BuildSound(services.AddChild("Sounds"));
    services.Add<VibrationController>();
    services.Add<MethodTimer>();
    return {.analitycTimer = services.Add<AnalitycTimer>()};
}

}  // namespace overcoat
