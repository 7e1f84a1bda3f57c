/*
 * Works out where an animated value should stand at chosen frames and checks a running game
 * against it. Move_Rows and Pulse_Rows build the rows from a start, a duration and an end value,
 * and Joined merges tables. Expect_Rows then sorts them by frame, moves the clock with `run_to`
 * and compares what `value_of` reads. The session overload supplies both callbacks from a
 * Level_Session.
 */
#include "support/timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "support/dump.h"

namespace test_support::timeline {

namespace {

// Rounds to the nearest frame; cutting off would put a time that float error left just under its
// frame one frame early.
long long Frames(double seconds) { return std::llround(seconds * 60); }

// A float's unit in the last place, relative: the dump writes the shortest
// text that reads back as the same float, so a place far off the board
// (50000 points) comes back a few thousandths off.
constexpr double kFloat_Unit = 1.0 / (1 << 23);

const char* Name_Of(Property property) {
    switch (property) {
        case Property::X: return "x";
        case Property::Y: return "y";
        case Property::Scale_X: return "sx";
        case Property::Scale_Y: return "sy";
        case Property::Rotation: return "rotation";
        case Property::Opacity: return "opacity";
        case Property::Field: return "field";
    }
    return "?";
}

// A quarter, a half and three quarters into a run and its end, each on the
// nearest frame.
std::vector<double> Quarters_Of(double seconds) {
    // A run of 0.5 s gives frames 8, 15, 23 and 30, as 7.5 and 22.5 round up. The last moment can
    // fall past the end: 0.51 s is 30.6 frames, so frame 31, where Run_Value already stands at
    // `to`.
    std::vector<double> moments;
    for (const double share : {0.25, 0.5, 0.75, 1.0}) {
        moments.push_back(static_cast<double>(Frames(share * seconds)) / 60);
    }
    return moments;
}

// Float steps of 1/60 s leave a thousandth of a point and a
// hundred-thousandth of a scale; opacity is rounded to a whole number.
double Tolerance_Of(Property property, double expected) {
    switch (property) {
        case Property::Opacity: return 0.5;
        case Property::Field: return 0;
        default: break;
    }
    const double steps = property == Property::Scale_X || property == Property::Scale_Y ? 1e-5 : 1e-3;
    // The relative part takes over for large values: a place of 50000 is allowed about 0.006,
    // while one below some 8388 keeps the 0.001.
    return std::max(steps, std::abs(expected) * kFloat_Unit);
}

}  // namespace

double Run_Value(double from, double to, double elapsed, double seconds, Ease ease) {
    // Progress is clamped before the ease sees it, so 0.6 s into a 0.5 s run counts as 1.
    // `seconds` divides and must be above 0.
    return Between(from, to, ease(std::clamp(elapsed / seconds, 0.0, 1.0)));
}

std::vector<Row> Move_Rows(const std::string& node, Property property, Action_Start start, double seconds, double from,
                           double to, Ease ease, std::vector<double> moments) {
    if (moments.empty()) moments = Quarters_Of(seconds);
    std::vector<Row> rows;
    for (const double elapsed : moments) {
        // The value comes from `elapsed`, the frame from After. For a touch at 2 s, the row 0.5 s
        // in is read one kFrame before 2.5 s, as the touch's own frame already took a step.
        rows.push_back({node, property, start.After(elapsed), Run_Value(from, to, elapsed, seconds, ease)});
    }
    return rows;
}

std::vector<Row> Pulse_Rows(const std::string& node, Action_Start start, const Pulse& pulse,
                            std::vector<double> moments) {
    if (moments.empty()) {
        // With a leg of 0.2 s the first leg gives frames 3, 6, 9 and 12, the second 15, 18, 21 and
        // 24. They are pushed in pairs, hence the sort.
        for (const double elapsed : Quarters_Of(pulse.leg)) {
            moments.push_back(elapsed);
            moments.push_back(pulse.leg + elapsed);
        }
        std::sort(moments.begin(), moments.end());
    }
    // The moment between the legs counts as the end of the first, at the peak. From 1 to a peak of
    // 1.2 and back to 1 with legs of 0.2 s, 0.3 s in is halfway down: 1.1.
    const auto scale_at = [&pulse](double elapsed, double Scale::*axis) {
        return elapsed <= pulse.leg ? Run_Value(pulse.from.*axis, pulse.peak.*axis, elapsed, pulse.leg)
                                    : Run_Value(pulse.peak.*axis, pulse.rest.*axis, elapsed - pulse.leg, pulse.leg);
    };
    std::vector<Row> rows;
    for (const double elapsed : moments) {
        rows.push_back({node, Property::Scale_X, start.After(elapsed), scale_at(elapsed, &Scale::x)});
        rows.push_back({node, Property::Scale_Y, start.After(elapsed), scale_at(elapsed, &Scale::y)});
    }
    return rows;
}

std::vector<Row> Joined(std::initializer_list<std::vector<Row>> tables) {
    std::vector<Row> rows;
    for (const std::vector<Row>& table : tables) rows.insert(rows.end(), table.begin(), table.end());
    return rows;
}

double Read(const Value& node, Property property) { return node[Name_Of(property)].number(); }

double Read(const engine::Node& node, Property property) {
    switch (property) {
        case Property::X: return node.position().x;
        case Property::Y: return node.position().y;
        case Property::Scale_X: return node.scaleX();
        case Property::Scale_Y: return node.scaleY();
        case Property::Rotation: return node.rotation();
        case Property::Opacity: return node.opacity();
        case Property::Field: break;
    }
    throw std::invalid_argument("a live node has no field");
}

void Expect_Rows(std::vector<Row> rows, const std::function<void(double)>& run_to,
                 const std::function<std::optional<double>(const Row&)>& value_of) {
    // Compares frames, not raw times, so rows of one frame whose times differ by rounding keep
    // their order. The clock only runs forward, so earlier frames must come first.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return Frames(a.at) < Frames(b.at); });
    for (const Row& row : rows) {
        std::ostringstream where;
        where << row.what << (row.what.empty() ? "" : ": ") << row.node << " " << Name_Of(row.property) << " at "
              << row.at << " s";
        SCOPED_TRACE(where.str());
        // A time between frames would be checked against another frame's value. ASSERT leaves the
        // function, so the rows after it are not checked.
        ASSERT_NEAR(row.at * 60, static_cast<double>(Frames(row.at)), 1e-6) << "not on a whole frame";
        run_to(row.at);
        const std::optional<double> value = value_of(row);
        if (!row.expected) {
            EXPECT_FALSE(value) << "still in the layer";
            continue;
        }
        // Has to be an ASSERT, because the next line dereferences the value.
        ASSERT_TRUE(value) << "not in the layer";
        EXPECT_NEAR(*value, *row.expected, Tolerance_Of(row.property, *row.expected));
    }
}

void Expect_Rows(Level_Session& session, const std::vector<Row>& rows) {
    Expect_Rows(
        rows, [&session](double t) { session.Run_To(t); },
        [&session](const Row& row) -> std::optional<double> {
            const Value state = session.State();
            // Comes before the node look-up because here row.node names a field of the layer, not
            // a node.
            if (row.property == Property::Field) return state[row.node].number();
            if (const Value* named = Find_Node(state["nodes"], row.node)) return Read(*named, row.property);
            std::vector<Value> showing = Nodes_Where(state, "image", row.node);
            if (showing.empty()) showing = Nodes_Where(state, "text", row.node);
            // Two nodes with the same picture or text leave no way to choose, so this throws.
            // Finding none is a normal answer, which a row without an expected value needs to
            // pass.
            if (showing.size() > 1) throw std::runtime_error("which of the nodes showing " + row.node + "?");
            if (showing.empty()) return std::nullopt;
            return Read(showing.front(), row.property);
        });
}

}  // namespace test_support::timeline
