// The maker's three remote files on any bytes, read as the game reads them: a record, or one
// error naming the field. The first byte picks the record.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/scene/ContentJson.h"
#include "game/remote/KOR_Records.h"

namespace {

template <class Record>
void Read(const engine::ContentJson& parsed) {
    Record record;
    game::KOR_Sdk::FromJson(parsed.root, record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        const engine::ContentJson parsed = engine::ParseContentJson(text, "remote file");
        if (!parsed || parsed.root.is_discarded()) return 0;
        switch (data[0] % 3) {
            case 0: Read<game::KOR_Sdk::RemoteSettings_KOR>(parsed); break;
            case 1: Read<game::KOR_Sdk::CreativeGroup>(parsed); break;
            default: Read<game::KOR_Sdk::AppsList>(parsed); break;
        }
    } catch (const std::exception&) {
        // The game turns these into "Could not parse config file ...": a refusal, not a fault.
    }
    return 0;
}
