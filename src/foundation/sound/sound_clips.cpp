/*
 * Fills a clip set from the string of a content node and picks a random take from it.
 */
#include "foundation/sound/sound_clips.h"

#include "platform/math/random.h"

namespace overcoat {

ClipRef ClipSet::Pick() const {
    // An empty set gives null, so the random choice always has a take to pick.
    return takes.empty() ? nullptr : Random::Pick(takes);
}

void ReadContent(const ContentNode& node, ClipSet& clips) {
    clips.takes = AudioClip::LoadVariants(node.As<std::string>());
}

}  // namespace overcoat
