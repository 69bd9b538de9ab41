// Draws the game's icons and HUD sprites as RGBA PNGs with transparent backgrounds.
// Usage: gen_icons <output folder>. Every run writes the same bytes.
//
// Shapes are signed distance functions in pixel units (negative inside, y down); edges are
// anti-aliased by 4x4 supersampling near the boundary. Each part of an icon gets an outline in a
// darker tone of its colour and a light top-left shading, cartoon style, so it reads at 96 px.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

constexpr float kPi = 3.14159265f;
// Width in pixels that part() grows a shape by. The outline lies outside the shape, so a drawing
// has to leave that room: the clock's case of radius 108 ends at 114, within the 128 from its
// centre to the canvas edge.
constexpr float kOutline = 6.0f;
// Share by which part() lightens the top-left corner towards white and darkens the bottom-right:
// 0.22 scales a channel there to 0.78 of its value.
constexpr float kShade = 0.22f;

struct Vec {
    float x = 0.0f;
    float y = 0.0f;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
float length(Vec a) { return std::sqrt(dot(a, a)); }

struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

// Scales the colour channels and leaves alpha alone. The default gives the outline tone; callers
// pass factors nearer 1 for rims, creases and other details of the same hue.
Colour darker(Colour c, float factor = 0.42f) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

const Colour kWhite{1.0f, 1.0f, 1.0f};
// Line colour of glyph(), also used by drawVibration to paint details that seem cut out of the
// white.
const Colour kGlyphLine{0.13f, 0.18f, 0.32f};

using Shape = std::function<float(Vec)>;

// ---- primitives -------------------------------------------------------------------------

Shape circle(Vec centre, float radius)
{
    // Captures by value, as the other shape builders do, because the returned function is called
    // long after the arguments are gone.
    return [=](Vec p) { return length(p - centre) - radius; };
}

// Gradient-scaled estimate; exact enough for the sign test and for outline widths.
Shape ellipse(Vec centre, float rx, float ry)
{
    return [=](Vec p) {
        const Vec q = p - centre;
        const float k0 = length({q.x / rx, q.y / ry});
        const float k1 = length({q.x / (rx * rx), q.y / (ry * ry)});
        // At the centre both k0 and k1 are 0 and the quotient below would be NaN, so the depth at
        // the centre is returned directly.
        if (k1 < 1e-6f)
            return -std::min(rx, ry);
        // k0 is 1 on the border, which makes the result 0 there. For a circle it is exact: radius
        // 10 and a point 20 away give k0 = 2, k1 = 0.2 and 2 * 1 / 0.2 = 10.
        return k0 * (k0 - 1.0f) / k1;
    };
}

// Takes two opposite corners, the smaller coordinates first. The radius should be at most half the
// shorter side; at exactly half, the ends become semicircles, as in drawButton.
Shape roundedRect(Vec topLeft, Vec bottomRight, float radius)
{
    const Vec centre = (topLeft + bottomRight) * 0.5f;
    const Vec half = (bottomRight - topLeft) * 0.5f;
    return [=](Vec p) {
        // Offset from the corner of an inner rectangle that is smaller by the radius on each side;
        // abs folds the four quadrants into one.
        const Vec q = {std::abs(p.x - centre.x) - half.x + radius, std::abs(p.y - centre.y) - half.y + radius};
        const Vec outside = {std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        // The first term measures points beyond the inner rectangle and rounds the corners, the
        // second those within it. In drawButton the point (2, 48) has q = (46, 0), so 46 + 0 - 46
        // = 0: on the edge.
        return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

// The points within `radius` of the segment from a to b. The two ends must differ, since the
// squared length of the segment is a divisor.
Shape capsule(Vec a, Vec b, float radius)
{
    return [=](Vec p) {
        const Vec pa = p - a;
        const Vec ba = b - a;
        // Position of the nearest point along the segment, 0 at a and 1 at b. The clamp holds it
        // at the ends, which makes them round.
        const float h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
        return length(pa - ba * h) - radius;
    };
}

// Signed distance to a closed outline whose corners may run in either direction. It needs at least
// one point, and neighbouring corners must differ because each edge's squared length is a divisor.
Shape polygon(std::vector<Vec> points)
{
    return [points = std::move(points)](Vec p) {
        // Distances stay squared through the loop, so one square root at the end is enough.
        float best = dot(p - points[0], p - points[0]);
        float sign = 1.0f;
        // j trails i by one corner and starts at the last, so the closing edge is covered too.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
            const Vec e = points[j] - points[i];
            const Vec w = p - points[i];
            const Vec b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
            best = std::min(best, dot(b, b));
            const bool c1 = p.y >= points[i].y;
            const bool c2 = p.y < points[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            // Flips the sign for each edge that a ray from p towards +x crosses; an odd number
            // means inside. One comparison is >= and the other <, so a corner level with p is not
            // counted twice. In a square from (0, 0) to (10, 10), the point (4, 5) crosses only
            // the right edge and gets -4.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
                sign = -sign;
        }
        return sign * std::sqrt(best);
    };
}

// The band reaches halfWidth to both sides of the radius: the cup's handle, radius 25 and half
// width 9, runs from 16 to 34.
Shape ring(Vec centre, float radius, float halfWidth)
{
    return [=](Vec p) { return std::abs(length(p - centre) - radius) - halfWidth; };
}

// Inside is the side the normal points away from.
Shape halfPlane(Vec point, Vec normal)
{
    // Dividing by the length lets callers pass a normal of any length but zero and still get a
    // distance in pixels.
    const float n = length(normal);
    return [=](Vec p) { return dot(p - point, normal) / n; };
}

// The minimum has the right sign everywhere and is an exact distance outside, if both inputs are.
// Growing a union therefore puts one outline round the whole, with no seam where the shapes meet.
Shape unite(Shape a, Shape b)
{
    return [=](Vec p) { return std::min(a(p), b(p)); };
}

// Outside a corner where the two borders meet, the maximum is less than the true distance. grow()
// then extends both borders until they meet, so such corners stay pointed in the outline.
Shape intersect(Shape a, Shape b)
{
    return [=](Vec p) { return std::max(a(p), b(p)); };
}

// Negating b swaps its inside and outside. Growing the result also narrows the hole: the key's
// hole of radius 17 shrinks to 11 in the outline pass, which leaves a dark line round the inside
// of the hole.
Shape subtract(Shape a, Shape b)
{
    return [=](Vec p) { return std::max(a(p), -b(p)); };
}

// Moves the border outwards by lowering the distance, so it is only as even as the shape's
// distance is accurate. Corners of a polygon come out rounded, which star() and the lampshade use.
Shape grow(Shape s, float amount)
{
    return [=](Vec p) { return s(p) - amount; };
}

Shape rotated(Shape s, Vec pivot, float degrees)
{
    // The sample point is turned back by the angle instead of turning the shape forward. As y
    // points down, positive degrees turn the picture clockwise: at 90, the point 10 below the
    // pivot reads what the shape has 10 to its right.
    const float c = std::cos(-degrees * kPi / 180.0f);
    const float n = std::sin(-degrees * kPi / 180.0f);
    return [=](Vec p) {
        const Vec q = p - pivot;
        return s(Vec{q.x * c - q.y * n, q.x * n + q.y * c} + pivot);
    };
}

// Needs two points or more, with neighbours that differ, since each pair becomes a capsule.
// Capsules that share an end give round joints.
Shape polyline(const std::vector<Vec>& points, float radius)
{
    Shape result = capsule(points[0], points[1], radius);
    for (std::size_t i = 2; i < points.size(); ++i)
        result = unite(result, capsule(points[i - 1], points[i], radius));
    return result;
}

// Part of a ring between two directions (degrees, clockwise from +x since y points down).
Shape arc(Vec centre, float radius, float halfWidth, float fromDegrees, float toDegrees)
{
    const float from = fromDegrees * kPi / 180.0f;
    const float to = toDegrees * kPi / 180.0f;
    const Vec a = centre + Vec{std::cos(from), std::sin(from)} * radius;
    const Vec b = centre + Vec{std::cos(to), std::sin(to)} * radius;
    const float mid = (from + to) * 0.5f;
    const float halfSpan = (to - from) * 0.5f;
    // With no width of its own, the ring gives the distance to the arc's centre line; halfWidth is
    // subtracted at the end for the band and its caps alike.
    const Shape band = ring(centre, radius, 0.0f);
    return [=](Vec p) {
        const Vec q = p - centre;
        float angle = std::atan2(q.y, q.x) - mid;
        // Wraps the angle from the arc's middle into -pi to pi, so that an arc across the ±180
        // degree seam still works: 170 degrees against a middle of -170 is 340, which becomes -20.
        angle = std::remainder(angle, 2.0f * kPi);
        // Within the span the centre line is nearest; beyond it, one of the two end points, which
        // gives round caps. fromDegrees must be less than toDegrees.
        const float centreLine = std::abs(angle) <= halfSpan ? std::abs(band(p)) : std::min(length(p - a), length(p - b));
        return centreLine - halfWidth;
    };
}

Shape star(Vec centre, float outer, float inner, int points, float rounding)
{
    std::vector<Vec> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between outer and inner radius in equal steps. The first points
        // straight up, as -90 degrees is up when y points down.
        const float angle = -kPi / 2.0f + static_cast<float>(i) * kPi / static_cast<float>(points);
        // grow() adds the rounding back, so the tips end at the requested radius: for drawStar,
        // 116 - 14 = 102, then 102 + 14 = 116. Both radii must be larger than the rounding.
        const float r = (i % 2 == 0 ? outer : inner) - rounding;
        corners.push_back(centre + Vec{std::cos(angle), std::sin(angle)} * r);
    }
    return grow(polygon(std::move(corners)), rounding);
}

// ---- canvas -----------------------------------------------------------------------------

class Canvas {
public:
    Canvas(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height) * 4, 0.0f)
    {
    }

    // Paints the shape over what is there. `shade` lightens the top-left of the shape's own
    // bounding box and darkens its bottom-right by up to that fraction.
    void paint(const Shape& shape, Colour colour, float shade = 0.0f)
    {
        // Coverage is gathered in a first pass because the shading needs the shape's bounding box,
        // known only once each pixel has been tested.
        std::vector<float> coverage(static_cast<std::size_t>(width_ * height_), 0.0f);
        // An empty box: the first covered pixel replaces all four limits, and maxX stays -1 if the
        // shape misses the canvas.
        int minX = width_, minY = height_, maxX = -1, maxY = -1;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const float c = coverageAt(shape, x, y);
                if (c <= 0.0f)
                    continue;
                coverage[index(x, y)] = c;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        if (maxX < 0)
            return;
        // At least 1, so that a shape one pixel wide or high doesn't divide by zero.
        const float spanX = static_cast<float>(std::max(1, maxX - minX));
        const float spanY = static_cast<float>(std::max(1, maxY - minY));
        for (int y = minY; y <= maxY; ++y)
            for (int x = minX; x <= maxX; ++x) {
                const float c = coverage[index(x, y)];
                if (c <= 0.0f)
                    continue;
                // 0 at the box's top-left corner, 1 at its bottom-right. With a shade of 0.22 the
                // amount passed to shaded() runs from +0.22 through 0 in the middle to -0.22.
                const float t = 0.5f * (static_cast<float>(x - minX) / spanX + static_cast<float>(y - minY) / spanY);
                blend(x, y, shaded(colour, shade * (1.0f - 2.0f * t)), c);
            }
    }

    bool save(const std::filesystem::path& path) const
    {
        std::vector<std::uint8_t> bytes(pixels_.size());
        for (std::size_t i = 0; i < pixels_.size(); i += 4) {
            // PNG holds colour not multiplied by alpha, so the multiplication is undone here.
            // White at half coverage is kept as 0.5 and becomes 0.5 / 0.5 = 1, byte 255, with
            // alpha 128. Untouched pixels have alpha 0 and skip the division.
            const float alpha = pixels_[i + 3];
            for (std::size_t k = 0; k < 3; ++k)
                bytes[i + k] = alpha > 0.0f ? toByte(pixels_[i + k] / alpha) : 0;
            bytes[i + 3] = toByte(alpha);
        }
        return stbi_write_png(path.string().c_str(), width_, height_, 4, bytes.data(), width_ * 4) != 0;
    }

private:
    static constexpr int kSamples = 4;

    // Number of a pixel, row by row. It indexes coverage directly; for pixels_ it must be
    // multiplied by 4.
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    // Far from the edge the centre sample decides; near it, a 4x4 grid of samples does.
    static float coverageAt(const Shape& shape, int x, int y)
    {
        const float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        // The grid's samples lie at most about 0.53 from the pixel's centre. The limit of 1.5
        // leaves slack for shapes whose distance is an estimate, such as ellipse() and the
        // combined ones.
        if (d > 1.5f)
            return 0.0f;
        if (d < -1.5f)
            return 1.0f;
        int inside = 0;
        for (int sy = 0; sy < kSamples; ++sy)
            for (int sx = 0; sx < kSamples; ++sx) {
                const Vec p{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                            static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples};
                if (shape(p) < 0.0f)
                    ++inside;
            }
        // Gives steps of one sixteenth: 6 samples inside make 0.375.
        return static_cast<float>(inside) / (kSamples * kSamples);
    }

    static Colour shaded(Colour c, float amount)
    {
        // Lightening moves each channel towards 1 and so leaves white unchanged; a white glyph
        // shows its shading only as the darker bottom-right half.
        if (amount > 0.0f)
            return {c.r + (1.0f - c.r) * amount, c.g + (1.0f - c.g) * amount, c.b + (1.0f - c.b) * amount, c.a};
        return {c.r * (1.0f + amount), c.g * (1.0f + amount), c.b * (1.0f + amount), c.a};
    }

    // Pixels are kept premultiplied so "over" is a plain weighted sum.
    void blend(int x, int y, Colour c, float coverage)
    {
        // Opacity and edge coverage act as one weight. A gloss of opacity 0.55 on red 0.88 gives
        // 0.55 + 0.88 * 0.45 = 0.946, and the alpha stays 1.
        const float a = c.a * coverage;
        float* px = &pixels_[index(x, y) * 4];
        px[0] = c.r * a + px[0] * (1.0f - a);
        px[1] = c.g * a + px[1] * (1.0f - a);
        px[2] = c.b * a + px[2] * (1.0f - a);
        px[3] = a + px[3] * (1.0f - a);
    }

    static std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

    int width_;
    int height_;
    // Four floats per pixel, red, green, blue and alpha, with the colour already multiplied by
    // alpha. All zeros at the start, which is fully transparent.
    std::vector<float> pixels_;
};

// One cartoon part: outline in a darker tone, then the shaded fill.
void part(Canvas& canvas, const Shape& shape, Colour fill, float outline = kOutline)
{
    // The grown shape is painted whole and the fill then covers all but its rim, so the order
    // matters and the fill should be opaque. A later part also covers the outline of an earlier
    // one, so drawings go from back to front.
    canvas.paint(grow(shape, outline), darker(fill));
    canvas.paint(shape, fill, kShade);
}

// HUD glyphs: white with a dark outline so they read on light panels and coloured buttons alike.
void glyph(Canvas& canvas, const Shape& shape, Colour fill = kWhite)
{
    canvas.paint(grow(shape, 8.0f), kGlyphLine);
    canvas.paint(shape, fill, 0.12f);
}

void gloss(Canvas& canvas, Vec centre, float rx, float ry, float degrees, float opacity = 0.55f)
{
    // Turned about its own centre, so the highlight stays where the caller put it. It has no
    // outline and lets the colour below show through.
    canvas.paint(rotated(ellipse(centre, rx, ry), centre, degrees), {1.0f, 1.0f, 1.0f, opacity});
}

// ---- things -----------------------------------------------------------------------------
// The cup, book and apple are the glyphs of the maker's other apps.

void drawCup(Canvas& c)
{
    const Colour china{0.36f, 0.72f, 0.86f};
    part(c, ellipse({128, 204}, 108, 24), {0.93f, 0.95f, 0.97f});
    c.paint(ellipse({128, 200}, 62, 10), {0.78f, 0.84f, 0.9f});
    // Painted before the bowl, whose right edge is near the ring's centre, so about half of the
    // ring is hidden and the rest reads as a handle.
    part(c, ring({204, 126}, 25, 9), china);
    // The normal points up, so the part of the ellipse below y = 92 is kept. The rim ellipse
    // painted later has the same centre and width and covers the flat cut.
    const Shape bowl = intersect(ellipse({128, 92}, 76, 104), halfPlane({0, 92}, {0, -1}));
    part(c, bowl, china);
    c.paint(intersect(bowl, roundedRect({40, 128}, {216, 146}, 0)), {1.0f, 1.0f, 1.0f, 0.85f});
    part(c, ellipse({128, 92}, 76, 16), {0.86f, 0.94f, 0.98f}, 4.0f);
    c.paint(ellipse({128, 94}, 64, 10), {0.55f, 0.32f, 0.16f});
    gloss(c, {86, 120}, 8, 18, 20);
}

void drawBook(Canvas& c)
{
    // Coordinates are written for an upright book; turning each piece by the same tilt about the
    // same pivot keeps them aligned.
    const Vec pivot{128, 128};
    const float tilt = -8.0f;
    const Colour cover{0.78f, 0.2f, 0.2f};
    const Colour paper{0.99f, 0.95f, 0.84f};
    part(c, rotated(roundedRect({84, 44}, {212, 228}, 10), pivot, tilt), paper);
    for (int i = 0; i < 5; ++i) {
        const float y = 62.0f + static_cast<float>(i) * 34.0f;
        c.paint(rotated(capsule({200, y}, {208, y}, 1.5f), pivot, tilt), {0.78f, 0.7f, 0.55f});
    }
    // Ends at x = 196 while the pages reach 212, so a strip of paper with its edge lines stays
    // visible.
    part(c, rotated(roundedRect({52, 30}, {196, 214}, 12), pivot, tilt), cover);
    part(c, rotated(roundedRect({52, 30}, {80, 214}, 8), pivot, tilt), darker(cover, 0.72f), 3.0f);
    const Colour gold{0.98f, 0.8f, 0.3f};
    for (float y : {54.0f, 190.0f})
        c.paint(rotated(roundedRect({54, y - 4}, {78, y + 4}, 2), pivot, tilt), gold);
    part(c, rotated(roundedRect({100, 70}, {176, 114}, 6), pivot, tilt), paper, 3.0f);
    c.paint(rotated(capsule({114, 86}, {162, 86}, 2.5f), pivot, tilt), darker(cover, 0.8f));
    c.paint(rotated(capsule({118, 98}, {158, 98}, 2.5f), pivot, tilt), darker(cover, 0.8f));
    part(c, rotated(polygon({{150, 208}, {166, 208}, {166, 240}, {158, 232}, {150, 240}}), pivot, tilt),
         {0.98f, 0.78f, 0.22f}, 3.0f);
}

void drawApple(Canvas& c)
{
    const Colour red{0.88f, 0.14f, 0.14f};
    part(c, capsule({128, 84}, {138, 34}, 7), {0.5f, 0.3f, 0.14f});
    // The overlap of two circles of radius 34 whose centres are 54 apart: a lens 14 thick and
    // about 41 long, turned about its middle.
    const Shape leaf = rotated(intersect(circle({168, 30}, 34), circle({168, 84}, 34)), {168, 57}, 60);
    part(c, leaf, {0.3f, 0.72f, 0.25f});
    c.paint(rotated(capsule({168, 42}, {168, 72}, 2.0f), {168, 57}, 60), {0.2f, 0.5f, 0.16f});
    const Shape body = subtract(unite(circle({100, 146}, 72), circle({156, 146}, 72)), circle({128, 64}, 14));
    part(c, body, red);
    gloss(c, {84, 118}, 14, 28, 25);
    gloss(c, {98, 90}, 5, 5, 0, 0.7f);
}

void drawClock(Canvas& c)
{
    const Vec centre{128, 128};
    part(c, circle(centre, 108), {0.75f, 0.42f, 0.2f});
    part(c, circle(centre, 88), {0.99f, 0.97f, 0.9f}, 4.0f);
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * kPi / 6.0f;
        // Sine and negated cosine start at twelve o'clock and go clockwise: i = 3 gives (1, 0),
        // three o'clock.
        const Vec dir{std::sin(angle), -std::cos(angle)};
        const bool major = i % 3 == 0;
        c.paint(capsule(centre + dir * (major ? 62.0f : 70.0f), centre + dir * 78.0f, major ? 5.0f : 3.0f),
                {0.25f, 0.2f, 0.18f});
    }
    const Colour hands{0.18f, 0.16f, 0.16f};
    c.paint(capsule(centre, centre + Vec{-40, -24}, 7), hands);
    c.paint(capsule(centre, centre + Vec{34, -58}, 5), hands);
    c.paint(capsule(centre + Vec{-10, 14}, centre + Vec{30, -54}, 2), {0.85f, 0.15f, 0.15f});
    part(c, circle(centre, 9), {0.85f, 0.15f, 0.15f}, 3.0f);
}

void drawKey(Canvas& c)
{
    const Vec pivot{128, 128};
    const float tilt = -40.0f;
    const Colour gold{0.97f, 0.76f, 0.2f};
    const Shape bow = subtract(circle({62, 128}, 46), circle({52, 128}, 17));
    const Shape shaft = roundedRect({96, 116}, {238, 140}, 8);
    const Shape teeth = unite(roundedRect({186, 130}, {204, 170}, 4), roundedRect({214, 130}, {234, 180}, 4));
    // Joined before painting so that a single outline runs round the whole key.
    const Shape key = unite(unite(bow, shaft), teeth);
    part(c, rotated(key, pivot, tilt), gold);
    c.paint(rotated(ring({62, 128}, 34, 3), pivot, tilt), darker(gold, 0.75f));
    c.paint(rotated(capsule({110, 123}, {226, 123}, 2.5f), pivot, tilt), {1.0f, 0.95f, 0.7f, 0.9f});
}

void drawLamp(Canvas& c)
{
    part(c, roundedRect({78, 206}, {178, 232}, 12), {0.45f, 0.3f, 0.22f});
    part(c, roundedRect({120, 120}, {136, 212}, 5), {0.55f, 0.38f, 0.26f});
    part(c, ellipse({128, 130}, 18, 9), {0.55f, 0.38f, 0.26f}, 3.0f);
    const Colour shade{0.99f, 0.8f, 0.32f};
    part(c, grow(polygon({{98, 34}, {158, 34}, {200, 130}, {56, 130}}), 6), shade);
    // The creases fan out with the shade: the one at x = 148 ends at 148 + 20 * 0.9 = 166, while
    // the middle one stays vertical.
    for (float x : {108.0f, 128.0f, 148.0f})
        c.paint(capsule({x, 46}, {x + (x - 128.0f) * 0.9f, 126}, 1.8f), darker(shade, 0.85f));
    part(c, capsule({60, 132}, {196, 132}, 5), darker(shade, 0.85f), 3.0f);
    c.paint(capsule({150, 140}, {150, 166}, 2.5f), {0.55f, 0.38f, 0.26f});
    part(c, circle({150, 170}, 6), {0.98f, 0.85f, 0.4f}, 3.0f);
}

void drawMug(Canvas& c)
{
    const Colour glaze{0.95f, 0.45f, 0.18f};
    // Lies partly behind the body, which is painted next and hides the handle's left side.
    part(c, subtract(roundedRect({150, 92}, {222, 180}, 30), roundedRect({166, 110}, {204, 162}, 14)), glaze);
    part(c, roundedRect({44, 70}, {176, 226}, 18), glaze);
    part(c, ellipse({110, 74}, 66, 14), darker(glaze, 0.78f), 4.0f);
    c.paint(ellipse({110, 76}, 56, 9), {0.42f, 0.24f, 0.12f});
    const Shape heart = unite(unite(circle({98, 140}, 15), circle({122, 140}, 15)),
                              polygon({{84.5f, 147}, {110, 180}, {135.5f, 147}, {110, 140}}));
    c.paint(heart, {1.0f, 0.96f, 0.9f});
    for (float x : {88.0f, 128.0f})
        c.paint(polyline({{x, 56}, {x - 8, 44}, {x, 32}, {x - 8, 20}}, 4), {0.7f, 0.7f, 0.75f, 0.8f});
    gloss(c, {62, 150}, 5, 44, 0, 0.45f);
}

void drawBomb(Canvas& c)
{
    const Colour iron{0.2f, 0.22f, 0.27f};
    // Fuse, neck and ball are painted in this order so that each hides the lower end of the one
    // before.
    part(c, polyline({{166, 62}, {178, 40}, {196, 32}, {212, 38}}, 5), {0.78f, 0.66f, 0.46f}, 3.0f);
    part(c, rotated(roundedRect({136, 54}, {180, 86}, 5), {158, 70}, 38), {0.45f, 0.47f, 0.52f});
    part(c, circle({118, 148}, 86), iron);
    gloss(c, {84, 110}, 16, 28, 40, 0.35f);
    gloss(c, {78, 132}, 5, 8, 40, 0.4f);
    c.paint(star({214, 36}, 30, 13, 8, 2), {1.0f, 0.55f, 0.1f});
    c.paint(star({214, 36}, 17, 8, 8, 1), {1.0f, 0.92f, 0.4f});
}

// ---- HUD sprites ------------------------------------------------------------------------

// Pointing hand; the fingertip is the hot spot, at about (106, 22).
void drawPointer(Canvas& c)
{
    const Colour glove{0.99f, 0.99f, 0.99f};
    const Colour line{0.2f, 0.22f, 0.3f};
    auto handPart = [&](const Shape& s) {
        // Each piece brings its own outline and covers those before it; that draws the lines
        // between fingers and palm, so the order of the calls shapes the hand.
        c.paint(grow(s, 7.0f), line);
        c.paint(s, glove, 0.18f);
    };
    handPart(capsule({84, 170}, {52, 130}, 17));
    handPart(roundedRect({82, 112}, {210, 218}, 34));
    for (float x : {188.0f, 160.0f, 134.0f})
        handPart(capsule({x, 120}, {x, 144}, 16));
    // The glove's tip is at y = 40 - 18 = 22. Moving this capsule or changing its radius moves the
    // hot spot.
    handPart(capsule({106, 40}, {106, 150}, 18));
    handPart(roundedRect({96, 212}, {198, 244}, 8));
    // Recolours the cuff that handPart has just painted, keeping its outline.
    c.paint(roundedRect({96, 212}, {198, 244}, 8), {0.35f, 0.65f, 0.95f}, 0.2f);
}

void drawCross(Canvas& c)
{
    const Shape x = unite(capsule({56, 56}, {200, 200}, 24), capsule({200, 56}, {56, 200}, 24));
    part(c, x, {0.92f, 0.18f, 0.16f}, 7.0f);
}

void drawPause(Canvas& c)
{
    glyph(c, unite(roundedRect({68, 48}, {114, 208}, 14), roundedRect({142, 48}, {188, 208}, 14)));
}

void drawSettings(Canvas& c)
{
    const Vec centre{128, 128};
    Shape gear = circle(centre, 74);
    // Each tooth spans 58 to 108 pixels from the centre and so overlaps the disc of radius 74,
    // which leaves no gap at its root.
    for (int i = 0; i < 8; ++i)
        gear = unite(gear, rotated(roundedRect({110, 20}, {146, 70}, 8), centre, 45.0f * static_cast<float>(i)));
    glyph(c, subtract(gear, circle(centre, 30)));
}

Shape speaker()
{
    return unite(roundedRect({28, 96}, {74, 160}, 8), polygon({{62, 96}, {118, 50}, {118, 206}, {62, 160}}));
}

void drawSound(Canvas& c)
{
    // Both waves are centred on the cone's wide end and joined to the speaker, so they share one
    // outline pass.
    glyph(c, unite(unite(speaker(), arc({118, 128}, 42, 10, -45, 45)), arc({118, 128}, 84, 10, -45, 45)));
}

void drawVibration(Canvas& c)
{
    const Shape phone = roundedRect({86, 36}, {170, 220}, 16);
    Shape waves = polyline({{60, 78}, {44, 98}, {60, 118}, {44, 138}, {60, 158}, {44, 178}}, 6);
    // Mirror image of the left wave about x = 128: each pair of x values adds up to 256.
    waves = unite(waves, polyline({{196, 78}, {212, 98}, {196, 118}, {212, 138}, {196, 158}, {212, 178}}, 6));
    glyph(c, unite(phone, waves));
    // Painted in the outline colour over the finished white phone, so the screen and the button
    // below it look cut out.
    c.paint(roundedRect({98, 56}, {158, 186}, 6), kGlyphLine);
    c.paint(circle({128, 203}, 7), kGlyphLine);
}

void drawOff(Canvas& c)
{
    const Shape slash = capsule({50, 50}, {206, 206}, 18);
    // White rim and coloured fill, the reverse of glyph(), which has a dark rim.
    c.paint(grow(slash, 8.0f), kWhite);
    c.paint(slash, {0.9f, 0.16f, 0.14f}, 0.1f);
}

void drawStar(Canvas& c)
{
    part(c, star({128, 136}, 116, 50, 5, 14), {1.0f, 0.8f, 0.15f});
    gloss(c, {96, 100}, 10, 18, 35, 0.5f);
}

void drawCoin(Canvas& c)
{
    const Colour gold{0.98f, 0.77f, 0.18f};
    part(c, circle({128, 128}, 108), gold);
    c.paint(ring({128, 128}, 86, 4), darker(gold, 0.7f));
    // The same star 4 pixels further right and down, painted first so that it shows as a shadow.
    c.paint(star({128, 132}, 56, 24, 5, 6), darker(gold, 0.8f));
    c.paint(star({124, 128}, 56, 24, 5, 6), {1.0f, 0.9f, 0.45f});
    gloss(c, {84, 76}, 12, 24, 45, 0.5f);
}

void drawHint(Canvas& c)
{
    const Colour rays{1.0f, 0.82f, 0.2f};
    for (int i = 0; i < 7; ++i) {
        // Steps of 30 degrees from -180 to 0: from the left over the top to the right, as negative
        // angles point up here.
        const float angle = (-180.0f + 30.0f * static_cast<float>(i)) * kPi / 180.0f;
        const Vec dir{std::cos(angle), std::sin(angle)};
        part(c, capsule(Vec{128, 100} + dir * 92.0f, Vec{128, 100} + dir * 112.0f, 5), rays, 3.0f);
    }
    const Colour metal{0.62f, 0.64f, 0.7f};
    part(c, roundedRect({100, 186}, {156, 238}, 10), metal);
    for (float y : {202.0f, 220.0f})
        c.paint(capsule({104, y}, {152, y}, 2.5f), darker(metal, 0.7f));
    const Shape glass = unite(circle({128, 100}, 68), polygon({{82, 150}, {174, 150}, {158, 192}, {98, 192}}));
    part(c, glass, {1.0f, 0.9f, 0.35f});
    c.paint(polyline({{112, 186}, {112, 124}, {104, 110}, {120, 104}, {128, 118}, {136, 104}, {152, 110}, {144, 124},
                      {144, 186}},
                     3.0f),
            {0.85f, 0.5f, 0.1f});
    gloss(c, {94, 76}, 12, 24, 35, 0.6f);
}

void drawTimer(Canvas& c)
{
    const Vec centre{128, 146};
    const Colour body{0.3f, 0.62f, 0.9f};
    part(c, roundedRect({114, 30}, {142, 62}, 5), darker(body, 0.8f));
    part(c, roundedRect({98, 18}, {158, 38}, 8), body);
    part(c, rotated(roundedRect({188, 54}, {212, 82}, 5), {200, 68}, 45), darker(body, 0.8f));
    part(c, circle(centre, 92), body);
    part(c, circle(centre, 72), {0.99f, 0.98f, 0.95f}, 4.0f);
    for (int i = 0; i < 4; ++i) {
        const float angle = static_cast<float>(i) * kPi / 2.0f;
        const Vec dir{std::sin(angle), -std::cos(angle)};
        c.paint(capsule(centre + dir * 54.0f, centre + dir * 64.0f, 4), {0.25f, 0.25f, 0.3f});
    }
    // The square only has to reach beyond the circle's radius of 60; their overlap is the quarter
    // from twelve to three, and the hand painted next points through its middle.
    c.paint(intersect(circle(centre, 60), polygon({{128, 146}, {128, 60}, {220, 60}, {220, 146}})),
            {0.95f, 0.35f, 0.3f, 0.35f});
    c.paint(capsule(centre, centre + Vec{34, -34}, 5), {0.85f, 0.2f, 0.18f});
    part(c, circle(centre, 8), {0.25f, 0.25f, 0.3f}, 3.0f);
}

// Plain white shapes the UI tints: rounded corners sit well inside a 9-slice border.
void drawPanel(Canvas& c) { c.paint(roundedRect({1, 1}, {127, 127}, 28), kWhite); }
// The radius is half the height of 92, so both ends are semicircles.
void drawButton(Canvas& c) { c.paint(roundedRect({2, 2}, {254, 94}, 46), kWhite); }
// Radius 31 on a 64-pixel canvas leaves one clear pixel at each side for the soft edge.
void drawCircle(Canvas& c) { c.paint(circle({32, 32}, 31), kWhite); }

// `name` becomes the file name without its extension. The draw functions use absolute pixel
// positions, so a changed width or height needs a changed drawing too.
struct Icon {
    const char* name;
    int width;
    int height;
    void (*draw)(Canvas&);
};

// The findables' icons are drawn from their templates by gen_findable_icons.
const Icon kIcons[] = {
    {"clock", 256, 256, drawClock},       {"key", 256, 256, drawKey},
    {"lamp", 256, 256, drawLamp},         {"mug", 256, 256, drawMug},
    {"bomb", 256, 256, drawBomb},         {"pointer", 256, 256, drawPointer},
    {"cross", 256, 256, drawCross},       {"pause", 256, 256, drawPause},
    {"settings", 256, 256, drawSettings}, {"sound", 256, 256, drawSound},
    {"vibration", 256, 256, drawVibration}, {"off", 256, 256, drawOff},
    {"star", 256, 256, drawStar},         {"coin", 256, 256, drawCoin},
    {"hint", 256, 256, drawHint},         {"timer", 256, 256, drawTimer},
    {"panel", 128, 128, drawPanel},       {"button", 256, 96, drawButton},
    {"circle", 64, 64, drawCircle},
};

// Icon creatives of the maker's other apps, as its server holds them: an app's glyph on a tile
// of the app's colour, one tile colour per creative.
struct Promo {
    const char* name;
    Colour tile;
    // Has to be a drawing made for 256x256, the canvas size writeAll uses for each of these.
    void (*glyph)(Canvas&);
};

const Promo kPromos[] = {
    {"promo_puzzle_town_a", {0.95f, 0.55f, 0.2f}, drawKey},     {"promo_puzzle_town_b", {0.3f, 0.6f, 0.95f}, drawKey},
    {"promo_sky_garden_a", {0.35f, 0.75f, 0.45f}, drawApple},
    {"promo_sky_garden_b", {0.55f, 0.85f, 0.95f}, drawApple},   {"promo_word_harbor_a", {0.2f, 0.35f, 0.7f}, drawBook},
    {"promo_word_harbor_b", {0.85f, 0.75f, 0.45f}, drawBook},   {"promo_candy_lanes_a", {0.95f, 0.45f, 0.7f}, drawStar},
    {"promo_candy_lanes_b", {0.65f, 0.35f, 0.85f}, drawStar},   {"promo_star_pilot_a", {0.15f, 0.15f, 0.3f}, drawClock},
    {"promo_star_pilot_b", {0.9f, 0.3f, 0.3f}, drawClock},      {"promo_hideout_a", {0.07f, 0.1f, 0.2f}, drawCup},
};

// Writes one of the two tables and stops at the first failure; pictures saved before it stay in
// the folder.
bool writeAll(const std::filesystem::path& folder, bool promos)
{
    std::error_code error;
    // A folder that already exists is no error, so a second run writes over the earlier pictures.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "gen_icons: cannot create " << folder.string() << ": " << error.message() << "\n";
        return false;
    }
    const auto save = [&](Canvas& canvas, const char* name) {
        const std::filesystem::path path = folder / (std::string(name) + ".png");
        if (canvas.save(path)) return true;
        std::cerr << "gen_icons: cannot write " << path.string() << "\n";
        return false;
    };
    if (promos) {
        for (const Promo& promo : kPromos) {
            // A new canvas for each picture, as paint() only adds to what is there.
            Canvas canvas(256, 256);
            // The tile goes first because the glyph is blended over it; its corners outside the
            // rounding stay transparent.
            canvas.paint(roundedRect({2, 2}, {254, 254}, 48), promo.tile);
            promo.glyph(canvas);
            if (!save(canvas, promo.name)) return false;
        }
        return true;
    }
    for (const Icon& icon : kIcons) {
        Canvas canvas(icon.width, icon.height);
        icon.draw(canvas);
        if (!save(canvas, icon.name)) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Exits with 2 for wrong arguments and 1 when a folder or picture can't be written. The second
    // folder is optional and is reached only after the icons have been written.
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: gen_icons <icon folder> [<promoted apps' creative folder>]\n";
        return 2;
    }
    if (!writeAll(argv[1], false)) return 1;
    if (argc == 3 && !writeAll(argv[2], true)) return 1;
    return 0;
}
