/*
 * Keeps one KOR_Data on disk between runs. Saving builds the header and the CBOR bytes in memory
 * and hands them over in one write; reading tests that same header before it decodes the rest.
 * Failures on both sides go to the log, so a caller of the save learns nothing of them and a
 * reader gets an empty optional.
 */
#include "game/remote/KOR_DataFile.h"

#include "engine/device/Application.h"
#include "engine/log/Log.h"
#include "engine/scene/ContentFile.h"
#include "engine/storage/AtomicFile.h"

namespace game::KOR_Sdk {
namespace {

constexpr char kMagic[] = "KORDATA";  // with its terminating zero: 8 bytes, then the version byte
constexpr size_t kHeaderBytes = sizeof kMagic + 1;

}  // namespace

std::string KOR_Ads::FilePath() { return engine::Application::persistentDataPath() + "/KOR_SettingsFile.kor"; }

void KOR_Ads::SaveKOR_DataFile(const KOR_Data& data) {
    std::string bytes(kMagic, sizeof kMagic);
    bytes += char(kFormatVersion);
    const std::vector<uint8_t> cbor = nlohmann::json::to_cbor(ToJson(data));
    bytes.append(cbor.begin(), cbor.end());
    if (std::string error; !engine::WriteFileAtomically(FilePath(), bytes, error)) engine::LogError(error);
}

std::optional<KOR_Data> KOR_Ads::GetData() {
    const engine::ContentFile file = engine::ReadContentFile(FilePath());
    if (file.missing) return std::nullopt;
    if (!file) {
        engine::LogError(file.error);
        return std::nullopt;
    }
    // The size test must come first, because the version is then read by index: the magic fills
    // bytes 0 to 7, the version is byte 8, and the CBOR starts at 9.
    if (file.bytes.size() < kHeaderBytes || file.bytes.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0 ||
        file.bytes[sizeof kMagic] != char(kFormatVersion)) {
        engine::LogError(FilePath() + ": not a data file of format version " + std::to_string(kFormatVersion) +
                         ", not read");
        return std::nullopt;
    }
    // The CBOR decoder and FromJson both report bad content by throwing.
    try {
        KOR_Data data;
        FromJson(nlohmann::json::from_cbor(file.bytes.begin() + kHeaderBytes, file.bytes.end()), data);
        return data;
    } catch (const std::exception& e) {
        engine::LogError(FilePath() + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace game::KOR_Sdk
