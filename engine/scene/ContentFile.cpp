/*
 * Checks a path's kind and size before opening it, then reads the whole file into a string. Each
 * failure leaves through one helper that fills in the error, which makes the result test false.
 */
#include "engine/scene/ContentFile.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

const char* KindOf(std::filesystem::file_type type) {
    using T = std::filesystem::file_type;
    switch (type) {
        case T::directory: return "a folder";
        case T::fifo: return "a pipe";
        case T::socket: return "a socket";
        case T::block:
        case T::character: return "a device";
        default: return "of an unknown kind";
    }
}

}  // namespace

ContentFile ReadContentFile(const std::string& path) {
    namespace fs = std::filesystem;
    auto refused = [&](const std::string& why) {
        ContentFile f;
        f.error = path + ": " + why;
        return f;
    };
    std::error_code ec;
    // The kind is asked of the name, not of an open file: opening a pipe waits for a writer.
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, because a missing path may set an error code too and would then lose its
    // missing flag.
    if (status.type() == fs::file_type::not_found) {
        ContentFile f = refused("no such file");
        f.missing = true;
        return f;
    }
    if (ec) return refused("cannot be read (" + ec.message() + ")");
    if (status.type() != fs::file_type::regular) return refused(std::string("not a regular file (") + KindOf(status.type()) + ")");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return refused("cannot be read (" + ec.message() + ")");
    // The limit is inclusive: 67108864 bytes pass and one more is refused.
    if (size > kMaxContentFileBytes)
        return refused(std::to_string(size) + " bytes, over the limit of " + std::to_string(kMaxContentFileBytes) +
                       " for a content file");
    ContentFile file;
    file.bytes.resize(size_t(size));
    std::ifstream in(path, std::ios::binary);
    // One test covers a failed open and a file that shrank since it was measured; an empty file
    // reads zero bytes and succeeds.
    if (!in.read(file.bytes.data(), std::streamsize(size))) return refused("cannot be read");
    return file;
}

}  // namespace engine
