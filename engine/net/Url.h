#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Percent-encodes everything but the unreserved characters (letters, digits, - . _ ~), so that a
/// name from downloaded data can only ever be one path segment or one query value.
std::string PercentEncode(std::string_view text);
/// An http:// or https:// URL (any case) with something after the scheme.
bool IsHttpUrl(std::string_view url);
/// The URL's scheme in lower case ("" for a relative link).
std::string UrlScheme(std::string_view url);
/// `link` as it stands when it has a scheme; otherwise resolved against the folder of `base`
/// (everything up to its last "/"), the way a page's relative link is.
std::string ResolveUrl(const std::string& base, const std::string& link);

}  // namespace engine
