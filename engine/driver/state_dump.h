#pragma once
// The driver's state dump: one JSON object on one line.
//
//   time        virtual seconds since launch (frames / 60)
//   scene       className() of the running layer, null when there is none
//   <field>...  each named field of the layer (FieldVisitor): ints as
//               integers, bools as booleans, floats as numbers, points and
//               sizes as [a, b], arrays as JSON arrays whose element 0 is the
//               game's first index (Star_Earned[1] is element 0 when the game
//               counts from 1)
//   touch_paused   whether the layer's own touch listener is paused
//   nodes       the layer's children, each {name?, image | text, x, y, sx, sy,
//               rotation, opacity, visible, z, enabled (menus and menu items),
//               color [r, g, b] and font_size (labels), w, h, children}; `name`
//               is the field that keeps the node ("Start_Btn", "Tile_Sprite[3]")
//               or else the node's own name, absent when it has neither
//   sounds      audio calls since the last dump: {call, file?, loop?, volume?,
//               pitch?, pan?, gain?}; the game's calls as it made them, the
//               same headless and in the window, played there or not
//   host        host commands since the last dump
//   log         log lines since the last dump (see LogEntry::line)
//   store       every key and value
//   <global>... the application's globals (Application::visitGlobals)
//
// Numbers from floats are the shortest text that reads back as the same
// float (0.123f prints as 0.123); ints are printed as integers.

#include <map>
#include <span>
#include <string>

#include "engine/driver/log_capture.h"
#include "engine/driver/recording_audio.h"

namespace engine {
class Application;
class Layer;
}  // namespace engine

namespace engine::driver {

struct DumpInput {
    double time = 0;
    const Layer* layer = nullptr;
    const Application* app = nullptr;
    std::span<const AudioCall> sounds;
    std::span<const std::string> host;
    std::span<const LogEntry> log;
    std::map<std::string, int> store;
};

std::string stateDump(const DumpInput& input);

}  // namespace engine::driver
