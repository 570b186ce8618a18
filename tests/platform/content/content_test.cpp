/*
 * Reads a small struct from JSON text and checks both the values and the wording of errors.
 * ReadNozzle wraps the given fields in an outer object, so the reader has a key path to report,
 * and the tests feed it good and bad fields.
 */
#include "platform/content/content.h"

#include "support/near.h"
#include "support/runtime_fixture.h"

namespace overcoat {
namespace {

// A default value doesn't make a field optional: leaving out rate is an error, while tint may be
// absent because it is a std::optional.
struct Nozzle {
    float rate = 0.0F;
    std::vector<Vec3> jets;
    std::optional<Color> tint;
    CONTENT_FIELDS(rate, jets, tint)

    void Check(const ContentNode& node) const { node["rate"].Require(rate > 0, "must be above 0"); }
};

Nozzle ReadNozzle(const std::string& fields) {
    return ContentNode::Parse("{\"nozzle\": {" + fields + "}}", "gun.json").Read<Nozzle>("nozzle");
}

using ContentTest = RuntimeFixture;

TEST_F(ContentTest, ReadsAStructByItsFieldNames) {
    const Nozzle nozzle =
        ReadNozzle(R"("rate": 2, /* Two jets. */ "jets": [[1, 2, 3], 4], "tint": "#FF000000")");
    EXPECT_EQ(nozzle.rate, 2.0F);
    EXPECT_THAT(nozzle.jets, testing::ElementsAre(Vec3{1, 2, 3}, Vec3::All(4)));
    EXPECT_EQ(nozzle.tint, (Color{1, 0, 0, 0}));
}

TEST_F(ContentTest, AMistakeNamesTheFileTheKeyAndTheRule) {
    // Only the start of a message is compared, so the parser is free to add details. The last row
    // lacks its colon and fails in parsing, before there is a key to name.
    const std::pair<std::string, std::string> cases[] = {
        {R"("jets": [])", "gun.json: nozzle must have the key \"rate\""},
        {R"("rate": 1, "jets": [], "tnit": 1)", "gun.json: nozzle.tnit is not a known key"},
        {R"("rate": 1, "jets": [[1, 2]])", "gun.json: nozzle.jets[0] must have 3 items"},
        {R"("rate": 1, "jets": [], "tint": "#12345G")", "gun.json: nozzle.tint must be a colour"},
        {R"("rate": 0, "jets": [])", "gun.json: nozzle.rate must be above 0"},
        {R"("rate" 1)", "gun.json: parse error at line 1"},
    };
    for (const auto& [fields, message] : cases) {
        EXPECT_THAT([&] { ReadNozzle(fields); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
    }
    // The message shows that names are looked up under the assets folder.
    EXPECT_THAT([] { Content::Load("none.json"); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("assets/none.json")));
}

}  // namespace
}  // namespace overcoat
