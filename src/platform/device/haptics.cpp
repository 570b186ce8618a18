/*
 * Turns presets into rumbles on a haptic device. `Initialize` opens the device, and until then
 * `Play` still raises `Played` but shakes nothing. The `Motor` service holds the device, the focus
 * flag and the event for the run.
 */
#include "platform/device/haptics.h"

#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/core/runtime.h"

namespace overcoat {
namespace {

struct Rumble {
    float strength;
    std::uint32_t milliseconds;
};

/// In the order of `HapticPreset`.
constexpr std::array<Rumble, 6> kRumbles = {
    {{0.2F, 15}, {0.35F, 40}, {0.8F, 30}, {1.0F, 160}, {0.6F, 240}, {0.9F, 480}}};

class Motor {
public:
    ~Motor() {
        // SDL closes its haptic devices when that subsystem quits, so closing one afterwards would
        // use a dead pointer.
        if (_device != nullptr && SDL_WasInit(SDL_INIT_HAPTIC) != 0) {
            SDL_HapticClose(_device);
        }
    }

    void Open() {
        // Only a game in a window shakes the player's gamepad.
        const bool hasWindow = SDL_WasInit(SDL_INIT_VIDEO) != 0 &&
                               std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
        if (_device == nullptr && hasWindow && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 &&
            SDL_NumHaptics() > 0) {
            _device = SDL_HapticOpen(0);
            // A device that opens but cannot rumble is kept, and `Play` passes it by.
            _canRumble = _device != nullptr && SDL_HapticRumbleInit(_device) == 0;
        }
    }

    void Play(const Rumble& rumble) {
        if (_canRumble) {
            SDL_HapticRumblePlay(_device, rumble.strength, rumble.milliseconds);
        }
    }

    bool focused = true;
    Event<HapticPreset> played;

private:
    SDL_Haptic* _device = nullptr;
    bool _canRumble = false;
};

Motor& TheMotor() {
    return Runtime::Service<Motor>();
}

}  // namespace

void Haptics::Initialize() {
    TheMotor().Open();
}

void Haptics::SetFocused(bool focused) {
    TheMotor().focused = focused;
}

void Haptics::Play(HapticPreset preset) {
    if (TheMotor().focused) {
        // `Success`, at index 4, rumbles at 0.6 strength for 240 ms. A value outside the table
        // throws.
        TheMotor().Play(kRumbles.at(static_cast<std::size_t>(preset)));
        Played()(preset);
    }
}

Event<HapticPreset>& Haptics::Played() {
    return TheMotor().played;
}

}  // namespace overcoat
