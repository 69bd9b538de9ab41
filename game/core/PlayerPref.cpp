/*
 * Turns a tag, a text value and a type into one stored preference. SetPlayerPref parses the text
 * according to the type and writes it only if the whole text is valid; otherwise it logs an error
 * and leaves the stored value alone. The reflected operation lets it be triggered by name.
 */
#include "game/core/PlayerPref.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/storage/PlayerPrefs.h"

namespace game {
namespace {

// Whole-text parses: a value that does not parse writes nothing.
bool ParseAll(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both checks are needed: "12a" parses as 12 but stops before the end, while a number too
    // large for int sets the error code. Leading blanks and a plus sign fail too.
    return ec == std::errc() && ptr == end;
}

// strtof, as libc++ 13 has no floating-point from_chars; it alone would skip leading blanks.
bool ParseAll(const std::string& text, float& out) {
    // Empty text must be refused here, since strtof would stop at its start, which is also its
    // end, and the result would pass as 0.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    out = std::strtof(text.c_str(), &end);
    // The end pointer must reach the full size, so "1.5x" fails.
    return errno == 0 && end == text.c_str() + text.size();
}

}  // namespace

void PlayerPref::SetPlayerPref() {
    const auto& s = playerPrefSetting;
    switch (s.dataType) {
        case DataType::int_: {
            int v = 0;
            if (!ParseAll(s.playerPref_Value, v)) {
                engine::LogError("SetPlayerPref: \"" + s.playerPref_Value + "\" is not an integer (key " + s.playerPref_Tag + ")");
                // Returning here also skips the closing log line, which would otherwise report a
                // value that was not stored.
                return;
            }
            engine::PlayerPrefs::SetInt(s.playerPref_Tag, v);
            break;
        }
        case DataType::float_: {
            float v = 0;
            if (!ParseAll(s.playerPref_Value, v)) {
                engine::LogError("SetPlayerPref: \"" + s.playerPref_Value + "\" is not a number (key " + s.playerPref_Tag + ")");
                return;
            }
            engine::PlayerPrefs::SetFloat(s.playerPref_Tag, v);
            break;
        }
        case DataType::string_:
            engine::PlayerPrefs::SetString(s.playerPref_Tag, s.playerPref_Value);
            break;
        // No type chosen: nothing is stored.
        case DataType::None:
            break;
    }
    engine::Log("The Value of : " + s.playerPref_Tag + " Is " + s.playerPref_Value);
}

void PlayerPrefSetting::Reflect(engine::Reflection<PlayerPrefSetting>& r) {
    r.Field("playerPref_Tag", &PlayerPrefSetting::playerPref_Tag)
        .Field("playerPref_Value", &PlayerPrefSetting::playerPref_Value)
        .Field("dataType", &PlayerPrefSetting::dataType);
}

void PlayerPref::Reflect(engine::Reflection<PlayerPref>& r) {
    r.Field("playerPrefSetting", &PlayerPref::playerPrefSetting).Operation("SetPlayerPref", &PlayerPref::SetPlayerPref);
}

}  // namespace game

using game::PlayerPref;
ENGINE_REFLECT(PlayerPref);
