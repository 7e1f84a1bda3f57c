#pragma once
// Timeline tables: where a node's move, scale or fade stands at chosen
// moments after the event that started it. A test names the event's frame,
// lists rows of (node, property, seconds run, expected value), and
// Expect_Timeline steps the session through every row in frame order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/field_probe.h"
#include "support/level_session.h"

namespace level_frame_tests {

// A frame delivers touches, then steps actions, then runs due timers. So a
// move started by a touch handler or a menu callback in frame f (or by the
// build of a scene whose first running frame is f) takes its first step in
// frame f and has run k/60 s once frame f + k - 1 is over; a move started by
// a timer step in frame g takes its first step in frame g + 1 and has run
// k/60 s once frame g + k is over.
struct Event {
    std::string name;
    std::uint64_t frame = 0;
    bool stepsInItsFrame = true;

    static Event Touch(std::string name, std::uint64_t frame) { return {std::move(name), frame, true}; }
    static Event Timer(std::string name, std::uint64_t frame) { return {std::move(name), frame, false}; }

    // The frame after which the event's moves have run `seconds`, a whole
    // number of frames.
    std::uint64_t Frame_After(double seconds) const {
        const long long frames = std::llround(seconds * 60);
        if (frames < 1 || std::abs(seconds * 60 - static_cast<double>(frames)) > 1e-6) {
            throw std::invalid_argument("not a moment at a frame: " + std::to_string(seconds));
        }
        return frame + static_cast<std::uint64_t>(frames) - (stepsInItsFrame ? 1 : 0);
    }
};

// The event's own frame, for what it sets at once.
inline constexpr double kAt_Once = 1.0 / 60;

enum class Property { X, Y, Scale_X, Scale_Y, Opacity };

struct Row {
    std::string node;
    Property property;
    double at;  // seconds the event's moves have run
    double expected;
};

struct Table {
    Event event;
    std::vector<Row> rows;
};

// The progress of a linear move, for rows written like the eased ones.
inline double Linear(double t) { return t; }

// Rows of `property` of `node` over a move from `from` to `to` lasting
// `duration`, at each of `moments` (seconds), through `ease`.
inline std::vector<Row> Move_Rows(const std::string& node, Property property, double duration, double from,
                                  double to, double (*ease)(double), const std::vector<double>& moments) {
    std::vector<Row> rows;
    for (double at : moments) {
        rows.push_back({node, property, at, from + (to - from) * ease(std::min(1.0, at / duration))});
    }
    return rows;
}

inline void Append(std::vector<Row>& rows, const std::vector<Row>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

inline const char* Name_Of(Property property) {
    switch (property) {
        case Property::X: return "x";
        case Property::Y: return "y";
        case Property::Scale_X: return "scale x";
        case Property::Scale_Y: return "scale y";
        case Property::Opacity: return "opacity";
    }
    return "?";
}

inline double Value_Of(const engine::Node& node, Property property) {
    switch (property) {
        case Property::X: return node.position().x;
        case Property::Y: return node.position().y;
        case Property::Scale_X: return node.scaleX();
        case Property::Scale_Y: return node.scaleY();
        case Property::Opacity: return node.opacity();
    }
    return 0;
}

// Float maths leaves a thousandth of the value's size; opacity comes in
// whole steps.
inline double Tolerance_Of(Property property, double expected) {
    return property == Property::Opacity ? 1.0 : 1e-3 * std::max(1.0, std::abs(expected));
}

// Steps the session to each row's frame, earliest first (rows of one frame
// in table order), and checks the row there.
inline void Expect_Timeline(test_support::Level_Session& session, const std::vector<Table>& tables) {
    struct Sample {
        std::uint64_t frame;
        const Event* event;
        const Row* row;
    };
    std::vector<Sample> samples;
    for (const Table& table : tables) {
        for (const Row& row : table.rows) samples.push_back({table.event.Frame_After(row.at), &table.event, &row});
    }
    std::stable_sort(samples.begin(), samples.end(),
                     [](const Sample& a, const Sample& b) { return a.frame < b.frame; });
    for (const Sample& sample : samples) {
        ASSERT_GE(sample.frame, session.driver().frames())
            << sample.event->name << ": a row before the frame the test has reached";
        while (session.driver().frames() < sample.frame) session.step();
        const Row& row = *sample.row;
        const engine::Node* node = session.probe().node(row.node);
        ASSERT_NE(node, nullptr) << row.node;
        EXPECT_NEAR(Value_Of(*node, row.property), row.expected, Tolerance_Of(row.property, row.expected))
            << sample.event->name << ": " << row.node << " " << Name_Of(row.property) << " after "
            << std::setprecision(4) << row.at << " s";
    }
}

}  // namespace level_frame_tests
