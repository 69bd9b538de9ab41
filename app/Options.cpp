/*
 * Turns the command line into an Options value, or into an exit code when the program should not
 * go on. The small parsers at the top work as checks while CLI11 reads the arguments, and some of
 * them run again afterwards to convert text that was kept as strings. That second pass
 * dereferences their results untested, so an option's check must refuse whatever its conversion
 * can't handle. Rules between options, such as --replay ruling out --record, are declared before
 * the parse so that CLI11 enforces them.
 */
#include "app/Options.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <tuple>

#include <CLI/CLI.hpp>

namespace app {
namespace {

/// A check that `parse` can use the whole value; else "expects WHAT, not "VALUE"".
CLI::Validator Accepts(const std::string& what, std::function<bool(const std::string&)> parse) {
    // CLI11 takes an empty string from a validator as success and other text as the error message.
    // Both captures are copies, because the validator runs after this call has returned.
    return CLI::Validator(
        [what, parse](std::string& value) {
            return parse(value) ? std::string() : "expects " + what + ", not \"" + value + "\"";
        },
        "");
}

// Digits only, and few enough to fit an int.
std::optional<int> WholeNumber(const std::string& text) {
    // Nine digits reach at most 999999999, below the 2147483647 an int holds, so atoi can't
    // overflow. A sign, space or decimal point fails the digit test; "007" gives 7.
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::atoi(text.c_str());
}

bool AtLeast(const std::string& text, int least) {
    const auto n = WholeNumber(text);
    return n && *n >= least;
}

std::optional<uint32_t> Seed(const std::string& text) {
    // Ten digits can exceed 32 bits but not 64, so the range is tested after the conversion:
    // 4294967295 passes and 4294967296 is refused.
    if (text.empty() || text.size() > 10 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    const unsigned long long n = std::strtoull(text.c_str(), nullptr, 10);
    if (n > UINT32_MAX) return std::nullopt;
    return uint32_t(n);
}

bool PositiveSeconds(const std::string& text) {
    char* end = nullptr;
    const float s = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it can't use, so "5s" leaves end on the s and fails.
    // Empty text needs its own test, as end then points at the terminator too. NaN and infinity
    // fail the comparisons.
    return !text.empty() && *end == '\0' && s > 0.0f && s < 1e9f;
}

std::optional<std::pair<int, int>> WindowSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    // The split is at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2",
    // which is not a whole number. A missing side is empty text and fails the same way.
    const auto w = WholeNumber(text.substr(0, x)), h = WholeNumber(text.substr(x + 1));
    if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384) return std::nullopt;
    return std::pair(*w, *h);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App cli("Hideout, a 3D hidden-object puzzle game.", "hideout");
    cli.get_formatter()->column_width(34);

    // Without the override a flag is either there or not: --headless=false is an error, not a way
    // to switch it off.
    cli.add_flag("--headless", o.headless, "no window, no sound: null backends (tests, bots, servers)")
        ->disable_flag_override();
    cli.add_option("--scene", o.scene, "start at scene N of content/scenes.json (0 splash, 1 menu, 2... levels)")
        ->type_name("N")
        ->check(Accepts("a scene number, 0 or more", [](const std::string& v) { return AtLeast(v, 0); }));
    cli.add_option("--data-dir", o.dataDir, "where progress is stored (also HIDEOUT_DATA_DIR)")->type_name("DIR");
    std::string size;
    cli.add_option("--size", size, "window size in pixels (default 540x960)")
        ->type_name("WxH")
        ->check(Accepts("WxH in pixels, each from 64 to 16384, e.g. 540x960",
                        [](const std::string& v) { return WindowSize(v).has_value(); }));
    auto* screenshot = cli.add_option("--screenshot", o.screenshot, "render --frames frames offscreen, write a PNG, exit")
                           ->type_name("FILE");
    cli.add_option("--frames", o.frames, "frames to render before the screenshot (default 60)")
        ->type_name("N")
        ->check(Accepts("a number of frames, 1 or more", [](const std::string& v) { return AtLeast(v, 1); }))
        ->needs(screenshot);
    // Kept as text because it holds either a number or the word "all"; it becomes an int after the
    // parse.
    std::string autoplay;
    auto* bot = cli.add_option("--autoplay", autoplay, "the bot plays N levels (or every level) from the stored progress")
                    ->type_name("N|all")
                    ->check(Accepts("a number of levels, 1 or more, or \"all\"",
                                    [](const std::string& v) { return v == "all" || AtLeast(v, 1); }));
    cli.add_option("--bot-fail", o.botFail,
                   "the bot lets the clock of its Nth level run out, revives once with cash and once with a video, "
                   "then finishes it")
        ->type_name("N")
        ->check(Accepts("a level number, 1 or more", [](const std::string& v) { return AtLeast(v, 1); }))
        ->needs(bot);
    cli.add_option("--levels-csv", o.levelsCsv, "the bot writes a row of figures per completed level to FILE")
        ->type_name("FILE")
        ->needs(bot);
    auto* headless = cli.get_option("--headless");
    float seconds = 0.0f;
    auto* secondsOption =
        cli.add_option("--seconds", seconds, "headless: run S seconds of game time, then quit (default 5; with --input, at most S)")
            ->type_name("S")
            ->check(Accepts("seconds of game time, above 0", PositiveSeconds))
            ->needs(headless);
    cli.add_flag("--dev", o.dev, "developer mode")->disable_flag_override();
    std::vector<std::string> settings;
    // Each --set takes exactly one value; a vector option would otherwise swallow the arguments
    // after it. The check wants a key before the first '=', but the value may be empty.
    cli.add_option("--set", settings, "override a setting of content/settings.json (also HIDEOUT_<KEY>); repeatable")
        ->type_name("key=value")
        ->allow_extra_args(false)
        ->check(Accepts("key=value", [](const std::string& v) { return v.find('=') != std::string::npos && v[0] != '='; }));
    std::string remoteBase;
    cli.add_option("--remote-base", remoteBase,
                   "the maker's web server the remote settings come from (default: the bundled copy, content/remote)")
        ->type_name("URL")
        ->check(Accepts("an http://, https:// or file: URL", [](const std::string& v) {
            return v.rfind("http://", 0) == 0 || v.rfind("https://", 0) == 0 || v.rfind("file:", 0) == 0;
        }));
    std::string seed;
    auto* seedOption = cli.add_option("--seed", seed, "start the random draws from N, the same on every run (default: a new seed)")
                           ->type_name("N")
                           ->check(Accepts("a whole number from 0 to 4294967295",
                                           [](const std::string& v) { return Seed(v).has_value(); }));
    auto* record = cli.add_option("--record", o.record, "write every input and random draw of the session to FILE (JSON lines)")
                       ->type_name("FILE");
    auto* input = cli.add_option("--input", o.input, "play the actions of a hand-written input script")->type_name("FILE");
    auto* replay = cli.add_option("--replay", o.replay, "play a recorded session again, then print the state hash")
                       ->type_name("FILE");

    // CLI11 applies an exclusion in both directions, so each pair is declared on one side only.
    bot->excludes(screenshot);
    input->excludes(bot);
    record->excludes(screenshot);
    secondsOption->excludes(bot)->excludes(screenshot);
    replay->excludes(cli.get_option("--scene"))
        ->excludes(cli.get_option("--size"))
        ->excludes(cli.get_option("--set"))
        ->excludes(cli.get_option("--dev"))
        ->excludes(bot)
        ->excludes(input)
        ->excludes(record)
        ->excludes(secondsOption)
        ->excludes(seedOption)
        ->excludes(screenshot);

    try {
        // CallForHelp is itself a ParseError, so its handler must come first; otherwise --help
        // would end as an error with exit code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "hideout: %s (see hideout --help)\n", e.what());
        exitCode = 2;
        return std::nullopt;
    }
    if (!size.empty()) std::tie(o.width, o.height) = *WindowSize(size);
    // The check refuses a typed 0, so 0 is free to stand for "all"; "3" gives 3.
    if (!autoplay.empty()) o.autoplay = autoplay == "all" ? 0 : int(*WholeNumber(autoplay));
    // The count tells a given option from an absent one, which leaves o.seconds unset for the
    // caller to choose.
    if (secondsOption->count()) o.seconds = seconds;
    if (!seed.empty()) o.seed = Seed(seed);
    for (const std::string& s : settings) {
        // Splitting at the first '=' lets a value contain more of them: "a=b=c" stores "b=c" under
        // "a". When a key is repeated, the last one wins.
        const size_t eq = s.find('=');
        o.settings[s.substr(0, eq)] = s.substr(eq + 1);
    }
    // Stored after the loop, so --remote-base wins over a --set of the same key.
    if (!remoteBase.empty()) o.settings["remoteBase"] = remoteBase;
    return o;
}

}  // namespace app
