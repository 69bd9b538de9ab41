// The recording reader on any bytes: a recording, or "FILE:LINE: what is wrong".
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/replay/Recording.h"
#include "engine/storage/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::test::TempFolder folder;
    static const std::string path = folder.File("session.jsonl");
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    std::string error;
    engine::LoadRecording(path, error);
    return 0;
}
