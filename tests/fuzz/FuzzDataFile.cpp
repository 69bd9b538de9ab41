// The local data file on any bytes: the saved record read back, or one line naming the file.
// What reads back is saved again and must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/TempFolder.h"
#include "game/remote/KOR_DataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using game::KOR_Sdk::KOR_Ads;
    static engine::test::TempFolder folder;
    // One world for every input, for its data folder; deleted at exit.
    static engine::World* world = [] {
        engine::LogCapture::SetEcho(false);
        engine::WorldOptions options;
        options.dataDir = folder.Path();
        auto* made = new engine::World(options);
        std::atexit([] { delete world; });
        return made;
    }();
    std::ofstream(KOR_Ads::FilePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (const auto read = KOR_Ads::GetData()) {
        KOR_Ads::SaveKOR_DataFile(*read);
        const auto again = KOR_Ads::GetData();
        if (!again || game::KOR_Sdk::ToJson(*again) != game::KOR_Sdk::ToJson(*read)) std::abort();
    }
    engine::LogCapture::Clear();
    return 0;
}
