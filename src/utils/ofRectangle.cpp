/*
 * Tests points, circles and other rectangles against a rectangle and builds new rectangles from
 * old ones. The tests and combinations work on the edges from getLeft, getRight, getTop and
 * getBottom, not on the raw fields, so a negative width or height needs no case of its own.
 */
#include "ofRectangle.h"

#include <algorithm>
#include <cmath>

ofRectangle ofRectangle::fromCenter(const ofPoint& centre, float width, float height) {
    return ofRectangle(centre.x - width * 0.5f, centre.y - height * 0.5f, width, height);
}

float ofRectangle::getArea() const { return std::fabs(width * height); }

ofRectangle ofRectangle::standardized() const {
    return ofRectangle(getLeft(), getTop(), std::fabs(width), std::fabs(height));
}

bool ofRectangle::inside(const ofPoint& point) const {
    return point.x >= getLeft() && point.x < getRight() && point.y >= getTop() && point.y < getBottom();
}

bool ofRectangle::intersects(const ofRectangle& other) const {
    return getLeft() < other.getRight() && other.getLeft() < getRight() && getTop() < other.getBottom() &&
           other.getTop() < getBottom();
}

bool ofRectangle::intersectsCircle(const ofPoint& centre, float radius) const {
    // A centre inside has distance 0, which would fail the strict comparison below when the radius
    // is 0.
    if (inside(centre)) return true;
    // Clamping gives the nearest point of the rectangle. With edges 0 and 10 both ways, centre
    // (13, 5) clamps to (10, 5), so dx is 3: radius 3 misses, radius 4 overlaps.
    const float nearestX = std::clamp(centre.x, getLeft(), getRight());
    const float nearestY = std::clamp(centre.y, getTop(), getBottom());
    const float dx = centre.x - nearestX, dy = centre.y - nearestY;
    return dx * dx + dy * dy < radius * radius;
}

ofRectangle ofRectangle::getIntersection(const ofRectangle& other) const {
    // Without this, spans 0 to 10 and 20 to 30 would give left 20 and width -10.
    if (!intersects(other)) return ofRectangle();
    const float left = std::max(getLeft(), other.getLeft()), top = std::max(getTop(), other.getTop());
    return ofRectangle(left, top, std::min(getRight(), other.getRight()) - left,
                       std::min(getBottom(), other.getBottom()) - top);
}

ofRectangle ofRectangle::getUnion(const ofRectangle& other) const {
    const float left = std::min(getLeft(), other.getLeft()), top = std::min(getTop(), other.getTop());
    return ofRectangle(left, top, std::max(getRight(), other.getRight()) - left,
                       std::max(getBottom(), other.getBottom()) - top);
}

void ofRectangle::scaleFromCenter(float factorX, float factorY) {
    // Taken before the size changes, since getCenter reads width and height. With x 10, width 20
    // and factor 2, the centre stays 20 and x becomes 0.
    const ofPoint centre = getCenter();
    width *= factorX;
    height *= factorY;
    x = centre.x - width * 0.5f;
    y = centre.y - height * 0.5f;
}
