/*
 * Holds the one journal that all recorders write to, and registers the recorder's fields and
 * operations by name, so that they can be reached through reflection.
 */
#include "engine/scene/Recorder.h"

#include "engine/scene/FieldCodecs.h"

namespace test {

std::vector<std::string>& Journal() {
    // Local to the function, so it is built on first use and no other file's static set-up can
    // find it unbuilt.
    static std::vector<std::string> journal;
    return journal;
}

// Never ends by itself: it adds one hit for each step until something stops it.
engine::Routine Recorder::Counting() {
    for (;;) {
        ++hits;
        co_await engine::NextFrame{};
    }
}

void Recorder::Reflect(engine::Reflection<Recorder>& r) {
    r.Field("label", &Recorder::label)
        .Field("hits", &Recorder::hits)
        .Field("other", &Recorder::other)
        .Field("peer", &Recorder::peer)
        .Field("list", &Recorder::list)
        .Operation("Hit", &Recorder::Hit)
        .Operation("TakeFloat", &Recorder::TakeFloat)
        .Operation("Counting", &Recorder::Counting);
}

}  // namespace test

using test::Quiet;
using test::Recorder;
ENGINE_REFLECT(Recorder);
ENGINE_REFLECT(Quiet);
