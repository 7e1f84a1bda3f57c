#pragma once
// Timelines for the level tests of levels 5 to 8 (kept with level 5's, the
// first of them): where a node's animated property stands at chosen frames
// of a move, with the value computed in the test from the move's start, end
// and time, so that a changed duration, ease or resting value fails a row,
// not only a changed end.
//
// The rule every row relies on: touches are handled before a frame's action
// phase and timers after it, so an action that a touch handler starts takes
// its first step in the touch's own frame, and one that a timer starts takes
// its first step in the frame after. `Action_Clock` turns the frame in which
// an action started into the time from which its run counts.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "support/level_session.h"

namespace game_timeline {

enum class Started_By { Touch, Timer };

// At this time plus d, an action started in the frame at `started` has run
// for d.
inline double Action_Clock(double started, Started_By by) {
    return by == Started_By::Touch ? started - test_support::kFrame : started;
}

struct Sample {
    std::string what;
    // The field that keeps the node, or, for a node no field keeps, the
    // picture of the one node that shows it; empty for a number field of
    // the layer itself.
    std::string node;
    std::string property;  // as the dump names it: "x", "y", "sx", "sy", "opacity", or the field
    double at;             // on the session's clock, on a whole frame
    std::optional<double> expected;  // none: the node has left the layer
};

// One linear animation of one property: from `from` to `to` in `seconds`,
// its run counted from `clock` (see Action_Clock). `leaves` for one whose
// sequence removes the node in the frame it ends.
struct Animation {
    std::string what;
    std::string node;
    std::string property;
    double clock;
    double seconds;
    double from, to;
    bool leaves = false;
};

// A pulse on both axes, a sequence of two scale runs of `leg` seconds: from
// `from` up to `factor` times the resting scale `rest`, then back to `rest`.
std::vector<Animation> Pulse(const std::string& what, const std::string& node, double clock, double leg, double factor,
                             engine::Vec2 rest, engine::Vec2 from);

// Each of the nodes fading out, from opacity 255 to 0 in `seconds`.
std::vector<Animation> Fade_Outs(const std::vector<std::string>& nodes, double clock, double seconds);

// Checks each animation at a quarter, a half and three quarters of its time
// and at its end, each on the nearest frame, against its value there, and
// each of `samples`: the session runs to each frame in turn, earliest first.
// Scales and places are checked to float precision, opacity to its rounding,
// fields exactly.
void Expect_Timeline(test_support::Level_Session& session, const std::vector<Animation>& animations,
                     std::vector<Sample> samples = {});

}  // namespace game_timeline
