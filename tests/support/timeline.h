#pragma once
// Timeline rows: where a node's move, scale or fade stands at chosen frames
// inside its run, against the value the test computes from the ease's
// formula (support/eases.h) and the run's start, end and time, so that a
// changed duration or ease fails a row and not only a changed end. The
// title, level select, level frame and game tests all write their rows here.
//
// The frame rule every row relies on: a frame delivers touches, then steps
// actions, then runs per-frame updates and timers. So an action started by a
// touch handler or a menu callback (or by a scene's build, in the scene's
// first frame) takes its first step in that frame, and one started by a
// timer or an update takes its first step in the next. Action_Start says it.
//
// The names live in test_support::timeline, which a test takes in whole.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "support/eases.h"
#include "support/level_session.h"

namespace test_support::timeline {

enum class Started_By { Touch, Timer };

// The frame an action started in, as a time on the test's clock, and what
// started it.
struct Action_Start {
    double time;
    Started_By by;

    // The time of the frame after which the action has run `elapsed`.
    constexpr double After(double elapsed) const { return time + elapsed - (by == Started_By::Touch ? kFrame : 0); }
};

// `Field` is a number field of the running layer itself, which the row's
// node then names.
enum class Property { X, Y, Scale_X, Scale_Y, Rotation, Opacity, Field };

inline constexpr std::initializer_list<Property> kBoth_Axes = {Property::Scale_X, Property::Scale_Y};

struct Row {
    std::string node;  // what the runner's look-up finds, usually the field that keeps the node
    Property property;
    double at;                       // a frame's time on the test's clock, from Action_Start::After
    std::optional<double> expected;  // none: the node has left the layer
    std::string what = {};           // for the failure message
};

// Where a run of `seconds` from `from` to `to` stands `elapsed` in, under
// `ease`; past its end, at `to`.
double Run_Value(double from, double to, double elapsed, double seconds, Ease ease = Linear);

// Rows of `property` of `node` (a place, a scale or an opacity) over a run
// started at `start`, at each of `moments` into it; by default a quarter, a
// half and three quarters into it and its end, each on the nearest frame.
std::vector<Row> Move_Rows(const std::string& node, Property property, Action_Start start, double seconds, double from,
                           double to, Ease ease = Linear, std::vector<double> moments = {});

// A scale on each axis; one number for a uniform one.
struct Scale {
    constexpr Scale(double uniform) : x(uniform), y(uniform) {}
    constexpr Scale(double x_, double y_) : x(x_), y(y_) {}
    double x, y;
};

// A tap's pulse, two linear legs: from the scale the touch meets to `peak`,
// then to `rest`.
struct Pulse {
    double leg;  // seconds each
    Scale from, peak, rest;
};

// Rows of both scale axes of `node` over a pulse started at `start`, at each
// of `moments` into it; by default the quarters of each leg.
std::vector<Row> Pulse_Rows(const std::string& node, Action_Start start, const Pulse& pulse,
                            std::vector<double> moments = {});

// The rows of several tables as one.
std::vector<Row> Joined(std::initializer_list<std::vector<Row>> tables);

// A row's property of a node as the state dump shows it, or of a live node
// (one of a scene that is fading out, say).
double Read(const Value& node, Property property);
double Read(const engine::Node& node, Property property);

// Runs the clock to each row's frame, earliest first (rows of one frame in
// their order), and checks each row there: places to a thousandth of a
// point, scales to a hundred-thousandth (what float steps of 1/60 s leave),
// opacity to its rounding to a whole number, fields exactly. `run_to(t)` runs
// frames until the test's clock reads t; `value_of(row)` reads the row's
// value now, none when its node is not there.
void Expect_Rows(std::vector<Row> rows, const std::function<void(double)>& run_to,
                 const std::function<std::optional<double>(const Row&)>& value_of);

// The same on a level session's clock (0 = the start tap, or launch before
// it), each row's node looked up in the state dump: the node named so, or
// else the one node that shows that picture or text.
void Expect_Rows(Level_Session& session, const std::vector<Row>& rows);

}  // namespace test_support::timeline
