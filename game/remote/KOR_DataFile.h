#pragma once
#include <optional>

#include "game/remote/KOR_Records.h"

namespace game::KOR_Sdk {

/// The local data file "/KOR_SettingsFile.kor" in the data folder: one KOR_Data as CBOR behind a
/// small header (a magic text and a format version), replaced whole and atomically, so a crash
/// while saving keeps the last good file.
class KOR_Ads {
public:
    static constexpr int kFormatVersion = 1;

    static std::string FilePath();
    static void SaveKOR_DataFile(const KOR_Data& data);
    /// None when there is no file, or it is of another layout or version, or does not read
    /// back as a KOR_Data (said in the log, naming the file).
    static std::optional<KOR_Data> GetData();
};

}  // namespace game::KOR_Sdk
