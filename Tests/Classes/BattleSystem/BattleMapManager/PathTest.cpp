/*
 * Tests the path classes on graphs drawn in letters, without a battle. Random graphs are compared
 * with a plain breadth-first search that reads the letters itself and so does not depend on the
 * searches it checks; small drawn graphs pin down ties, path types, attack positions and
 * approaches. The order of the open set is checked against a sorted list. A cPathFinder does not
 * keep its graph alive, so a test that expects a path holds the graph in a variable.
 */
#include "Classes/BattleSystem/BattleMapManager/Path/NodeFinder.h"
#include "Classes/BattleSystem/BattleMapManager/Path/PathCost.h"
#include "Classes/BattleSystem/BattleMapManager/Path/PathFinder.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>

namespace
{

constexpr auto WALK = ePathType::MoveWalk;
constexpr auto SHOT = ePathType::TargetingWalk;
constexpr auto PLAYER = ePathParty::Player;

/// A graph in letters: # blocked, | a wall to the east, _ a wall to the south, P and E a unit of either side.
class cLetterGraph : public IPathGraphDataProvider
{
public:
    explicit cLetterGraph(std::vector<std::string> rows) : _Rows(std::move(rows)) {}

    char At(const sCell& cell) const
    {
        // The first row's length counts for all, so rows must be equally long. The null character
        // means outside the graph, which GetNode turns into a null pointer and CanPlayerStep into
        // a refusal.
        const bool isInside = cell.y >= 0 && cell.y < std::ssize(_Rows) && cell.x >= 0 && cell.x < std::ssize(_Rows[0]);
        return isInside ? _Rows[cell.y][cell.x] : '\0';
    }

    engine::Size GetGraphSize() const override { return {float(_Rows[0].size()), float(_Rows.size())}; }

    std::shared_ptr<const IPathGraphNode> GetNode(const sCell& cell) const override
    {
        return At(cell) ? std::make_shared<sNode>(*this, cell) : nullptr;
    }

private:
    struct sNode : IPathGraphNode
    {
        sNode(const cLetterGraph& graph, const sCell& cell) : Graph(graph), Cell(cell) {}

        sCell GetPosition() const override { return Cell; }
        bool IsBlocked() const override { return Graph.At(Cell) == '#'; }
        int GetNodeAttribute() const override
        {
            // Bits 1, 2, 4 and 8 are walls to the south, west, east and north. A wall is written
            // in one cell only, so the west and north bits come from the neighbour's letter: in
            // "|." the left cell gets 4 and the right one 2.
            return (Graph.At(Cell) == '_') | (Graph.At({Cell.x - 1, Cell.y}) == '|') << 1 |
                   (Graph.At(Cell) == '|') << 2 | (Graph.At({Cell.x, Cell.y - 1}) == '_') << 3;
        }
        ePathParty GetParty() const override
        {
            if (Graph.At(Cell) == 'P')
                return ePathParty::Player;
            return Graph.At(Cell) == 'E' ? ePathParty::Enemy : ePathParty::None;
        }

        const cLetterGraph& Graph;
        sCell Cell;
    };

    std::vector<std::string> _Rows;
};

std::shared_ptr<cLetterGraph> Graph(std::vector<std::string> rows)
{
    return std::make_shared<cLetterGraph>(std::move(rows));
}

/// A path as compass letters, "" for standing still and "none" for no path.
std::string Steps(const std::shared_ptr<sPathInfo>& path)
{
    if (!path)
        return "none";
    std::string steps;
    for (std::size_t index = 1; index < path->Nodes.size(); ++index)
    {
        const sCell step = path->Nodes[index]->Cell - path->Nodes[index - 1]->Cell;
        steps += step.x != 0 ? "W E"[step.x + 1] : "N S"[step.y + 1];
    }
    return steps;
}

/// The rules of walking, read from the letters alone.
bool CanPlayerStep(const cLetterGraph& graph, const sCell& from, const sCell& to)
{
    const char entered = graph.At(to);
    // The wall between two cells belongs to the western or northern one, whichever way the step
    // goes.
    const char wallOwner = graph.At({std::min(from.x, to.x), std::min(from.y, to.y)});
    const bool isAdjacent = std::abs(from.x - to.x) + std::abs(from.y - to.y) == 1;
    return isAdjacent && entered && entered != '#' && entered != 'E' && wallOwner != (from.y == to.y ? '|' : '_');
}

PathCostMap BreadthFirstDistances(const cLetterGraph& graph, const sCell& start)
{
    // The start goes in unchecked, so it may lie on a blocked cell. Insert refuses a cell that is
    // already there; as the queue runs in order of distance, the first entry is the shortest.
    PathCostMap distances{{start, 0}};
    for (std::queue<sCell> queue({start}); !queue.empty(); queue.pop())
    {
        for (const sCell step : {sCell{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        {
            const sCell next = queue.front() + step;
            if (CanPlayerStep(graph, queue.front(), next) && distances.insert(next, distances[queue.front()] + 1))
                queue.push(next);
        }
    }
    return distances;
}

constexpr int RANDOM_WIDTH = 11;
constexpr int RANDOM_HEIGHT = 8;

std::shared_ptr<cLetterGraph> RandomGraph(std::mt19937& random)
{
    // Of the 20 letters two each are #, | and _, one each P and E, and 12 are open. The standard
    // fixes the generator's sequence, so a given seed draws the same graphs in each run.
    constexpr std::string_view MIX = "##||__PE............";
    std::vector<std::string> rows(RANDOM_HEIGHT, std::string(RANDOM_WIDTH, ' '));
    for (std::string& row : rows)
        std::ranges::generate(row, [&] { return MIX[random() % MIX.size()]; });
    return Graph(rows);
}

sCell RandomCell(std::mt19937& random)
{
    return {int(random() % RANDOM_WIDTH), int(random() % RANDOM_HEIGHT)};
}

}

TEST(PathSearch, PathsAreAsShortAsABreadthFirstSearchFindsAndCrossNoWall)
{
    std::mt19937 random(7);
    int foundCount = 0;
    for (int round = 0; round < 400; ++round)
    {
        SCOPED_TRACE(round);
        const auto graph = RandomGraph(random);
        const sCell start = RandomCell(random);
        const sCell goal = RandomCell(random);
        const PathCostMap distances = BreadthFirstDistances(*graph, start);

        const auto path = cPathFinder(graph).FindPath(start, goal, WALK, PLAYER);
        // A path may cross a friend's cell but not end on an occupied one, even if that is the
        // start.
        ASSERT_EQ(path != nullptr, distances.contains(goal) && !graph->GetNode(goal)->IsOccupied());
        if (!path)
            continue;
        ++foundCount;
        ASSERT_EQ(std::ssize(path->Nodes) - 1, distances.at(goal));
        EXPECT_EQ(path->Nodes.front().Cell, start);
        EXPECT_EQ(path->Nodes.back().Cell, goal);
        for (std::size_t index = 1; index < path->Nodes.size(); ++index)
            EXPECT_TRUE(CanPlayerStep(*graph, path->Nodes[index - 1]->Cell, path->Nodes[index]->Cell));
    }
    // Guards against a run in which hardly any goal can be reached and the checks above are
    // skipped.
    EXPECT_GT(foundCount, 100);
}

TEST(PathSearch, FloodsHoldExactlyTheCellsWithinTheirRange)
{
    std::mt19937 random(8);
    for (int round = 0; round < 100; ++round)
    {
        const auto graph = RandomGraph(random);
        const sCell start = RandomCell(random);
        const int range = 1 + round % 25;
        PathCostMap distances = BreadthFirstDistances(*graph, start);

        // A range of 0 means no limit for ComputePathCostMap but an empty result for
        // ComputePathCost. The distances are cut to the range only after their full number was
        // compared.
        EXPECT_EQ(cPathCost(graph).ComputePathCostMap(start, 0, WALK, PLAYER).size(), distances.size());
        EXPECT_TRUE(cPathCost(graph).ComputePathCost(start, 0, WALK, PLAYER).empty());
        distances.remove_if([&](const sCell&, int distance) { return distance > range; });
        EXPECT_EQ(cPathCost(graph).ComputePathCost(start, range, WALK, PLAYER), distances) << round;
    }
}

TEST(PathSearch, TheOpenSetOrdersLikeAListThatIsFilledAtTheFrontAndSortedStably)
{
    const auto graph = Graph(std::vector(30, std::string(30, '.')));
    cOpenNodeSet open(30, 30, {0, 0});
    cCloseNodeSet closed(30, 30, {0, 0});
    std::list<NodeInfoPtr> model;
    std::mt19937 random(9);
    // A round inserts one to four nodes, each for a new cell, so count ends at 893 at most, within
    // the 900 cells.
    for (int count = 0; count < 890;)
    {
        const std::vector<NodeInfoPtr> earlier(model.begin(), model.end());
        for (int change = 0; change < 4; ++change)
        {
            // The first change is an insertion, so there is a best node to compare below. The set
            // cannot see F change behind its pointer, hence InvalidateOrder.
            if (change > 0 && !earlier.empty() && random() % 3 == 0)
            {
                earlier[random() % earlier.size()]->F -= float(1 + random() % 2);
                open.InvalidateOrder();
                continue;
            }
            model.push_front(std::make_shared<sPathGraphNodeInfo>(graph->GetNode({count % 30, count / 30})));
            model.front()->F = float(random() % 5);
            open.InsertPathGraphNodeInfo(model.front());
            ++count;
        }
        // The sort of std::list is stable, so among equal F the node pushed to the front last
        // stays first.
        model.sort([](const NodeInfoPtr& a, const NodeInfoPtr& b) { return a->F < b->F; });
        ASSERT_EQ(open.GetBestNode(), model.front());
        ASSERT_TRUE(open.PassFrontNode(closed));
        model.pop_front();
    }
}

TEST(PathSearch, TiesGoToTheDirectionThatWasExpandedLast)
{
    const auto graph = Graph({"...", "...", "..."});
    const cPathFinder finder(graph);

    EXPECT_EQ(Steps(finder.FindPath({0, 0}, {2, 2}, WALK, PLAYER)), "SSEE");
    EXPECT_EQ(Steps(finder.FindPath({2, 2}, {0, 0}, WALK, PLAYER)), "WWNN");
    EXPECT_EQ(Steps(finder.FindPath({0, 2}, {2, 0}, WALK, PLAYER)), "EENN");
    EXPECT_EQ(Steps(finder.FindPath({2, 0}, {0, 2}, WALK, PLAYER)), "WWSS");
}

TEST(PathSearch, ThePathTypeDecidesWhatIsInTheWay)
{
    const struct
    {
        const char* Row;
        ePathType Type;
        int Length;
    } cases[] = {
        {".|.", WALK, -1}, {".|.", ePathType::MoveFly, 2},  {".|.", SHOT, -1}, {".|.", ePathType::TargetingFly, 2},
        {".E.", WALK, -1}, {".E.", ePathType::MoveFly, 2},  {".E.", SHOT, 2},  {".P.", WALK, 2},
        {".#.", SHOT, -1}, {".#.", ePathType::MoveFly, -1}, {"#..", WALK, 2}};
    for (const auto& [row, type, length] : cases)
    {
        const auto graph = Graph({row});
        // The range of 9 far exceeds the two steps, so only the obstacles and the type matter. The
        // last case shows that a blocked start does not stop a walk.
        EXPECT_EQ(cPathFinder(graph).CheckAttackRange({0, 0}, {2, 0}, 9, type, PLAYER), length) << row;
    }
}

TEST(PathSearch, AnAttackerStopsOnAFreeCellFromWhichItsSkillReaches)
{
    // The target is at (4, 0). With a skill that reaches exactly 2, a unit at (3, 0) steps back W;
    // in "P..PE" the one cell beside the target is taken, so there is no path; in the last case
    // the wall forces the way round to (4, 1).
    const struct
    {
        std::vector<std::string> Rows;
        sCell Start;
        int Move, MinRange, MaxRange;
        const char* Expected;
    } cases[] = {
        {{"P...E"}, {0, 0}, 3, 1, 1, "EEE"},         {{"P...E"}, {0, 0}, 2, 1, 1, "none"},
        {{"P...E"}, {0, 0}, 5, 2, 2, "EE"},          {{"..P.E"}, {2, 0}, 0, 2, 2, ""},
        {{"...PE"}, {3, 0}, 3, 2, 2, "W"},           {{"P..PE"}, {0, 0}, 5, 1, 1, "none"},
        {{"...|E", "....."}, {3, 0}, 3, 1, 1, "SE"},
    };
    for (const auto& [rows, start, move, minRange, maxRange, expected] : cases)
    {
        const auto graph = Graph(rows);
        EXPECT_EQ(Steps(cPathFinder(graph).FindPath(start, {4, 0}, WALK, move, minRange, maxRange, SHOT, PLAYER)),
                  expected)
            << rows[0];
    }
}

TEST(PathSearch, AnApproachEndsAsNearToTheTargetAsTheMoveAllows)
{
    // In "P.P.E" with a move of 2 the second cell is taken, so the unit stops after one; in
    // "PPP.E" the first free cell costs 3, so there is no path. In "P.#.E" the target cannot be
    // reached, and even a move of 9 brings the unit no nearer.
    const struct
    {
        std::vector<std::string> Rows;
        int Move;
        const char* Expected;
    } cases[] = {
        {{"P...."}, 4, "EEEE"}, {{"P...E"}, 4, "EEE"},  {{"P...E"}, 2, "EE"},          {{"P.P.E"}, 2, "E"},
        {{"PPP.E"}, 2, "none"}, {{"P.#.E"}, 9, "none"}, {{"P#..E", "....."}, 2, "SE"},
    };
    for (const auto& [rows, move, expected] : cases)
    {
        const auto graph = Graph(rows);
        const NodeInfoMap costs = cPathCost(graph).ComputePathCostMap({0, 0}, 0, WALK, PLAYER);
        EXPECT_EQ(Steps(cPathFinder(graph).Approach({4, 0}, WALK, PLAYER, costs, move)), expected) << rows[0];
    }
}

TEST(PathSearch, OfTwoEquallyNearSidesOfATargetTheEastWinsUnlessAWallShutsIt)
{
    const auto nearestSide = [](const char* middleRow) {
        // The blocked centre makes both sides of (1, 2) cost 3 steps, so the tie decides. A | in
        // the target's cell shuts its east side and leaves (0, 2).
        const auto graph = Graph({"...", ".#.", middleRow});
        const NodeInfoMap costs = cPathCost(graph).ComputePathCostMap({1, 0}, 0, WALK, PLAYER);
        return FindTargetNearNeighbor({1, 2}, WALK, costs)->GetCell();
    };
    EXPECT_EQ(nearestSide(".E."), sCell(2, 2));
    EXPECT_EQ(nearestSide(".|."), sCell(0, 2));
}

TEST(PathSearch, TheNearestFreeCellIsFoundPastUnitsButNotPastBlocks)
{
    const auto graph = Graph({".#PEP.", "######", "PP#..."});
    const cNodeFinder finder(graph);

    // The search passes P, E and P to reach (5, 0), though a player's walk would stop at E. A free
    // start is its own answer, and the units at the lower left are shut in by blocks.
    EXPECT_EQ(finder.FindNearEmptyNode({2, 0}, WALK), sCell(5, 0));
    EXPECT_EQ(finder.FindNearEmptyNode({3, 2}, WALK), sCell(3, 2));
    EXPECT_EQ(finder.FindNearEmptyNode({0, 2}, WALK), NO_CELL);
    EXPECT_EQ(finder.FindNearEmptyNode({9, 9}, WALK), NO_CELL);
}

TEST(PathSearch, FindsNothingOnceItsGraphIsGone)
{
    // The only owner of the graph is gone at the end of this statement.
    const cPathFinder finder(Graph({".."}));
    EXPECT_EQ(finder.FindPath({0, 0}, {1, 0}, WALK, PLAYER), nullptr);
    EXPECT_EQ(finder.CheckAttackRange({0, 0}, {1, 0}, 1, SHOT, PLAYER), cPathFinder::OUT_OF_RANGE);
}
