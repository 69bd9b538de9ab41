#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/glm.hpp>

#include "engine/scene/Value.h"

namespace engine {

class ContentFiles;
class ResourceCache;

/// A small keyframe animation, loaded by name from "<name>.anim.json" under content/:
///
///     {"length": 1.2, "loop": false,
///      "tracks": [{"property": "anchoredPosition", "relative": true, "path": "Label",
///                  "keys": [{"time": 0, "value": [0, 0]}, {"time": 1.2, "value": [0, 150]}]}, ...],
///      "events": [{"time": 1.2, "operation": "GameObjects_Disable", "argument": 3}]}
///
/// Properties and their values: "anchoredPosition" [x, y] (reference pixels),
/// "localPosition" [x, y, z], "scale" [x, y, z] or one number, "rotation" z degrees, "alpha"
/// (a CanvasGroup's alpha when the object has one, else its graphics' colour alpha), "color"
/// [r, g, b] or [r, g, b, a] (its graphics' colour), "active" true/false (held until the next
/// key). Values between keys are linear; before the first key and after the last one they hold.
/// "path" picks a descendant of the animated object ("Child/Grandchild"; empty: the object).
/// "relative" (position tracks only) adds the value to where the target was when the clip
/// started. "length" defaults to the last key or event time. Events call the named operation
/// on the animated object's components when the playback passes their time.
class AnimationClip {
public:
    enum class Property { AnchoredPosition, LocalPosition, Scale, Rotation, Alpha, Color, Active };

    struct Key {
        float time = 0.0f;
        glm::vec4 value{0.0f};
    };
    struct Track {
        std::string path;
        Property property = Property::LocalPosition;
        bool relative = false;
        std::vector<Key> keys;  // by time

        glm::vec4 Sample(float time) const;
    };
    struct Event {
        float time = 0.0f;
        std::string operation;
        Value argument;
    };

    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  // by time

    /// Reads a clip's content file; null with one error line naming the file and the field when
    /// it is bad.
    static std::shared_ptr<AnimationClip> Load(const std::string& name, const ContentFiles& content, const std::string& path);
};

std::shared_ptr<AnimationClip> LoadAnimationClip(const std::string& name, ResourceCache& cache);

}  // namespace engine
