#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/content/content.h"

namespace overcoat {

/// One edit that breaks an asset: `good` is replaced by `bad`, and loading must fail with `reason`.
struct ContentMistake {
    std::string good;
    std::string bad;
    std::string reason;
};

/// Applies each mistake on its own to the asset at `path` and expects `load` to refuse the result
/// with a content error that names its reason.
inline void ExpectMistakesRefused(const std::string& path,
                                  const std::vector<ContentMistake>& mistakes,
                                  const std::function<void(const ContentNode&)>& load) {
    for (const ContentMistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.reason);
        std::string text = Content::ReadText(path);
        const std::size_t at = text.find(mistake.good);
        ASSERT_NE(at, std::string::npos) << mistake.good;
        text.replace(at, mistake.good.size(), mistake.bad);
        const auto loadBroken = [&load, file = ContentNode::Parse(text, "broken.json")] {
            load(file);
        };
        EXPECT_THAT(loadBroken,
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake.reason)));
    }
}

}  // namespace overcoat
