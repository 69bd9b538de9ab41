/*
 * Gives tests behaviours whose calls can be compared as plain text. Each callback of a recorder
 * adds one entry to the journal, so entries from several recorders stand in the order the engine
 * made the calls. The second class is for tests that need a component but no entries.
 */
#pragma once
// Test behaviours that write what happens to them into one shared journal.
#include <string>
#include <vector>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace test {

// Returned by reference so that tests can clear it between steps; nothing here ever empties it.
std::vector<std::string>& Journal();

class Recorder : public engine::Behaviour {
public:
    // Comes first in every entry. Tests with several recorders set it after AddComponent, so
    // entries made while the component is being added still say "r".
    std::string label = "r";
    int hits = 0;
    // Keeps the argument of the latest TakeFloat call, since the journal notes the call without
    // its value.
    float lastFloat = 0.0f;
    engine::Ref<engine::SceneObject> other;
    engine::Ref<Recorder> peer;
    std::vector<engine::Ref<engine::SceneObject>> list;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Hit() { ++hits; Note("Hit"); }
    void TakeFloat(float f) { lastFloat = f; Note("TakeFloat"); }
    engine::Routine Counting();

    // Joins label and event with a dot, as in "r.Awake"; tests compare this exact form.
    void Note(const std::string& what) { Journal().push_back(label + "." + what); }
    static void Reflect(engine::Reflection<Recorder>& r);
};

/// Does nothing each frame: only lifecycle.
class Quiet : public engine::Behaviour {
public:
    int value = 0;
    static void Reflect(engine::Reflection<Quiet>& r) { r.Field("value", &Quiet::value); }
};

}  // namespace test
