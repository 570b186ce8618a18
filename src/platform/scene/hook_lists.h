#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace overcoat {

class Component;

enum class RepeatingHook { PhysicsStep, Frame, AfterFrame, Count };

constexpr std::uint8_t HookBit(RepeatingHook hook) {
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(hook));
}

/// The live components, by the hooks that they use, in the order of their creation. Hooks may
/// switch components on and off while a list is being run.
class HookLists {
public:
    void Add(Component& component);
    void Remove(const Component& component);

    void RunFirstFrameHooks();
    /// Runs the first-frame hooks that are waiting, then `hook`.
    void Run(RepeatingHook hook);
    void AnnouncePause(bool paused);

private:
    using List = std::map<std::uint64_t, Component*>;

    /// Counts the components added and removed, so that a run sees when a hook did either.
    std::uint64_t _changes = 0;
    List _live;
    List _notStarted;
    std::array<List, static_cast<std::size_t>(RepeatingHook::Count)> _repeating;
};

}  // namespace overcoat
