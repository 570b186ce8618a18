#include "scenes/menu/skin_catalogue.h"

#include <gmock/gmock.h>

#include "platform/content/content.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

using SkinCatalogue = RuntimeFixture;

TEST_F(SkinCatalogue, AMistakeIsRefusedWithItsReason) {
    EXPECT_EQ(LoadSkinCatalogue().size(), 14U);
    struct Mistake {
        std::string good;
        std::string bad;
        std::string reason;
    };
    const std::vector<Mistake> mistakes{
        {R"({"id": 2,)", R"({"id": 1,)", "is listed twice"},
        {R"({"id": 102,)", R"({"id": 101,)", "is listed twice"},
        {R"({"id": 103,)", R"({"id": 7,)", "must be a skin of the robot's model"},
        {R"("price": 300)", R"("price": -300)", "must not be negative"},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.reason);
        std::string text = Content::ReadText("catalogues/skins.json");
        text.replace(text.find(mistake.good), mistake.good.size(), mistake.bad);
        const auto load = [file = ContentNode::Parse(text, "broken.json")] {
            ReadSkinCatalogue(file);
        };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake.reason)));
    }
}

}  // namespace
}  // namespace overcoat
