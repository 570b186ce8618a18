#pragma once

#include <cstdint>
#include <map>

#include "platform/navigation/navigation.h"

namespace overcoat {

class NavAgent;

/// The run's installed mesh and its live agents, which it walks once a frame.
class Crowd {
public:
    Crowd();

    static Crowd& Get();

    void Add(NavAgent& agent);
    void Remove(const NavAgent& agent);

    NavMeshData mesh;

private:
    void Step();

    std::map<std::uint64_t, NavAgent*> _agents;  ///< By order of creation.
};

}  // namespace overcoat
