#pragma once
/// @file
/// An axis-aligned rectangle in window pixels (x, y, width, height) with the geometry programs reach for: whether a
/// point lies inside, whether two rectangles or a rectangle and a circle overlap, their intersection and union, the
/// centre and scaling about it. A negative width or height extends left of x or above y, as ofDrawRect draws it.
#include "../core/ofPoint.h"

/// \headerfile ofRectangle.h <sparkfield/sparkfield.h>
/// A rectangle: its corner (`x`, `y`) and its `width` and `height`. Its area holds the points from its left and top
/// edges up to, not including, its right and bottom edges, as pixels are counted: two rectangles that only touch do
/// not overlap. Comparisons with NaN are false, so a rectangle with a NaN holds and overlaps nothing.
class ofRectangle {
public:
    /// The rectangle `width` x `height` at (`x`, `y`); empty at (0, 0) by default.
    constexpr ofRectangle(float x = 0.0f, float y = 0.0f, float width = 0.0f, float height = 0.0f)
        : x(x), y(y), width(width), height(height) {}
    /// The rectangle `width` x `height` at `corner`.
    constexpr ofRectangle(const ofPoint& corner, float width, float height)
        : ofRectangle(corner.x, corner.y, width, height) {}
    /// The rectangle `width` x `height` whose centre is `centre`.
    static ofRectangle fromCenter(const ofPoint& centre, float width, float height);

    /// The smallest x of the area.
    float getLeft() const { return width < 0.0f ? x + width : x; }
    /// The x just past the area.
    float getRight() const { return width < 0.0f ? x : x + width; }
    /// The smallest y of the area.
    float getTop() const { return height < 0.0f ? y + height : y; }
    /// The y just past the area.
    float getBottom() const { return height < 0.0f ? y : y + height; }
    /// The centre.
    ofPoint getCenter() const { return ofPoint(x + width * 0.5f, y + height * 0.5f); }
    /// The area in square pixels (never negative).
    float getArea() const;
    /// The same area with a width and height of at least 0, its corner the top-left one.
    ofRectangle standardized() const;

    /// Whether `point` (its x and y) lies inside.
    bool inside(const ofPoint& point) const;
    /// Whether (`px`, `py`) lies inside.
    bool inside(float px, float py) const { return inside(ofPoint(px, py)); }
    /// Whether the two areas overlap.
    bool intersects(const ofRectangle& other) const;
    /// Whether the circle of `radius` around `centre` overlaps the area: its centre inside, or nearer to the area
    /// than `radius`.
    bool intersectsCircle(const ofPoint& centre, float radius) const;
    /// The area both share, standardized; empty (0 x 0 at (0, 0)) where they do not overlap.
    ofRectangle getIntersection(const ofRectangle& other) const;
    /// The smallest rectangle holding both, standardized.
    ofRectangle getUnion(const ofRectangle& other) const;

    /// Moves the corner to (`newX`, `newY`), keeping the size.
    void setPosition(float newX, float newY) {
        x = newX;
        y = newY;
    }
    /// Scales the width and height by `factor` about the centre, which stays where it is.
    void scaleFromCenter(float factor) { scaleFromCenter(factor, factor); }
    /// Scales the width by `factorX` and the height by `factorY` about the centre.
    void scaleFromCenter(float factorX, float factorY);

    float x;       ///< the corner's x
    float y;       ///< the corner's y
    float width;   ///< across; negative extends left of x
    float height;  ///< down; negative extends above y
};

/// Whether corner and size are equal.
inline bool operator==(const ofRectangle& a, const ofRectangle& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
/// Whether corner or size differ.
inline bool operator!=(const ofRectangle& a, const ofRectangle& b) { return !(a == b); }
