/*
 * Turns a clip's JSON into time-sorted keys and events, and samples a track at a given time. Load
 * walks the root object and hands each list element to ReadTrack or ReadEvent, which pass down a
 * position text such as tracks[0].keys[2].value so that an error names the exact field. The
 * readers report bad content by throwing ClipError, which Load catches, logs with the path and
 * turns into null, so a caller gets a complete clip or none. Key values of every property share
 * one vec4 layout, which lets Sample store and blend them alike.
 */
#include "engine/ui/AnimationClip.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/platform/ContentFiles.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/ResourceCache.h"
#include "engine/ui/OperationCall.h"

namespace engine {
namespace {

struct ClipError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keyed by the spelling used in clip files. ReadTrack's error text lists the same names by hand,
// so a new property has to be added in both places, and in KeyValue and Animator::ApplyPose.
const std::map<std::string, AnimationClip::Property>& PropertyNames() {
    using P = AnimationClip::Property;
    static const std::map<std::string, P> names{
        {"anchoredPosition", P::AnchoredPosition}, {"localPosition", P::LocalPosition}, {"scale", P::Scale},
        {"rotation", P::Rotation}, {"alpha", P::Alpha}, {"color", P::Color}, {"active", P::Active}};
    return names;
}

float Number(const Json& j, const std::string& where) {
    if (!j.is_number()) throw ClipError(where + ": expected a number");
    if (!IsFloat(j)) throw ClipError(where + ": number out of range: " + j.dump());
    return j.get<float>();
}

glm::vec4 Components(const Json& j, size_t minCount, size_t maxCount, const std::string& where) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        throw ClipError(where + ": expected a list of " + std::to_string(minCount) +
                        (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
    // Components the list leaves out keep these values, so a colour given as [1, 0, 0] comes out
    // opaque, with alpha 1.
    glm::vec4 v(0.0f, 0.0f, 0.0f, 1.0f);
    for (size_t i = 0; i < j.size(); ++i) v[int(i)] = Number(j[i], where);
    return v;
}

// Packs a key's value into a vec4 by property. Single values (rotation, alpha, active) fill all
// four components, and the Animator reads them back from x.
glm::vec4 KeyValue(AnimationClip::Property property, const Json& j, const std::string& where) {
    using P = AnimationClip::Property;
    switch (property) {
        case P::AnchoredPosition: return Components(j, 2, 2, where);
        case P::LocalPosition: return Components(j, 3, 3, where);
        // One number scales all axes alike: 2 becomes (2, 2, 2).
        case P::Scale: return j.is_number() ? glm::vec4(glm::vec3(Number(j, where)), 1.0f) : Components(j, 3, 3, where);
        case P::Rotation:
        case P::Alpha: return glm::vec4(Number(j, where));
        case P::Color: return Components(j, 3, 4, where);
        case P::Active:
            if (!j.is_boolean()) throw ClipError(where + ": expected true or false");
            return glm::vec4(j.get<bool>() ? 1.0f : 0.0f);
    }
    return {};
}

// Returns a reference into `object`, so the result is valid only as long as that object lives.
const Json& Required(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) throw ClipError(where + ": missing \"" + key + "\"");
    return *it;
}

AnimationClip::Track ReadTrack(const Json& j, const std::string& where) {
    if (!j.is_object()) throw ClipError(where + ": expected an object");
    // Unknown fields are refused so that a misspelt optional one, which would otherwise just fall
    // back to its default, is reported.
    for (const auto& [key, value] : j.items())
        if (key != "property" && key != "path" && key != "relative" && key != "keys")
            throw ClipError(where + ": unknown field \"" + key + "\"");
    AnimationClip::Track track;
    const Json& property = Required(j, "property", where);
    // The type is tested first because get<std::string> on another type throws the JSON library's
    // own exception, which Load does not catch. A non-text value thus ends in the same error as an
    // unknown name.
    auto named = property.is_string() ? PropertyNames().find(property.get<std::string>()) : PropertyNames().end();
    if (named == PropertyNames().end())
        throw ClipError(where + ".property: expected one of anchoredPosition, localPosition, scale, rotation, alpha, color, active");
    track.property = named->second;
    if (auto it = j.find("path"); it != j.end()) {
        if (!it->is_string()) throw ClipError(where + ".path: expected a text");
        track.path = it->get<std::string>();
    }
    if (auto it = j.find("relative"); it != j.end()) {
        if (!it->is_boolean()) throw ClipError(where + ".relative: expected true or false");
        track.relative = it->get<bool>();
        if (track.relative && track.property != AnimationClip::Property::AnchoredPosition &&
            track.property != AnimationClip::Property::LocalPosition)
            throw ClipError(where + ".relative: only position tracks can be relative");
    }
    const Json& keys = Required(j, "keys", where);
    if (!keys.is_array() || keys.empty()) throw ClipError(where + ".keys: expected a list of at least one key");
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string at = where + ".keys[" + std::to_string(i) + "]";
        if (!keys[i].is_object()) throw ClipError(at + ": expected {\"time\": ..., \"value\": ...}");
        AnimationClip::Key key;
        key.time = Number(Required(keys[i], "time", at), at + ".time");
        key.value = KeyValue(track.property, Required(keys[i], "value", at), at + ".value");
        track.keys.push_back(key);
    }
    // Stable, so keys with the same time stay in file order. Such a pair makes a jump: between
    // other keys, the track runs towards the first one's value and continues from the second one's
    // at that very time.
    std::stable_sort(track.keys.begin(), track.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return track;
}

AnimationClip::Event ReadEvent(const Json& j, const std::string& where) {
    if (!j.is_object()) throw ClipError(where + ": expected an object");
    AnimationClip::Event event;
    event.time = Number(Required(j, "time", where), where + ".time");
    const Json& operation = Required(j, "operation", where);
    if (!operation.is_string() || operation.get<std::string>().empty())
        throw ClipError(where + ".operation: expected the name of an operation");
    event.operation = operation.get<std::string>();
    if (auto it = j.find("argument"); it != j.end()) {
        try {
            event.argument = ValueFromJson(*it);
        } catch (const FieldError& e) {
            // Rethrown as ClipError, the type Load handles, with the field's position added.
            throw ClipError(where + ".argument: " + e.what());
        }
    }
    return event;
}

}  // namespace

glm::vec4 AnimationClip::Track::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than `time`. The returns above have dealt with both ends, so there
    // is a key on each side and `next - 1` exists.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    // Active is a switch and holds the earlier key's value instead of blending.
    if (property == Property::Active || b.time <= a.time) return a.value;
    // Keys of 0 at time 0 and 150 at time 1.2 give 50 at time 0.4.
    return glm::mix(a.value, b.value, (time - a.time) / (b.time - a.time));
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& name, const ContentFiles& content, const std::string& path) {
    const ContentJson read = ReadContentJson(content, path);
    if (!read) {
        LogError(read.error);
        return nullptr;
    }
    const Json& root = read.root;
    try {
        if (root.is_discarded() || !root.is_object()) throw ClipError("not a JSON object");
        for (const auto& [key, value] : root.items())
            if (key != "length" && key != "loop" && key != "tracks" && key != "events")
                throw ClipError("unknown field \"" + key + "\"");
        // Owned only by this function until it is returned, so an error halfway through drops the
        // partly read clip.
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        if (auto it = root.find("loop"); it != root.end()) {
            if (!it->is_boolean()) throw ClipError("loop: expected true or false");
            clip->loop = it->get<bool>();
        }
        if (auto it = root.find("tracks"); it != root.end()) {
            if (!it->is_array()) throw ClipError("tracks: expected a list");
            for (size_t i = 0; i < it->size(); ++i) clip->tracks.push_back(ReadTrack((*it)[i], "tracks[" + std::to_string(i) + "]"));
        }
        if (auto it = root.find("events"); it != root.end()) {
            if (!it->is_array()) throw ClipError("events: expected a list");
            for (size_t i = 0; i < it->size(); ++i) clip->events.push_back(ReadEvent((*it)[i], "events[" + std::to_string(i) + "]"));
            std::stable_sort(clip->events.begin(), clip->events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        }
        float last = 0.0f;
        // back() relies on ReadTrack refusing an empty key list, and is the latest key because the
        // keys are sorted.
        for (const Track& t : clip->tracks) last = std::max(last, t.keys.back().time);
        for (const Event& e : clip->events) last = std::max(last, e.time);
        clip->length = last;
        // A given length may be shorter than the last key or event. The Animator never plays past
        // the length, so later events do not fire and later keys only shape the blend leading up
        // to them.
        if (auto it = root.find("length"); it != root.end()) {
            clip->length = Number(*it, "length");
            if (clip->length < 0.0f) throw ClipError("length: expected a number of seconds, not below 0");
        }
        // The Animator plays a loop by subtracting the length until the time falls below it, which
        // would never end with a length of 0.
        if (clip->loop && clip->length <= 0.0f) throw ClipError("length: a looping clip needs a length above 0");
        return clip;
    } catch (const ClipError& e) {
        LogError(path + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<AnimationClip> LoadAnimationClip(const std::string& name, ResourceCache& cache) {
    const std::string path = cache.FindFile(name, {".anim.json"});
    if (path.empty()) {
        LogError("no animation clip \"" + name + ".anim.json\" under " + cache.content().where());
        return nullptr;
    }
    return AnimationClip::Load(name, cache.content(), path);
}

ENGINE_RESOURCE_LOADER(AnimationClip, LoadAnimationClip);

}  // namespace engine
