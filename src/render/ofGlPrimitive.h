/*
 * Turns the layer's primitive into the mode that glDrawArrays and glDrawElements take, one
 * constant for each, without touching the vertices.
 */
#pragma once
// OpenGL's name for each primitive the renderer draws.

#include "ofGl.h"
#include "ofRenderer.h"

namespace sparkfield {

inline GLenum ofGlPrimitive(ofPrimitive primitive) {
    switch (primitive) {
        case ofPrimitive::points:
            return GL_POINTS;
        case ofPrimitive::lines:
            return GL_LINES;
        case ofPrimitive::lineStrip:
            return GL_LINE_STRIP;
        case ofPrimitive::lineLoop:
            return GL_LINE_LOOP;
        case ofPrimitive::triangles:
            return GL_TRIANGLES;
        case ofPrimitive::triangleStrip:
            return GL_TRIANGLE_STRIP;
        case ofPrimitive::triangleFan:
            return GL_TRIANGLE_FAN;
        case ofPrimitive::quads:
            return GL_QUADS;
    }
    // Reached only by a value that is none of the enumerators, which is then drawn as triangles.
    return GL_TRIANGLES;
}

}  // namespace sparkfield
