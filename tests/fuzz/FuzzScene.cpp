// The scene loader on any bytes: a scene file that builds, or one line naming what is wrong.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/storage/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::test::TempFolder folder;
    static const std::string path = folder.File("scene.json");
    // One world for every input (a fresh one each time would cost more than the load), deleted
    // at exit before the registry of objects: made first, that registry is destroyed last.
    static engine::World* world = [] {
        engine::LogCapture::SetEcho(false);
        auto* made = new engine::World();
        made->Destroy(made->CreateObject("first object"));
        std::atexit([] { delete world; });
        return made;
    }();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    world->Scenes().LoadFileNow(path);
    world->Frame();  // what was built lives one frame: awake, started, updated, drawn
    engine::LogCapture::Clear();
    return 0;
}
