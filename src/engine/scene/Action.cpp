/*
 * Builds the actions that change a node over time. An action is a recipe: starting it on a node
 * gives a run, which is called once a frame and says whether it is over. A run takes the time it
 * needs out of the step and leaves the rest there, so that actions in a row lose no time between
 * frames. Nearly everything rests on two helpers, one for a change over a span of time and one for
 * running actions in turn. Runs hold the node by reference and so must not outlive it.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace act {
namespace {

using Apply = std::function<void(float fraction)>;

// `begin` looks at the node when the action starts, and returns what to do on each frame.
Action timed(float seconds, std::function<Apply(Node&)> begin) {
    return {[seconds, begin = std::move(begin)](Node& node) -> ActionRun {
        return [seconds, apply = begin(node), elapsed = 0.0f](ActionStep& step) mutable {
            elapsed += step.seconds;
            // With no duration this holds on the first step, so the division below never sees a
            // zero.
            const bool over = elapsed >= seconds - kTimeTolerance;
            // What is left over goes to the next action: 0.4 s into an action of 0.5 s, a step of
            // 0.3 s leaves 0.2 s. It is written before `apply`, which may run a callback or remove
            // the node.
            step.seconds = over ? std::max(0.0f, elapsed - std::max(0.0f, seconds)) : 0;
            apply(over ? 1 : elapsed / seconds);
            return over;
        };
    }};
}

Vec2 between(Vec2 from, Vec2 to, float fraction) {
    return {std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction)};
}

// Runs `actions` round and round until `count` of them are over; a negative count never ends.
Action cycle(std::vector<Action> actions, int count) {
    return {[actions = std::move(actions), count](Node& node) -> ActionRun {
        // `left` counts single actions, not rounds. The run has its own copy of `actions`, so one
        // action can be started many times.
        return [&node, actions, left = count, next = size_t{0}, run = ActionRun()](ActionStep& step) mutable {
            float atLastLap = -1;
            while (left != 0 && !step.stopped) {
                if (!run) {
                    // An endless action that takes no time still gives the frame back.
                    if (left < 0 && std::exchange(atLastLap, step.seconds) == step.seconds) return false;
                    // Started only when its turn comes, so that it sees the node as the one before
                    // left it.
                    run = actions[next].start(node);
                    next = (next + 1) % actions.size();
                }
                if (!run(step)) return false;
                run = nullptr;
                if (left > 0) --left;
            }
            return true;
        };
    }};
}

}  // namespace

Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return timed(seconds, [apply = std::move(apply)](Node& node) -> Apply {
        return [&node, apply](float fraction) { apply(node, fraction); };
    });
}

Action moveTo(float seconds, Vec2 position) {
    return timed(seconds, [position](Node& node) -> Apply {
        return [&node, position, from = node.position()](float t) {
            node.setPosition(between(from, position, t));
        };
    });
}

// The target is worked out at the start, so each lap of a repeat goes on from where the last
// ended. Two at once do not add up, as each sets the whole position.
Action moveBy(float seconds, Vec2 offset) {
    return {[=](Node& node) { return moveTo(seconds, node.position() + offset).start(node); }};
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return timed(seconds, [=](Node& node) -> Apply {
        return [=, &node, from = Vec2(node.scaleX(), node.scaleY())](float t) {
            const Vec2 scale = between(from, {scaleX, scaleY}, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return {[=](Node& node) {
        // Whole turns go first, then the shorter way is taken: from 725 to -10 the node is set to
        // 5 and turns by -15. One correction is enough for targets from -180 to 180.
        node.setRotation(std::fmod(node.rotation(), 360.0f));
        float turn = degrees - node.rotation();
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        return rotateBy(seconds, turn).start(node);
    }};
}

Action rotateBy(float seconds, float degrees) {
    return timed(seconds, [degrees](Node& node) -> Apply {
        return [&node, degrees, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

// Starts from 0 whatever the opacity was.
Action fadeIn(float seconds) {
    return tween(seconds, [](Node& node, float t) { node.setOpacity(static_cast<int>(255 * t)); });
}

Action fadeOut(float seconds) {
    return tween(seconds, [](Node& node, float t) { node.setOpacity(static_cast<int>(255 * (1 - t))); });
}

Action orbit(float seconds, float fromDegrees, float byDegrees) {
    return tween(seconds, [=](Node& node, float t) { node.setOrbit(fromDegrees + byDegrees * t); });
}

Action animate(std::vector<std::string> pictures, float secondsPerFrame) {
    const float seconds = secondsPerFrame * static_cast<float>(pictures.size());
    return tween(seconds, [pictures = std::move(pictures)](Node& node, float t) {
        auto* const sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || pictures.empty()) return;
        const auto frame = static_cast<size_t>(t * static_cast<float>(pictures.size()));
        // Four pictures at 0.6 of the time give 2.4, so index 2; at the end the index would be 4,
        // hence the limit.
        const std::string& picture = pictures[std::min(frame, pictures.size() - 1)];
        if (sprite->picture() != picture) sprite->setPicture(picture);
    });
}

Action delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

// Takes no time: the whole step passes on to what follows.
Action call(std::function<void()> callback) {
    return tween(0, [callback = std::move(callback)](Node&, float) {
        if (callback) callback();
    });
}

Action removeSelf() {
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions) {
    // Counted before the move empties the vector.
    const auto count = static_cast<int>(actions.size());
    return cycle(std::move(actions), count);
}

Action spawn(std::vector<Action> actions) {
    return {[actions = std::move(actions)](Node& node) -> ActionRun {
        std::vector<ActionRun> runs;
        runs.reserve(actions.size());
        for (const Action& action : actions) runs.push_back(action.start(node));
        return [runs = std::move(runs)](ActionStep& step) mutable {
            const float given = step.seconds;
            std::erase_if(runs, [&](ActionRun& run) {
                // Each gets the whole step, and the least left over counts: delays of 0.1 s and
                // 0.3 s leave 0.1 s of a step of 0.4 s.
                ActionStep own{given, step.stopped};
                const bool over = step.stopped || run(own);
                step.seconds = std::min(step.seconds, own.seconds);
                return over;
            });
            return runs.empty();
        };
    }};
}

Action repeat(Action action, int times) {
    // A negative count would run for ever, so it becomes 0, which is over at once.
    return cycle({std::move(action)}, std::max(0, times));
}

Action forever(Action action) {
    return cycle({std::move(action)}, -1);
}

}  // namespace act

std::vector<std::string> pictureSeries(const char* pattern, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back(format(pattern, number));
    return names;
}

}  // namespace engine
