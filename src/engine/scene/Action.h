#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Geometry.h"

namespace engine {

class Node;

/// The time handed to a running action. It takes what it uses, so that the next in a sequence gets the rest.
struct ActionStep {
    float seconds;
    const bool& stopped;  ///< turns true when a callback stops the action or removes its node
};

/// Advances one run of an action; true once it is over.
using ActionRun = std::function<bool(ActionStep&)>;

/// The description of a change over time. It is a value: one can run on many nodes, or many times.
struct Action {
    std::function<ActionRun(Node&)> start;
};

namespace act {

/// Calls `apply(node, fraction)` every frame, with the fraction going from 0 to exactly 1.
Action tween(float seconds, std::function<void(Node&, float fraction)> apply);

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// From opacity 0 to 255, and from 255 to 0, whatever the node had.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Walks the viewer round the node's vertical axis: edge-on at 90 degrees, mirrored at 180.
Action orbit(float seconds, float fromDegrees, float byDegrees);
/// Shows the pictures on a sprite, one after the other; the last one stays.
Action animate(std::vector<std::string> pictures, float secondsPerFrame);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action removeSelf();

Action sequence(std::vector<Action> actions);
/// All at once, until the longest is over.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action forever(Action action);

}  // namespace act

/// The picture names of a numbered series: `pattern` holds one "%d".
std::vector<std::string> pictureSeries(const char* pattern, int first, int last);

}  // namespace engine
