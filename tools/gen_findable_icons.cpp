// Draws the icon of every findable kind from its template, in the cartoon style of the
// hand-drawn icons: usage gen_findable_icons <content folder>. Each
// resources/findables/<Name>.template.json becomes icons/<name>.png (the name in lower case, as
// the scenes name their icons). Every run writes the same bytes.
//
// The template's parts (the built-in shapes of its meshes, with the colours of their materials)
// are ray-cast from a fixed three-quarter view in an orthographic camera at three times the
// icon's size. Each surface is shaded lighter towards the top-left light; wherever a surface
// stands in front of what lies behind it (or of the empty background) it gets an outline in a
// darker tone of its own colour, wide round the silhouette and thin inside. Three-by-three pixel
// blocks are then averaged down to the icon.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kIconSize = 256;
constexpr int kSupersample = 3;
constexpr int kSize = kIconSize * kSupersample;
// In icon pixels, as the hand-drawn icons have them.
constexpr float kSilhouetteOutline = 6.0f;
constexpr float kInnerOutline = 3.0f;
constexpr float kMargin = 10.0f;
constexpr float kShade = 0.22f;
constexpr float kOutlineTone = 0.42f;
// The camera: in front of the object (which faces -z) and a little to its right, looking down.
constexpr float kYawDegrees = -25.0f;
constexpr float kPitchDegrees = 30.0f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

enum class Shape { Cube, Sphere, Cylinder, Capsule, Cone, Torus, Plane, Quad };

std::optional<Shape> ShapeNamed(const std::string& name) {
    static const std::map<std::string, Shape> shapes = {
        {"cube", Shape::Cube}, {"sphere", Shape::Sphere}, {"cylinder", Shape::Cylinder}, {"capsule", Shape::Capsule},
        {"cone", Shape::Cone}, {"torus", Shape::Torus},   {"plane", Shape::Plane},       {"quad", Shape::Quad}};
    const auto it = shapes.find(name);
    if (it == shapes.end()) return std::nullopt;
    return it->second;
}

// The game's torus: outer diameter 1, tube radius 0.15.
constexpr float kTorusTube = 0.15f;
constexpr float kTorusRing = 0.5f - kTorusTube;

// The corners of each shape's box in its own space, as the game's primitives are made.
glm::vec3 HalfSize(Shape shape) {
    switch (shape) {
        case Shape::Cylinder:
        case Shape::Capsule: return {0.5f, 1.0f, 0.5f};
        case Shape::Torus: return {0.5f, kTorusTube, 0.5f};
        case Shape::Plane: return {5.0f, 0.0f, 5.0f};
        case Shape::Quad: return {0.5f, 0.5f, 0.0f};
        default: return {0.5f, 0.5f, 0.5f};
    }
}

/// One built-in shape of the object, placed in the camera's space (x right, y up, z away).
struct Part {
    Shape shape = Shape::Cube;
    glm::mat4 toCamera{1.0f};
    glm::vec3 colour{1.0f};
};

glm::vec3 ReadVec3(const json& node, const char* key, glm::vec3 fallback) {
    const auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (it->is_number()) return glm::vec3(it->get<float>());
    if (!it->is_array() || it->size() != 3) throw std::runtime_error(std::string("field '") + key + "': expected [x, y, z]");
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// Euler degrees applied z, then x, then y, as the game's transforms do.
glm::quat EulerToQuat(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::mat4 LocalMatrix(const json& node) {
    return glm::translate(glm::mat4(1.0f), ReadVec3(node, "position", glm::vec3(0.0f))) *
           glm::mat4_cast(EulerToQuat(ReadVec3(node, "rotation", glm::vec3(0.0f)))) *
           glm::scale(glm::mat4(1.0f), ReadVec3(node, "scale", glm::vec3(1.0f)));
}

json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    json root = json::parse(in, nullptr, false);
    if (root.is_discarded()) throw std::runtime_error(path.string() + ": not JSON");
    return root;
}

/// The object's parts, read from a template with its meshes and materials, which the game
/// finds by name anywhere in the content folder outside the scenes.
class TemplateReader {
public:
    explicit TemplateReader(const fs::path& content) {
        for (const auto& entry : fs::recursive_directory_iterator(content)) {
            if (!entry.is_regular_file()) continue;
            if (entry.path().lexically_relative(content).begin()->string() == "scenes") continue;
            files_[entry.path().filename().string()] = entry.path();
        }
    }

    std::vector<Part> Read(const fs::path& file, const glm::mat4& view) {
        file_ = file.string();
        std::vector<Part> parts;
        try {
            Walk(ReadJson(file), view, "", parts);
        } catch (const json::exception& e) {
            throw std::runtime_error(file_ + ": " + e.what());
        }
        return parts;
    }

private:
    void Walk(const json& node, const glm::mat4& parent, const std::string& path, std::vector<Part>& parts) {
        if (!node.value("active", true)) return;
        const std::string here = path + "/" + node.value("name", std::string("?"));
        const glm::mat4 matrix = parent * LocalMatrix(node);
        for (const json& component : node.value("components", json::array()))
            if (component.value("type", "") == "MeshRenderer") AddRenderer(component, matrix, here, parts);
        for (const json& child : node.value("children", json::array())) Walk(child, matrix, here, parts);
    }

    void AddRenderer(const json& renderer, const glm::mat4& matrix, const std::string& path, std::vector<Part>& parts) {
        const std::string mesh = renderer.value("mesh", "");
        const json materials = renderer.value("materials", json::array());
        if (materials.empty()) throw std::runtime_error(file_ + ": " + path + ": MeshRenderer: field 'materials': empty");
        const auto colourOf = [&](int slot) {
            return MaterialColour(materials[size_t(std::min<int>(slot, int(materials.size()) - 1))], path);
        };
        if (const auto shape = ShapeNamed(mesh)) {
            parts.push_back({*shape, matrix, colourOf(0)});
            return;
        }
        const fs::path meshFile = Find(mesh + ".mesh.json", path + ": MeshRenderer: field 'mesh'");
        for (const json& part : ReadJson(meshFile).value("parts", json::array())) {
            const auto shape = ShapeNamed(part.value("shape", ""));
            if (!shape) throw std::runtime_error(meshFile.string() + ": field 'shape': no shape \"" + part.value("shape", "") + "\"");
            parts.push_back({*shape, matrix * LocalMatrix(part), colourOf(part.value("slot", 0))});
        }
    }

    glm::vec3 MaterialColour(const json& name, const std::string& path) {
        const fs::path file = Find(name.get<std::string>() + ".material.json", path + ": MeshRenderer: field 'materials'");
        const json colour = ReadJson(file).value("color", json::array({1, 1, 1, 1}));
        return {colour[0].get<float>(), colour[1].get<float>(), colour[2].get<float>()};
    }

    fs::path Find(const std::string& name, const std::string& field) const {
        const auto it = files_.find(name);
        if (it == files_.end()) throw std::runtime_error(file_ + ": " + field + ": no " + name);
        return it->second;
    }

    std::map<std::string, fs::path> files_;
    std::string file_;
};

// ---- ray casting in a part's own space ---------------------------------------------------

struct Hit {
    float t = kInfinity;
    glm::vec3 normal{0.0f};  // in the part's own space
};

void Keep(Hit& best, float t, glm::vec3 normal) {
    if (t > 0.0f && t < best.t) best = {t, normal};
}

// Roots of a t² + b t + c = 0, smaller first; false if none.
// In double precision: a thin part stretches the ray's origin far out in its own space.
bool Quadratic(double a, double b, double c, float& t0, float& t1) {
    if (std::abs(a) < 1e-18) return false;
    const double d = b * b - 4.0 * a * c;
    if (d < 0.0) return false;
    const double s = std::sqrt(d);
    // The form without cancellation between -b and s.
    const double q = -0.5 * (b + (b < 0.0 ? -s : s));
    double r0 = q / a, r1 = std::abs(q) > 0.0 ? c / q : r0;
    if (r0 > r1) std::swap(r0, r1);
    t0 = float(r0);
    t1 = float(r1);
    return true;
}

void Sphere(glm::vec3 o, glm::vec3 d, glm::vec3 centre, float radius, Hit& best) {
    const glm::vec3 oc = o - centre;
    float t0, t1;
    const glm::dvec3 od(oc), dd(d);
    if (!Quadratic(glm::dot(dd, dd), 2.0 * glm::dot(od, dd), glm::dot(od, od) - double(radius) * radius, t0, t1)) return;
    for (float t : {t0, t1}) Keep(best, t, o + d * t - centre);
}

// The side of an upright cylinder of radius 0.5 between the heights y0 and y1.
void Tube(glm::vec3 o, glm::vec3 d, float y0, float y1, Hit& best) {
    float t0, t1;
    const glm::dvec3 od(o), dd(d);
    if (!Quadratic(dd.x * dd.x + dd.z * dd.z, 2.0 * (od.x * dd.x + od.z * dd.z), od.x * od.x + od.z * od.z - 0.25, t0, t1))
        return;
    for (float t : {t0, t1}) {
        const glm::vec3 p = o + d * t;
        if (p.y >= y0 && p.y <= y1) Keep(best, t, {p.x, 0.0f, p.z});
    }
}

void Disc(glm::vec3 o, glm::vec3 d, float y, float radius, float facing, Hit& best) {
    if (std::abs(d.y) < 1e-12f) return;
    const float t = (y - o.y) / d.y;
    const glm::vec3 p = o + d * t;
    if (p.x * p.x + p.z * p.z <= radius * radius) Keep(best, t, {0.0f, facing, 0.0f});
}

void Box(glm::vec3 o, glm::vec3 d, glm::vec3 half, Hit& best) {
    float near = -kInfinity, far = kInfinity;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > half[i]) return;
            continue;
        }
        float a = (-half[i] - o[i]) / d[i], b = (half[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        if (a > near) {
            near = a;
            axis = i;
        }
        far = std::min(far, b);
    }
    if (near > far || axis < 0) return;
    glm::vec3 normal(0.0f);
    normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    Keep(best, near, normal);
}

void Cone(glm::vec3 o, glm::vec3 d, Hit& best) {
    // Radius 0.5 at y = -0.5 down to 0 at the apex, y = 0.5: x² + z² = (0.5 - y)² / 4.
    const glm::dvec3 od(o), dd(d);
    const double k = 0.25, h = 0.5 - od.y;
    const double a = dd.x * dd.x + dd.z * dd.z - k * dd.y * dd.y;
    const double b = 2.0 * (od.x * dd.x + od.z * dd.z + k * h * dd.y);
    const double c = od.x * od.x + od.z * od.z - k * h * h;
    float t0, t1;
    if (Quadratic(a, b, c, t0, t1))
        for (float t : {t0, t1}) {
            const glm::vec3 p = o + d * t;
            if (p.y >= -0.5f && p.y <= 0.5f) Keep(best, t, {p.x, 0.5f * std::sqrt(p.x * p.x + p.z * p.z), p.z});
        }
    Disc(o, d, -0.5f, 0.5f, -1.0f, best);
}

float TorusDistance(glm::vec3 p) {
    const float ring = std::sqrt(p.x * p.x + p.z * p.z) - kTorusRing;
    return std::sqrt(ring * ring + p.y * p.y) - kTorusTube;
}

void Torus(glm::vec3 o, glm::vec3 d, Hit& best) {
    // Marched from where the ray enters the torus's box, in steps of the distance in its own space.
    const glm::vec3 half = HalfSize(Shape::Torus) + glm::vec3(0.01f);
    Hit entry;
    Box(o, d, half, entry);
    if (!std::isfinite(entry.t)) return;
    const float speed = glm::length(d);
    float t = entry.t;
    for (int step = 0; step < 256; ++step) {
        const glm::vec3 p = o + d * t;
        if (glm::any(glm::greaterThan(glm::abs(p), half + glm::vec3(1e-3f)))) return;  // through and out
        const float distance = TorusDistance(p);
        if (distance < 1e-5f) {
            const float ring = std::sqrt(p.x * p.x + p.z * p.z);
            const glm::vec3 axis = ring > 1e-6f ? glm::vec3(p.x, 0.0f, p.z) * (kTorusRing / ring) : glm::vec3(0.0f);
            Keep(best, t, p - axis);
            return;
        }
        t += distance / speed;
    }
}

Hit Cast(Shape shape, glm::vec3 o, glm::vec3 d) {
    Hit best;
    switch (shape) {
        case Shape::Cube: Box(o, d, glm::vec3(0.5f), best); break;
        case Shape::Sphere: Sphere(o, d, glm::vec3(0.0f), 0.5f, best); break;
        case Shape::Cylinder:
            Tube(o, d, -1.0f, 1.0f, best);
            Disc(o, d, 1.0f, 0.5f, 1.0f, best);
            Disc(o, d, -1.0f, 0.5f, -1.0f, best);
            break;
        case Shape::Capsule:
            Tube(o, d, -0.5f, 0.5f, best);
            Sphere(o, d, {0.0f, 0.5f, 0.0f}, 0.5f, best);
            Sphere(o, d, {0.0f, -0.5f, 0.0f}, 0.5f, best);
            break;
        case Shape::Cone: Cone(o, d, best); break;
        case Shape::Torus: Torus(o, d, best); break;
        case Shape::Plane: Box(o, d, HalfSize(Shape::Plane), best); break;
        case Shape::Quad: Box(o, d, HalfSize(Shape::Quad), best); break;
    }
    return best;
}

// ---- the picture ----------------------------------------------------------------------------

struct Sample {
    float depth = kInfinity;
    glm::vec3 colour{0.0f};  // the material's
    glm::vec3 shaded{0.0f};  // as lit
};

glm::vec3 Shaded(glm::vec3 colour, float amount) {
    if (amount > 0.0f) return colour + (glm::vec3(1.0f) - colour) * amount;
    return colour * (1.0f + amount);
}

struct Box3 {
    glm::vec3 lo{kInfinity};
    glm::vec3 hi{-kInfinity};
};

// The part's box in camera space, from the corners of its shape's box.
Box3 CameraBox(const Part& part) {
    Box3 box;
    const glm::vec3 half = HalfSize(part.shape);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
        const glm::vec3 p = glm::vec3(part.toCamera * glm::vec4(local, 1.0f));
        box.lo = glm::min(box.lo, p);
        box.hi = glm::max(box.hi, p);
    }
    return box;
}

// The object fills the icon less its margin, centred.
std::vector<Sample> Render(const std::vector<Part>& parts, float& depthTolerance) {
    std::vector<Box3> boxes;
    Box3 all;
    for (const Part& part : parts) {
        boxes.push_back(CameraBox(part));
        all.lo = glm::min(all.lo, boxes.back().lo);
        all.hi = glm::max(all.hi, boxes.back().hi);
    }
    const glm::vec2 centre = (glm::vec2(all.lo) + glm::vec2(all.hi)) * 0.5f;
    const float span = std::max(all.hi.x - all.lo.x, all.hi.y - all.lo.y);
    const float scale = (float(kIconSize) - 2.0f * (kMargin + kSilhouetteOutline)) * float(kSupersample) / span;
    const float depthRange = all.hi.z - all.lo.z;
    std::vector<glm::mat4> toPart;
    for (const Part& part : parts) toPart.push_back(glm::inverse(part.toCamera));
    const glm::vec3 light = glm::normalize(glm::vec3(-0.5f, 0.7f, -0.6f));
    const glm::vec3 halfway = glm::normalize(light + glm::vec3(0.0f, 0.0f, -1.0f));
    depthTolerance = 0.02f * depthRange;

    std::vector<Sample> samples(size_t(kSize) * kSize);
    const float start = all.lo.z - 0.1f * depthRange;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const glm::vec3 origin{centre.x + (float(x) + 0.5f - 0.5f * kSize) / scale,
                                   centre.y - (float(y) + 0.5f - 0.5f * kSize) / scale, start};
            Sample& sample = samples[size_t(y) * kSize + size_t(x)];
            glm::vec3 normal(0.0f);
            for (size_t i = 0; i < parts.size(); ++i) {
                if (origin.x < boxes[i].lo.x || origin.x > boxes[i].hi.x || origin.y < boxes[i].lo.y ||
                    origin.y > boxes[i].hi.y)
                    continue;
                const glm::vec3 o = glm::vec3(toPart[i] * glm::vec4(origin, 1.0f));
                const glm::vec3 d = glm::vec3(toPart[i] * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
                const Hit hit = Cast(parts[i].shape, o, d);
                if (hit.t + start >= sample.depth) continue;
                sample.depth = hit.t + start;
                sample.colour = parts[i].colour;
                normal = glm::transpose(glm::mat3(toPart[i])) * hit.normal;
            }
            if (!std::isfinite(sample.depth)) continue;
            normal = glm::normalize(normal);
            if (normal.z > 0.0f) normal = -normal;  // the inside of an open shape, seen through its rim
            const float lit = std::clamp(2.0f * glm::dot(normal, light) - 1.0f, -1.0f, 1.0f);
            sample.shaded = Shaded(sample.colour, kShade * lit);
            if (glm::dot(normal, halfway) > 0.985f) sample.shaded = glm::mix(sample.shaded, glm::vec3(1.0f), 0.5f);
        }
    return samples;
}

// The outline colour each pixel takes, if any: that of the nearest surface in front of it within
// the outline's width (wide over the background, thin over another surface).
constexpr std::pair<int, int> kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

std::vector<std::optional<glm::vec3>> Outlines(const std::vector<Sample>& samples, float tolerance) {
    const auto at = [&](int x, int y) -> const Sample& { return samples[size_t(y) * kSize + size_t(x)]; };
    const float wide = kSilhouetteOutline * kSupersample, thin = kInnerOutline * kSupersample;
    const int reach = int(std::ceil(wide));
    std::vector<float> frontDepth(samples.size(), kInfinity);
    std::vector<std::optional<glm::vec3>> outline(samples.size());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Sample& edge = at(x, y);
            if (!std::isfinite(edge.depth)) continue;
            bool isEdge = false;
            for (const auto& [dx, dy] : kNeighbours) {
                const int nx = x + dx, ny = y + dy;
                isEdge = isEdge || nx < 0 || ny < 0 || nx >= kSize || ny >= kSize || at(nx, ny).depth > edge.depth + tolerance;
            }
            if (!isEdge) continue;
            for (int oy = -reach; oy <= reach; ++oy)
                for (int ox = -reach; ox <= reach; ++ox) {
                    const int px = x + ox, py = y + oy;
                    if (px < 0 || py < 0 || px >= kSize || py >= kSize) continue;
                    const float behind = at(px, py).depth;
                    const float width = std::isfinite(behind) ? thin : wide;
                    const size_t i = size_t(py) * kSize + size_t(px);
                    if (float(ox * ox + oy * oy) > width * width || behind <= edge.depth + tolerance ||
                        edge.depth >= frontDepth[i])
                        continue;
                    frontDepth[i] = edge.depth;
                    outline[i] = edge.colour * kOutlineTone;
                }
        }
    return outline;
}

std::uint8_t ToByte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool WriteIcon(const std::vector<Part>& parts, const fs::path& path) {
    float tolerance = 0.0f;
    const std::vector<Sample> samples = Render(parts, tolerance);
    const auto outline = Outlines(samples, tolerance);
    std::vector<std::uint8_t> bytes(size_t(kIconSize) * kIconSize * 4);
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            glm::vec3 colour(0.0f);  // premultiplied
            float alpha = 0.0f;
            for (int sy = 0; sy < kSupersample; ++sy)
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const size_t i = size_t(y * kSupersample + sy) * kSize + size_t(x * kSupersample + sx);
                    if (outline[i]) colour += *outline[i], alpha += 1.0f;
                    else if (std::isfinite(samples[i].depth)) colour += samples[i].shaded, alpha += 1.0f;
                }
            std::uint8_t* px = &bytes[(size_t(y) * kIconSize + size_t(x)) * 4];
            for (int k = 0; k < 3; ++k) px[k] = alpha > 0.0f ? ToByte(colour[k] / alpha) : 0;
            px[3] = ToByte(alpha / float(kSupersample * kSupersample));
        }
    return stbi_write_png(path.string().c_str(), kIconSize, kIconSize, 4, bytes.data(), kIconSize * 4) != 0;
}

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_findable_icons <content folder>\n";
        return 2;
    }
    const fs::path content = argv[1];
    const fs::path findables = content / "resources" / "findables";
    std::vector<fs::path> templates;
    const std::string suffix = ".template.json";
    for (const auto& entry : fs::directory_iterator(findables)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            templates.push_back(entry.path());
    }
    std::sort(templates.begin(), templates.end());
    // The camera's turn, then its tilt: the object turned the other way, seen from the front.
    const glm::mat4 view = glm::mat4_cast(glm::inverse(EulerToQuat({kPitchDegrees, kYawDegrees, 0.0f})));
    try {
        fs::create_directories(content / "icons");
        TemplateReader reader(content);
        for (const fs::path& file : templates) {
            const std::string name = file.filename().string();
            const std::string icon = Lowercase(name.substr(0, name.size() - suffix.size()));
            const std::vector<Part> parts = reader.Read(file, view);
            if (parts.empty()) throw std::runtime_error(file.string() + ": no MeshRenderer to draw");
            const fs::path out = content / "icons" / (icon + ".png");
            if (!WriteIcon(parts, out)) throw std::runtime_error(out.string() + ": cannot be written");
        }
    } catch (const std::exception& e) {
        std::cerr << "gen_findable_icons: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
