/*
 * Turns linear animations into timed samples and checks a running level session against them.
 * Pulse and Fade_Outs build the animations; Expect_Timeline expands each into four samples, adds
 * them to the caller's own, sorts them all by time and runs the session from one to the next. At
 * each sample it takes a fresh state and compares a node's property, a field of the layer or a
 * node's absence.
 */
#include "timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/dump.h"
#include "support/eases.h"

namespace game_timeline {

namespace {

using test_support::Value;

// Opacity is a whole number the engine rounds to; scales and places are
// floats stepped by float frame times.
double Tolerance(const std::string& property) {
    // Rounding to a whole number moves a value by up to 0.5. Places run to hundreds, where a
    // float's own steps are coarser than near 1, so they get a wider bound than scales.
    if (property == "opacity") return 0.5;
    if (property == "sx" || property == "sy") return 1e-5;
    return 1e-3;
}

long long Frames(double seconds) { return std::llround(seconds * 60); }

}  // namespace

std::vector<Animation> Pulse(const std::string& what, const std::string& node, double clock, double leg, double factor,
                             engine::Vec2 rest, engine::Vec2 from) {
    return {
        {what + " up", node, "sx", clock, leg, from.x, factor * rest.x},
        {what + " up", node, "sy", clock, leg, from.y, factor * rest.y},
        {what + " back", node, "sx", clock + leg, leg, factor * rest.x, rest.x},
        {what + " back", node, "sy", clock + leg, leg, factor * rest.y, rest.y},
    };
}

std::vector<Animation> Fade_Outs(const std::vector<std::string>& nodes, double clock, double seconds) {
    std::vector<Animation> fades;
    for (const std::string& node : nodes) {
        fades.push_back({node + " fades out", node, "opacity", clock, seconds, 255, 0});
    }
    return fades;
}

void Expect_Timeline(test_support::Level_Session& session, const std::vector<Animation>& animations,
                     std::vector<Sample> samples) {
    for (const Animation& animation : animations) {
        for (const double share : {0.25, 0.5, 0.75, 1.0}) {
            const long long frames = Frames(share * animation.seconds);
            // Progress comes from the rounded frame, not from the share: a quarter of 0.5 s is 7.5
            // frames, rounded to 8, so the value is taken at 8/30. The duration is the divisor and
            // must round to at least one frame.
            const double progress = static_cast<double>(frames) / static_cast<double>(Frames(animation.seconds));
            std::optional<double> value = test_support::Between(animation.from, animation.to, progress);
            if (share == 1.0 && animation.leaves) value.reset();
            samples.push_back({animation.what + ", " + std::to_string(frames) + " frames in", animation.node,
                               animation.property, animation.clock + static_cast<double>(frames) / 60, value});
        }
    }
    // Animations may overlap, but the session runs forward through one list; rows at equal times
    // keep the order they were added in.
    std::stable_sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.at < b.at; });
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.what + " (" + sample.node + " at " + std::to_string(sample.at) + " s)");
        ASSERT_NEAR(sample.at * 60, static_cast<double>(Frames(sample.at)), 1e-6) << "not on a whole frame";
        session.Run_To(sample.at);
        const Value state = session.State();
        if (sample.node.empty()) {
            EXPECT_EQ(state[sample.property].number(), sample.expected);
            continue;
        }
        // A field's name wins; the picture is tried only when no node has that name.
        const Value* node = test_support::Find_Node(state["nodes"], sample.node);
        const std::vector<Value> showing =
            node ? std::vector<Value>{} : test_support::Nodes_Where(state, "image", sample.node);
        ASSERT_LE(showing.size(), 1u) << "which of the nodes showing it?";
        if (!showing.empty()) node = &showing.front();
        if (!sample.expected) {
            EXPECT_EQ(node, nullptr) << "still in the layer";
            continue;
        }
        ASSERT_NE(node, nullptr) << "not in the layer";
        EXPECT_NEAR((*node)[sample.property].number(), *sample.expected, Tolerance(sample.property));
    }
}

}  // namespace game_timeline
