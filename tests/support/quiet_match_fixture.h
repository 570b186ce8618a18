#pragma once

#include "characters/bot/bot.h"
#include "characters/player/player.h"
#include "characters/roster/characters_controller.h"
#include "characters/targets/target_controller.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "support/match_fixture.h"

namespace overcoat {

/// A running match on the first arena in which the bots are switched off, so that only what the
/// test does happens.
class QuietMatchFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        StartMatch();

        for (const Ref<Bot>& bot : Bots()) {
            TargetController::RemoveCharacter(*bot);
            bot->Object().SetActive(false);
        }
    }

    static const std::vector<Ref<Bot>>& Bots() { return The<CharactersController>().CurrentBots(); }
    static Player& ThePlayer() { return The<CharactersController>().GetPlayer(); }

    static Bot& BotOf(Team team) {
        for (const Ref<Bot>& bot : Bots()) {
            if (bot->GetTeam() == team) {
                return *bot;
            }
        }
        throw std::out_of_range("That team has no bot");
    }

    /// Puts the player on open ground at that distance from a place on the floor, and returns the
    /// `aim` command that points at it.
    static std::string StandNear(Vec3 place, float distance, float clearBehind = 0.0F) {
        const LayerMask cover =
            LayerMask::Named({"PaintableEnvironment", "DetectBlock", "Barrier"});
        for (float yaw = 0.0F; yaw < kFullTurn; yaw += 15.0F) {
            const Vec3 away = Quat::Euler(0.0F, yaw, 0.0F) * Vec3::Forward();
            const auto spot = Navigation::SamplePosition(place + away * distance, 0.5F);
            if (spot && !Physics::SphereCast(place + Vec3::Up() * 2.0F, 1.0F, away,
                                             distance + clearBehind, cover)) {
                ThePlayer().Object().SetPosition(*spot + Vec3::Up() * 0.3F);
                return fmt::format("aim {:.3f} {:.3f}", -away.z, away.x);
            }
        }
        throw std::runtime_error("There is no open ground there");
    }
};

}  // namespace overcoat
