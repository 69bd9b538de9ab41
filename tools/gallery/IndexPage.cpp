/*
 * Writes the page as one run of text: a fixed head with the styles, then a section for each level
 * in the order given, holding its heading, its problem if there is one, and its pictures. Facts
 * returns plain text, and the strings taken from a level go through Escaped at the point where
 * they enter the markup.
 */
#include "tools/gallery/IndexPage.h"

#include <cstdio>
#include <fstream>

namespace gallery {
namespace {

// Works in a single pass, so the ampersand of an entity it adds is not escaped again. Double
// quotes are replaced too because results are also placed inside quoted attributes.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Facts(const LevelShots& level) {
    std::string facts = level.kind.empty() ? "?" : level.kind;
    facts += " · " + std::to_string(level.objects) + (level.kind == "hidden" || level.kind == "bomb" ? " to find" : " objects");
    // Adding 0.5 before the cut rounds to the nearest second: 89.6 shows as 90. Zero or less means
    // the level has no time limit.
    facts += level.seconds > 0.0f ? " · " + std::to_string(int(level.seconds + 0.5f)) + " s" : " · no clock";
    return facts;
}

}  // namespace

bool WriteIndexPage(const std::string& folder, const std::vector<LevelShots>& levels) {
    const std::string path = folder + "/index.html";
    // Replaces an earlier page; the folder must already exist, since opening a file does not
    // create it.
    std::ofstream page(path);
    page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Hideout levels</title>\n"
            "<style>\n"
            "body { font-family: sans-serif; background: #20242c; color: #eee; margin: 24px; }\n"
            "section { margin-bottom: 32px; }\n"
            "h2 { font-size: 18px; margin: 0 0 8px; }\n"
            "h2 small { font-weight: normal; color: #aab; }\n"
            ".shots { display: flex; gap: 12px; flex-wrap: wrap; }\n"
            "figure { margin: 0; }\n"
            "figure img { width: 270px; height: 480px; display: block; border-radius: 6px; }\n"
            "figcaption { font-size: 13px; color: #ccd; margin-top: 4px; }\n"
            ".problem { color: #ff8a7a; }\n"
            "</style>\n</head>\n<body>\n<h1>Hideout levels</h1>\n";
    for (const LevelShots& level : levels) {
        page << "<section id=\"level" << level.level << "\">\n<h2>Level " << level.level << " <small>"
             << Escaped(Facts(level)) << " · " << Escaped(level.sceneFile) << "</small></h2>\n";
        if (!level.problem.empty()) page << "<p class=\"problem\">" << Escaped(level.problem) << "</p>\n";
        page << "<div class=\"shots\">\n";
        // File names are written as they stand, so the browser looks for the pictures beside
        // index.html.
        for (const Picture& picture : level.pictures)
            page << "<figure><a href=\"" << Escaped(picture.file) << "\"><img src=\"" << Escaped(picture.file)
                 << "\" alt=\"" << Escaped(picture.caption) << "\"></a><figcaption>" << Escaped(picture.caption)
                 << "</figcaption></figure>\n";
        page << "</div>\n</section>\n";
    }
    page << "</body>\n</html>\n";
    // Closing flushes what is still buffered, so a full disk may show only now. The stream keeps
    // earlier failures, so the one test below covers opening, writing and closing.
    page.close();
    if (!page) {
        std::fprintf(stderr, "gallery: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace gallery
