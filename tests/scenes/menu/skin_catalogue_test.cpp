/*
 * Checks that the skin catalogue loads with 14 entries and that four single edits to its file are
 * refused, each with the reason expected.
 */
#include "scenes/menu/skin_catalogue.h"

#include <gmock/gmock.h>

#include "platform/content/content.h"
#include "support/content_mistakes.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

using SkinCatalogue = RuntimeFixture;

TEST_F(SkinCatalogue, AMistakeIsRefusedWithItsReason) {
    EXPECT_EQ(LoadSkinCatalogue().size(), 14U);
    // Each row swaps a piece of the file for a faulty one: turning id 2 into 1 makes id 1 appear
    // twice.
    const std::vector<ContentMistake> mistakes{
        {R"({"id": 2,)", R"({"id": 1,)", "is listed twice"},
        {R"({"id": 102,)", R"({"id": 101,)", "is listed twice"},
        {R"({"id": 103,)", R"({"id": 7,)", "must be a skin of the robot's model"},
        {R"("price": 300)", R"("price": -300)", "must not be negative"},
    };
    ExpectMistakesRefused("catalogues/skins.json", mistakes,
                          [](const ContentNode& file) { ReadSkinCatalogue(file); });
}

}  // namespace
}  // namespace overcoat
