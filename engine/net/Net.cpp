/*
 * Routes a download by its URL's scheme. Web requests go to the platform's client; file reads and
 * refusals are worked out at once but parked in a shared list, so their callbacks also wait for a
 * later Poll. Images are text downloads whose body is decoded in a wrapping callback.
 */
#include "engine/net/Net.h"

#include <cctype>
#include <utility>
#include <vector>

#include "engine/net/Url.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextureLoader.h"
#include "engine/scene/ContentFile.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A function-local static, so it exists whenever another static initialiser or a reset reaches for
// it.
std::vector<std::pair<Net::TextCallback, HttpResponse>>& Answered() {
    static std::vector<std::pair<Net::TextCallback, HttpResponse>> answered;
    return answered;
}

// Registers with World's static resets, so that answers still waiting are dropped there without
// running their callbacks.
const bool net_reset [[maybe_unused]] = (World::AddStaticReset([] { Answered().clear(); }), true);

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// file:///folder/name.txt (or file://localhost/...) names /folder/name.txt, percent-decoded.
std::string FilePath(const std::string& url) {
    // Drops "file:", so the caller must have checked the scheme.
    std::string rest = url.substr(5);
    if (rest.rfind("//", 0) == 0) {
        rest = rest.substr(2);
        // "localhost/" has ten characters; dropping nine keeps the slash that starts the path.
        if (rest.rfind("localhost/", 0) == 0) rest = rest.substr(9);
    }
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // "%20" becomes 2 * 16 + 0 = 32, a space. A percent sign without two hex digits after it
        // is kept as it stands.
        if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 && HexValue(rest[i + 2]) >= 0) {
            path += char(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

HttpResponse ReadFileUrl(const std::string& url) {
    const ContentFile file = ReadContentFile(FilePath(url));
    // Reported like a server's 404: error stays empty, but ok() is false.
    if (file.missing) return HttpResponse{404, {}, {}};
    if (!file) return HttpResponse{0, {}, url + ": " + file.error};
    if (file.bytes.size() > HttpLimits{}.maxBodyBytes)
        return HttpResponse{0, {}, url + ": the body is over the limit of " + std::to_string(HttpLimits{}.maxBodyBytes) + " bytes"};
    return HttpResponse{200, file.bytes, {}};
}

}  // namespace

void Net::Get(const std::string& url, TextCallback done) {
    const std::string scheme = UrlScheme(url);
    if (IsHttpUrl(url))
        World::Current().platform().http().Get(url, std::move(done));
    else if (scheme == "file")
        Answered().emplace_back(std::move(done), ReadFileUrl(url));
    else
        Answered().emplace_back(std::move(done), HttpResponse{0, {}, url + ": only http, https and file URLs are fetched"});
}

void Net::GetImage(const std::string& url, ImageCallback done) {
    Get(url, [url, done = std::move(done)](const HttpResponse& response) {
        Image image;
        if (!response.error.empty())
            image.error = response.error;
        else if (!response.ok())
            image.error = url + ": HTTP status " + std::to_string(response.status);
        else
            image.texture = DecodePngTexture(response.body, url, url, kMaxImageSide, image.error);
        done(image);
    });
}

void Net::Poll() {
    // The list is swapped out first: a callback that calls Get adds to the fresh list, answered by
    // the next Poll, and can't disturb this loop.
    for (auto& [done, response] : std::exchange(Answered(), {})) done(response);
}

}  // namespace engine
