/*
 * Small text helpers for URLs; the scheme test underlies both the http check and the resolving of
 * links.
 */
#include "engine/net/Url.h"

#include <cctype>

namespace engine {

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because the character functions and the shift below need values from 0 to 255.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            // High half first: a space, 0x20, becomes "%20".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string UrlScheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return "";
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = url[i];
        // A slash before the colon ends the search, so "a/b:c" counts as relative.
        const bool allowed = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!allowed) return "";
        scheme += char(std::tolower(c));
    }
    return scheme;
}

bool IsHttpUrl(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    return (scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3 &&
           url.substr(scheme.size(), 3) == "://";
}

std::string ResolveUrl(const std::string& base, const std::string& link) {
    if (!UrlScheme(link).empty()) return link;
    const size_t slash = base.rfind('/');
    return (slash == std::string::npos ? std::string() : base.substr(0, slash + 1)) + link;
}

}  // namespace engine
