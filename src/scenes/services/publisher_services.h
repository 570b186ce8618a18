#pragma once

namespace overcoat {

/// Builds the advert bridge with its stand-in SDK, the advert facade, the notices and the event
/// client's settings, at the top of the scene and kept across scenes. A second call does nothing.
void BuildPublisherServices();

}  // namespace overcoat
