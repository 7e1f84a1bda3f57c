#pragma once
// Timeline rows: where a node's animated property stands at a chosen frame,
// so a test sees a move, scale or fade inside its run and not only where it
// ends. Used by the title and level-select tests here and by the games'
// tests (as "app/action_timeline.h").
//
// The frame order fixes when an action's time starts counting: a frame
// delivers touches, then steps actions, then runs per-frame updates and
// timers. So an action started by a touch takes its first step in that
// touch's own frame, and one started by a timer or an update in the next.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "support/json.h"

namespace action_timeline {

inline constexpr double kFrame = 1.0 / 60;

enum class Started { By_Touch, By_Timer };

// The time of the frame after which an action started in the frame at
// `start` has run for `elapsed` seconds (a whole number of frames).
inline double Frame_At(double start, Started by, double elapsed) {
    return start + elapsed - (by == Started::By_Touch ? kFrame : 0);
}

// Where a run of `seconds` from `from` to `to` stands `elapsed` in, under
// `ease` (support/eases.h) or, without one, linearly; past its end, at `to`.
inline double Run_Value(double from, double to, double elapsed, double seconds, double (*ease)(double) = nullptr) {
    const double t = std::clamp(elapsed / seconds, 0.0, 1.0);
    return from + (to - from) * (ease ? ease(t) : t);
}

enum class Property { X, Y, Scale_X, Scale_Y, Rotation, Opacity };

inline const char* Name_Of(Property property) {
    switch (property) {
        case Property::X: return "x";
        case Property::Y: return "y";
        case Property::Scale_X: return "sx";
        case Property::Scale_Y: return "sy";
        case Property::Rotation: return "rotation";
        case Property::Opacity: return "opacity";
    }
    return "";
}

// Float steps of 1/60 s add up with rounding; these stay far below what a
// changed ease or a time 20% off moves a sample by. Opacity is a whole number.
inline double Tolerance_Of(Property property) {
    switch (property) {
        case Property::X:
        case Property::Y: return 0.05;
        case Property::Opacity: return 1.0;
        default: return 1e-3;
    }
}

// A node as the state dump shows it.
inline double Read(const test_json::Value& node, Property property) { return node[Name_Of(property)].number(); }

// A live node, also one of a scene that is fading out.
inline double Read(const engine::Node& node, Property property) {
    switch (property) {
        case Property::X: return node.position().x;
        case Property::Y: return node.position().y;
        case Property::Scale_X: return node.scaleX();
        case Property::Scale_Y: return node.scaleY();
        case Property::Rotation: return node.rotation();
        case Property::Opacity: return node.opacity();
    }
    return 0;
}

struct Row {
    std::string node;  // whatever the test's look-up understands, usually the field's name
    Property property;
    double at;         // a frame's time, from Frame_At
    double expected;
};

// A tap's pulse on the given axes: from the scale it has at the touch to
// `peak` in 0.2 s, then to `rest` in 0.2 s. Rows half way up, at the peak,
// half way back and at rest.
inline std::vector<Row> Pulse_Rows(const std::string& node, std::initializer_list<Property> axes, double touched,
                                   double from, double peak, double rest) {
    const std::pair<double, double> samples[] = {
        {0.1, Run_Value(from, peak, 0.1, 0.2)}, {0.2, peak}, {0.3, Run_Value(peak, rest, 0.1, 0.2)}, {0.4, rest}};
    std::vector<Row> rows;
    for (const auto& [elapsed, scale] : samples) {
        const double at = Frame_At(touched, Started::By_Touch, elapsed);
        for (const Property axis : axes) rows.push_back({node, axis, at, scale});
    }
    return rows;
}

// The rows of several tables as one.
inline std::vector<Row> Joined(std::initializer_list<std::vector<Row>> tables) {
    std::vector<Row> rows;
    for (const std::vector<Row>& table : tables) rows.insert(rows.end(), table.begin(), table.end());
    return rows;
}

// Both axes of a uniform scale.
inline constexpr std::initializer_list<Property> kBoth_Axes = {Property::Scale_X, Property::Scale_Y};

// Runs the clock to each row's frame, earliest first, and checks the
// property there. `run_to(t)` runs frames until t; `value_of(row)` reads the
// row's property now.
template <class Run_To, class Value_Of>
void Expect_Rows(std::vector<Row> rows, Run_To run_to, Value_Of value_of) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.at < b.at; });
    for (const Row& row : rows) {
        run_to(row.at);
        SCOPED_TRACE(row.node + " " + Name_Of(row.property) + " at " + std::to_string(row.at));
        EXPECT_NEAR(value_of(row), row.expected, Tolerance_Of(row.property));
    }
}

// The same on a level session (support/level_session.h): `node_of(row)`
// gives the row's node as the state dump shows it now.
template <class Session, class Node_Of>
void Expect_Rows_On(Session& session, const std::vector<Row>& rows, Node_Of node_of) {
    Expect_Rows(rows, [&session](double t) { session.Run_To(t); },
                [&node_of](const Row& row) { return Read(node_of(row), row.property); });
}

}  // namespace action_timeline
