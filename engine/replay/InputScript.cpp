/*
 * Parses a script of player actions and plays it through the scripted input of the InputSystem.
 * Load checks every line up front, so that Begin can index its numbers without testing them. Step
 * then works through the actions in order, holding each back until the scripted input is idle, any
 * wait has run out and the action's own conditions are met. Times are game time, read from
 * Time::time.
 */
#include "engine/replay/InputScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// One row per action word: it tells Load how many arguments to expect and what range each must lie
// in, and gives the text for the error.
struct Form {
    const char* name;
    int numbers;     // -1: one name instead
    int fractions;   // how many of the numbers, from the first, are fractions of the screen
    const char* usage;
};

// The rows must stay in the order of InputScript::Kind, because Load casts the row's index to the
// kind.
constexpr std::array<Form, 7> kForms = {{
    {"tap", 2, 2, "X Y: fractions of the screen (0 to 1) from its bottom-left corner"},
    {"drag", 5, 4, "X1 Y1 X2 Y2 SECONDS: fractions of the screen (0 to 1), then seconds above 0"},
    {"pinch", 5, 4, "X Y FROM_GAP TO_GAP SECONDS: fractions of the screen (0 to 1, the gaps of its width), then seconds above 0"},
    {"key", -1, 0, "the NAME of one key"},
    {"wait", 1, 0, "SECONDS of game time, above 0"},
    {"wait-state", -1, 0, "the NAME of one game state"},
    {"quit", 0, 0, "nothing more"},
}};

constexpr const char* kActions = "tap, drag, pinch, key, wait, wait-state or quit";

// The whole word must be a number: "12x" stops at the x and is refused, and so are "nan" and
// "1e999", which is not finite. An empty word needs its own test, as strtod ends at its terminator
// just as it does after a good number.
std::optional<double> Number(const std::string& word) {
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    return list;
}

// The screen size is read when an action begins, not when the script is loaded, so a resize in
// between is taken into account.
glm::vec2 OnScreen(double x, double y) { return {float(x * Screen::width), float(y * Screen::height)}; }

}  // namespace

std::optional<InputScript> InputScript::Load(const std::string& path, const GameStates& states, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    InputScript script;
    script.path_ = path;
    script.states_ = states;
    std::string text;
    for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
        // Only the words lose the comment; `action.text` keeps the full line for Position. Without
        // a # find gives npos, and substr takes the whole line.
        std::istringstream words(text.substr(0, text.find('#')));
        std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
        if (w.empty()) continue;
        const std::string where = path + ":" + std::to_string(lineNumber) + ": ";
        Action action;
        action.line = lineNumber;
        action.text = text;
        // Index of the action word. In "at 2.5 tap 0.5 0.25" it becomes 2, which leaves two
        // arguments for tap.
        size_t first = 0;
        if (w[0] == "at") {
            const auto at = w.size() > 1 ? Number(w[1]) : std::nullopt;
            if (!at || *at < 0.0) {
                error = where + "\"at\" takes the seconds of game time since the script began, 0 or more, then an action";
                return std::nullopt;
            }
            action.at = *at;
            first = 2;
        }
        // Only a line that holds just "at" and its number gets here, so `w[1]` exists.
        if (first >= w.size()) {
            error = where + "an action must follow \"at " + w[1] + "\": " + kActions;
            return std::nullopt;
        }
        const Form* form = nullptr;
        for (size_t i = 0; i < kForms.size(); ++i)
            if (w[first] == kForms[i].name) {
                form = &kForms[i];
                action.kind = Kind(i);
            }
        if (!form) {
            error = where + "unknown action \"" + w[first] + "\": expected " + kActions;
            return std::nullopt;
        }
        const std::vector<std::string> args(w.begin() + long(first) + 1, w.end());
        const size_t wanted = form->numbers < 0 ? 1 : size_t(form->numbers);
        bool good = args.size() == wanted;
        // The leading numbers are fractions, 0 and 1 included; those after them must be above 0.
        // For "drag 0 0 1 1 0" the first four pass and the duration fails. Names skip the loop and
        // are checked below.
        for (size_t i = 0; good && form->numbers > 0 && i < args.size(); ++i) {
            const auto v = Number(args[i]);
            const bool fraction = int(i) < form->fractions;
            good = v && (fraction ? *v >= 0.0 && *v <= 1.0 : *v > 0.0);
            if (good) action.numbers.push_back(*v);
        }
        if (!good) {
            error = where + form->name + " takes " + form->usage;
            return std::nullopt;
        }
        if (action.kind == Kind::Key) {
            const auto key = KeyNamed(args[0]);
            if (!key) {
                error = where + "key takes one of " + KeyNameList() + ", not \"" + args[0] + "\"";
                return std::nullopt;
            }
            action.key = *key;
        } else if (action.kind == Kind::WaitState) {
            // Checking the name now keeps a misspelt state from stalling the script forever. A
            // game with no states refuses every wait-state.
            if (std::find(states.names.begin(), states.names.end(), args[0]) == states.names.end()) {
                error = where + "wait-state takes one of " + (states.names.empty() ? "no state: this game tells none" : Joined(states.names)) +
                        ", not \"" + args[0] + "\"";
                return std::nullopt;
            }
            action.state = args[0];
        }
        script.actions_.push_back(std::move(action));
    }
    return script;
}

void InputScript::Begin(World& world, const Action& a) {
    ScriptedInput& input = world.Get<InputSystem>()->scripted();
    const auto& n = a.numbers;
    switch (a.kind) {
        case Kind::Tap: input.Tap(OnScreen(n[0], n[1])); break;
        case Kind::Drag: input.Drag(OnScreen(n[0], n[1]), OnScreen(n[2], n[3]), float(n[4])); break;
        case Kind::Pinch:
            // Both gaps scale with the width alone: on a 1000 x 500 screen a gap of 0.2 is 200
            // pixels.
            input.Pinch(OnScreen(n[0], n[1]), float(n[2] * Screen::width), float(n[3] * Screen::width), float(n[4]));
            break;
        case Kind::Key: input.PressKey(a.key); break;
        case Kind::Wait: waitUntil_ = Time::time + n[0]; break;
        case Kind::Quit: world.quitRequested = true; break;
        // Nothing to begin: Step gets here only when the state is already the current one.
        case Kind::WaitState: break;
    }
}

void InputScript::Step(World& world) {
    // The first call sets the zero point for every "at".
    if (!startTime_) startTime_ = Time::time;
    const ScriptedInput& input = world.Get<InputSystem>()->scripted();
    // Idle is asked again after each Begin, so an action that leaves the input idle, such as a
    // wait-state already met, lets the next one begin in the same call.
    while (next_ < actions_.size() && input.Idle() && Time::time >= waitUntil_) {
        const Action& a = actions_[next_];
        // "at" is a lower bound: with "at 2" after an action that ends at 3.5 seconds, the action
        // begins at once. Without "at" the bound is 0.
        if (Time::time - *startTime_ < a.at) return;
        if (a.kind == Kind::WaitState && states_.current() != a.state) return;
        Begin(world, a);
        ++next_;
    }
}

bool InputScript::Done(World& world) const {
    return next_ == actions_.size() && world.Get<InputSystem>()->scripted().Idle() && Time::time >= waitUntil_;
}

std::string InputScript::Position() const {
    if (actions_.empty()) return path_ + ": no actions";
    // Once the last action has begun, `next_` is one past the end, so the last line is shown. The
    // empty script is handled above because size() - 1 would wrap around.
    const Action& a = actions_.at(std::min(next_, actions_.size() - 1));
    return path_ + ":" + std::to_string(a.line) + ": " + a.text;
}

}  // namespace engine
