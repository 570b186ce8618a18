/*
 * Reads an arena's file into an `ArenaPlan`, writing out the copies for teams and mirrors.
 * `ReadArenaPlan` fills in the level's settings and the colours first, then has `PieceReader` go
 * through the `once` group a single time and the `each` group once per team, turned by that team's
 * share of a circle. `ReadGroup` sets the owner and placement that the readers of single pieces
 * apply, and `ReadPiece` adds the result to the plan's list for its kind.
 */
#include <functional>
#include <map>

#include "scenes/arena/plan/arena_plan.h"
#include "scenes/arena/plan/footprint.h"

namespace overcoat {

namespace {

constexpr float kShoreRound = 5.0F;
constexpr float kDeckRound = 2.0F;
constexpr float kBlockRound = 0.9F;
// This and the next two are radii for a marker that has no `radius` of its own.
constexpr float kTurretReach = 20.0F;
constexpr float kTeleportRadius = 2.0F;
constexpr float kRoamRadius = 5.0F;

using Keys = std::vector<std::string_view>;

/// Reads the lists of pieces into a plan, once for each copy.
class PieceReader {
public:
    PieceReader(const ContentNode& file, ArenaPlan& plan)
        : _plan(plan), _palette(file.Read<std::map<std::string, Color>>("palette")) {}

    /// Pieces that belong to a team are `owner`'s, unless they name another.
    void ReadGroup(const ContentNode& group, float degrees, Team owner) {
        _owner = owner;
        // `ReadPiece` takes a kind it does not recognise for a prop, so a new kind needs both an
        // entry here and a branch there.
        group.AllowOnly({"islands", "ponds", "gaps", "decks", "blocks", "marks", "ramps", "fences",
                         "jumps", "spawns", "towers", "turrets", "teleports", "roams", "props"});
        for (const auto& [kind, list] : group.Members()) {
            // Pieces keep the order of the file, which counts for marks: on the same floor, a
            // later one is laid over an earlier one.
            for (const ContentNode& piece : list.Items()) {
                // Must be set before `ReadPiece`, since the readers take the placement from this
                // field. It also clears the mirroring left by the piece before.
                _placement = {degrees, false};
                ReadPiece(kind, piece);
                if (piece.Read("mirror", false)) {
                    // The second copy keeps the owner. With two teams, a mirrored piece under
                    // `each` comes out four times.
                    _placement.isMirrored = true;
                    ReadPiece(kind, piece);
                }
            }
        }
    }

    Color ReadColor(const ContentNode& node) const {
        // A palette name wins; other text is read as a colour itself.
        const auto named = _palette.find(node.As<std::string>());
        return named != _palette.end() ? named->second : node.As<Color>();
    }

private:
    void ReadPiece(const std::string& kind, const ContentNode& piece) {
        if (kind == "islands") {
            _plan.islands.push_back(ReadArea(piece, kShoreRound));
        } else if (kind == "ponds") {
            _plan.ponds.push_back(ReadArea(piece, kShoreRound));
        } else if (kind == "gaps") {
            _plan.gaps.push_back(ReadArea(piece, 0.0F));
        } else if (kind == "decks") {
            _plan.decks.push_back(ReadSolid(piece, kDeckRound));
        } else if (kind == "blocks") {
            _plan.blocks.push_back(ReadSolid(piece, kBlockRound));
        } else if (kind == "marks") {
            _plan.marks.push_back(ReadMark(piece));
        } else if (kind == "ramps") {
            _plan.ramps.push_back(ReadRamp(piece));
        } else if (kind == "fences") {
            _plan.fences.push_back(ReadSpan(piece));
        } else if (kind == "jumps") {
            _plan.jumps.push_back(ReadSpan(piece));
        } else if (kind == "spawns") {
            _plan.spawns.push_back(ReadMarker(piece, _owner, 0.0F));
        } else if (kind == "towers") {
            _plan.towers.push_back(ReadMarker(piece, _owner, 0.0F));
        } else if (kind == "turrets") {
            _plan.turrets.push_back(ReadTurret(piece));
        } else if (kind == "teleports") {
            _plan.teleports.push_back(ReadMarker(piece, _owner, kTeleportRadius));
        } else if (kind == "roams") {
            _plan.roams.push_back(ReadMarker(piece, Team::Neutral, kRoamRadius));
        } else {
            _plan.props.push_back(ReadProp(piece));
        }
    }

    // `otherKeys` are those that a kind allows on top of the footprint's. The team count goes
    // along to `ReadFootprint`, so it has to be in the plan before a piece is read.
    Outline ReadArea(const ContentNode& piece, float round, const Keys& otherKeys = {}) const {
        Keys keys = FootprintKeys();
        keys.insert(keys.end(), otherKeys.begin(), otherKeys.end());
        keys.emplace_back("mirror");
        piece.AllowOnly(keys);
        return ReadFootprint(piece, _placement, _plan.level.teamCount, round);
    }

    ArenaPlan::Shape ReadSolid(const ContentNode& piece, float round) const {
        const Outline outline = ReadArea(piece, round, {"height", "color"});
        const auto height = piece.Read<float>("height");
        // Keeps solids taller than their bevel of 0.35, and deck heights apart from 0, which
        // stands for the ground.
        piece["height"].Require(height >= 1.0F, "must be at least 1");
        return {outline, ReadColor(piece["color"]), height, 0.0F};
    }

    ArenaPlan::Shape ReadMark(const ContentNode& piece) const {
        const Outline outline = ReadArea(piece, 0.0F, {"line", "color"});
        // A mark's height is not read: it stays 0, and the floor under the mark decides. Without
        // `line` the outline is filled.
        return {outline, ReadColor(piece["color"]), 0.0F, piece.Read("line", 0.0F)};
    }

    ArenaPlan::Ramp ReadRamp(const ContentNode& piece) const {
        piece.AllowOnly({"foot", "top", "width", "color", "mirror"});
        return {ReadPlace(piece, "foot"), ReadPlace(piece, "top"), piece.Read<float>("width"),
                ReadColor(piece["color"])};
    }

    ArenaPlan::Span ReadSpan(const ContentNode& piece) const {
        piece.AllowOnly({"from", "to", "mirror"});
        const ArenaPlan::Span span{ReadPlace(piece, "from"), ReadPlace(piece, "to")};
        // A fence takes its direction from its ends, and equal ends would give none.
        piece.Require(span.from != span.to, "must have two different ends");
        return span;
    }

    ArenaPlan::Marker ReadMarker(const ContentNode& piece, Team team, float radius,
                                 const Keys& otherKeys = {}) const {
        Keys keys{"at", "turn", "team", "radius", "mirror"};
        keys.insert(keys.end(), otherKeys.begin(), otherKeys.end());
        piece.AllowOnly(keys);
        return {ReadPlace(piece, "at"), ReadFacing(piece), piece.Read("team", team),
                piece.Read("radius", radius)};
    }

    /// Neutral, unless `owned` by the team being repeated, which it then starts full for, or unless
    /// it names its `team`.
    ArenaPlan::Marker ReadTurret(const ContentNode& piece) const {
        // With `owned`, copies under `each` go to the teams in turn, and a piece under `once` goes
        // to `Team1`.
        const Team owner = piece.Read("owned", false) ? _owner : Team::Neutral;
        return ReadMarker(piece, owner, kTurretReach, {"owned"});
    }

    ArenaPlan::Prop ReadProp(const ContentNode& piece) const {
        piece.AllowOnly({"model", "at", "turn", "scale", "color", "mirror"});
        return {"props/" + piece.Read<std::string>("model"), ReadPlace(piece, "at"),
                ReadFacing(piece), piece.Read("scale", 1.0F),
                piece.Has("color") ? ReadColor(piece["color"]) : Color::White()};
    }

    Vec2 ReadPlace(const ContentNode& piece, std::string_view key) const {
        return _placement(piece.Read<Vec2>(key));
    }

    /// Unless turned, a piece faces -x: from the first team's side towards the middle.
    Vec2 ReadFacing(const ContentNode& piece) const {
        // The piece's own turn comes first, then the copy's, so a mirrored copy also faces the
        // mirrored way. A placement is given an angle and a flag but no offset, so it suits
        // directions as well as places.
        return _placement(Turned({-1.0F, 0.0F}, piece.Read("turn", 0.0F)));
    }

    ArenaPlan& _plan;
    std::map<std::string, Color> _palette;
    Placement _placement;
    Team _owner = Team::Neutral;
};

int ReadCount(const ContentNode& node, int most) {
    const auto count = node.As<int>();
    node.Require(count >= 1 && count <= most, "must be from 1 to " + std::to_string(most));
    return count;
}

}  // namespace

ArenaPlan ReadArenaPlan(const ContentNode& file) {
    constexpr int kMostCharacters = 5;
    constexpr int kMostSeconds = 3599;
    file.AllowOnly({"teams", "charactersPerTeam", "seconds", "turn", "palette", "floor", "hull",
                    "fence", "borders", "once", "each", "intro"});
    ArenaPlan plan;
    // Comes before the groups are read, because footprints and the number of `each` copies depend
    // on it. The upper limit also bounds the cast to `Team` below.
    plan.level.teamCount = ReadCount(file["teams"], static_cast<int>(kTeamCount));
    plan.level.charactersPerTeam = ReadCount(file["charactersPerTeam"], kMostCharacters);
    plan.level.levelDuration = ReadCount(file["seconds"], kMostSeconds);
    plan.intro = file.Read("intro", plan.intro);

    PieceReader reader(file, plan);
    plan.floorColor = reader.ReadColor(file["floor"]);
    plan.hullColor = reader.ReadColor(file["hull"]);
    plan.fenceColor = reader.ReadColor(file["fence"]);
    for (const ContentNode& color : file["borders"].Items()) {
        plan.level.borderColors.push_back(reader.ReadColor(color));
    }
    file["borders"].Require(!plan.level.borderColors.empty(), "must have a colour");

    const auto turn = file.Read("turn", 0.0F);
    reader.ReadGroup(file["once"], turn, Team::Team1);
    // `each` may be missing, and then the loop ends at once. The cast relies on `Team` numbering
    // the teams from 0.
    for (int team = 0; file.Has("each") && team < plan.level.teamCount; ++team) {
        // With three teams the copies stand at 0, a third and two thirds of a full turn, on top of
        // the file's own `turn`.
        const float share = static_cast<float>(team) / static_cast<float>(plan.level.teamCount);
        reader.ReadGroup(file["each"], turn + kFullTurn * share, static_cast<Team>(team));
    }
    return plan;
}

}  // namespace overcoat
