/*
 * Draws shapes through OpenGL's fixed stages, either straight from the caller's arrays or from
 * buffers uploaded earlier and named by a handle. Both ways first settle lighting and texturing,
 * then turn on the arrays the shape has, draw, and turn the optional ones off again. The renderer
 * keeps its own copy of the colour, the matrices and the texturing and lighting switches, to
 * restore them or to skip needless GL calls. Between calls the matrix mode has to be GL_MODELVIEW
 * and no array buffer may stay bound.
 */
#include "ofGl1Renderer.h"

#include <cmath>
#include <cstddef>

#include "../platform/platformGlFunctions.h"
#include "ofGl.h"
#include "ofGlPrimitive.h"

namespace sparkfield {

// Every shape is drawn from vertex arrays; the others are turned on by the draws that have them.
void ofGl1Renderer::beginContext() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

// The copy is what setLighting and colourArrayDone send to OpenGL again later.
void ofGl1Renderer::setColour(float r, float g, float b, float a) {
    colour[0] = r;
    colour[1] = g;
    colour[2] = b;
    colour[3] = a;
    glColor4f(r, g, b, a);
}

void ofGl1Renderer::setBlending(bool on) {
    if (on)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
}

void ofGl1Renderer::setBlendFunction(ofBlendFunction function) { applyBlendFunction(function); }

void ofGl1Renderer::setLineWidth(float width) { glLineWidth(width); }

void ofGl1Renderer::setPointSize(float size) { glPointSize(size); }

// Smoothed points cover a disc; only the fragments they cover are kept, unblended or blended alike.
void ofGl1Renderer::setRoundPoints(bool round) {
    if (round)
        glEnable(GL_POINT_SMOOTH);
    else
        glDisable(GL_POINT_SMOOTH);
}

void ofGl1Renderer::setDepthTest(bool on) {
    if (on) {
        // With GL_LEQUAL a shape drawn later at the same depth still covers the earlier one.
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

// The lights are handed to OpenGL under the identity, their positions being in the eye's space already; the eye
// is where the highlights are seen from (a local viewer), and they go over the texture (a separate specular colour),
// as the programmable renderer lights.
void ofGl1Renderer::setLighting(const ofLighting& lighting) {
    lightingOn = lighting.on;
    lightCount = lighting.lightCount;
    materialFromColour = lighting.material.fromColour;
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, lighting.globalAmbient);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    // Normals are brought back to unit length after the model view matrix, so a scaled shape is
    // not lit brighter or darker.
    glEnable(GL_NORMALIZE);
    // OpenGL transforms a light's position and spot direction by the model view matrix of the
    // moment, hence the identity here and the real matrix loaded again after the loop.
    glLoadIdentity();
    for (int k = 0; k < ofLighting::mostLights; ++k) {
        const auto light = static_cast<GLenum>(GL_LIGHT0 + k);
        // Lights past the count are turned off, or those of an earlier, longer set would go on
        // shining.
        if (k >= lighting.lightCount) {
            glDisable(light);
            continue;
        }
        const ofLighting::Light& l = lighting.lights[k];
        glEnable(light);
        glLightfv(light, GL_POSITION, l.position);
        glLightfv(light, GL_AMBIENT, l.ambient);
        glLightfv(light, GL_DIFFUSE, l.diffuse);
        glLightfv(light, GL_SPECULAR, l.specular);
        glLightfv(light, GL_SPOT_DIRECTION, l.spotDirection);
        // OpenGL takes the cone's half angle in degrees, from 0 to 90, or 180 for no cone. A
        // negative cosine stands for no cone; a cosine of 0.5 gives 60 degrees.
        glLightf(light, GL_SPOT_CUTOFF,
                 l.spotCosCutoff < 0.0f ? 180.0f : std::acos(l.spotCosCutoff) * 180.0f / static_cast<float>(M_PI));
        glLightf(light, GL_SPOT_EXPONENT, l.spotExponent);
        glLightf(light, GL_CONSTANT_ATTENUATION, l.constantAttenuation);
        glLightf(light, GL_LINEAR_ATTENUATION, l.linearAttenuation);
        glLightf(light, GL_QUADRATIC_ATTENUATION, l.quadraticAttenuation);
    }
    glLoadMatrixf(modelView.m);
    const ofLighting::Material& m = lighting.material;
    if (m.fromColour) {
        // What the colour drives is chosen before the switch goes on, because enabling it copies
        // the current colour into the material at once.
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
    } else {
        glDisable(GL_COLOR_MATERIAL);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, m.ambient);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, m.diffuse);
    }
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, m.specular);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, m.emission);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, m.shininess);
    glColor4f(colour[0], colour[1], colour[2], colour[3]);
    // A program already in use learns the new values here; one taken into use later gets them from
    // useProgram.
    tellProgramTheLighting();
}

// Lights a draw only if lighting is on and the shape has normals. lightingInGl mirrors GL_LIGHTING
// to save calls, so that switch must be changed here alone or the mirror goes stale.
void ofGl1Renderer::lightDraw(bool withNormals) {
    const bool lit = lightingOn && withNormals;
    if (lit == lightingInGl) return;
    if (lit)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    lightingInGl = lit;
}

void ofGl1Renderer::setProjection(const ofMatrix4x4& matrix) {
    projection = matrix;
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection.m);
    // setModelView and setLighting load matrices without choosing a mode, so GL_MODELVIEW must be
    // put back.
    glMatrixMode(GL_MODELVIEW);
}

void ofGl1Renderer::setModelView(const ofMatrix4x4& matrix) {
    modelView = matrix;
    glLoadMatrixf(modelView.m);
}

// While on, fragments with alpha 0 are dropped and write neither colour nor depth. Turning it on
// saves the alpha test's state and turning it off restores it, so calls must come in pairs: a
// second on would save this method's own settings over the earlier ones.
void ofGl1Renderer::setCoverageOnly(bool on) {
    if (on) {
        alphaTestWasOn = glIsEnabled(GL_ALPHA_TEST);
        glGetIntegerv(GL_ALPHA_TEST_FUNC, &savedAlphaFunction);
        glGetFloatv(GL_ALPHA_TEST_REF, &savedAlphaReference);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.0f);
    } else {
        glAlphaFunc(static_cast<GLenum>(savedAlphaFunction), savedAlphaReference);
        if (!alphaTestWasOn) glDisable(GL_ALPHA_TEST);
    }
}

void ofGl1Renderer::beginFrame(bool intoFrontBuffer) {
    glDrawBuffer(intoFrontBuffer ? GL_FRONT : GL_BACK);
    // A program's own OpenGL drawing starts each frame untextured, whatever the last frame drew last.
    endTexturing();
}

// Hands the commands to OpenGL without waiting for them to finish; no buffers are swapped here.
void ofGl1Renderer::submitFrame() { glFlush(); }

void ofGl1Renderer::draw(ofPrimitive primitive, const ofVertices& vertices) {
    endTexturing();
    drawArrays(primitive, vertices);
}

void ofGl1Renderer::drawTextured(ofPrimitive primitive, const ofVertices& vertices) {
    beginTexturing();
    drawArrays(primitive, vertices);
}

// Draws are sent at once, so none are waiting here; only the texturing left on by the last
// textured draw has to end.
void ofGl1Renderer::flush() { endTexturing(); }

// Texturing stays on from one textured draw to the next until something calls endTexturing.
// GL_MODULATE multiplies the texture by the drawing colour.
void ofGl1Renderer::beginTexturing() {
    if (texturing) return;
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    texturing = true;
}

void ofGl1Renderer::endTexturing() {
    if (!texturing) return;
    glDisable(GL_TEXTURE_2D);
    texturing = false;
}

// The pointers are addresses in the caller's memory, which holds only while no array buffer is
// bound; otherwise OpenGL would read them as offsets into it. Positions follow the given stride,
// while the other arrays are tightly packed.
void ofGl1Renderer::drawArrays(ofPrimitive primitive, const ofVertices& vertices) {
    lightDraw(vertices.normals != nullptr);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(vertices.dimensions, GL_FLOAT, vertices.stride, vertices.positions);
    if (vertices.colours) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, vertices.colours);
    }
    if (vertices.texCoords) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, vertices.texCoords);
    }
    if (vertices.normals) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, vertices.normals);
    }
    if (vertices.indices)
        glDrawElements(ofGlPrimitive(primitive), vertices.indexCount, GL_UNSIGNED_INT, vertices.indices);
    else
        glDrawArrays(ofGlPrimitive(primitive), 0, vertices.count);
    // An array left on would make the next draw without it read through this shape's old pointer.
    if (vertices.texCoords) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    if (vertices.normals) glDisableClientState(GL_NORMAL_ARRAY);
    if (vertices.colours) colourArrayDone();
}

// OpenGL leaves the current colour undefined after a colour array: it is set again.
void ofGl1Renderer::colourArrayDone() {
    glDisableClientState(GL_COLOR_ARRAY);
    glColor4f(colour[0], colour[1], colour[2], colour[3]);
}

namespace {

// Where each of a buffer's arrays lies: one block after another, as the caller keeps them.
struct Layout {
    std::size_t colourAt = 0, texCoordAt = 0, normalAt = 0;
};

// Computes byte offsets that must match the order in which uploadInBlocks writes. Positions take 3
// floats a vertex, colours 4 and texture coordinates 2, and an absent array takes no room. Four
// vertices with colours and texture coordinates put colours at 48, texture coordinates at 112 and
// normals at 144.
template <class Buffer>
Layout layoutOf(const Buffer& buffer) {
    Layout layout;
    const std::size_t floatSize = sizeof(float);
    layout.colourAt = 3 * floatSize * static_cast<std::size_t>(buffer.count);
    layout.texCoordAt = layout.colourAt + (buffer.colours ? 4 * floatSize * buffer.count : 0);
    layout.normalAt = layout.texCoordAt + (buffer.texCoords ? 2 * floatSize * buffer.count : 0);
    return layout;
}

}  // namespace

bool ofGl1Renderer::keepsBuffers() { return ofGlHasBuffers(); }

// The caller's arrays copied in blocks as they are, the indices in a buffer of their own.
void ofGl1Renderer::upload(unsigned& handle, const ofVertices& vertices) {
    // A handle of 0 means no buffer yet and gets the next number. A handle already known keeps its
    // GL buffers, and their contents are replaced.
    if (!handle) handle = ++lastBuffer;
    VertexBuffer& buffer = buffers[handle];
    if (!buffer.vertices) glGenBuffers(1, &buffer.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.vertices);
    // drawBuffer has only these values to work out the layout from, so they must describe exactly
    // what is uploaded below.
    buffer.count = vertices.count;
    buffer.colours = vertices.colours != nullptr;
    buffer.texCoords = vertices.texCoords != nullptr;
    buffer.normals = vertices.normals != nullptr;
    buffer.indexed = vertices.indices != nullptr;
    buffer.drawn = vertices.indices ? vertices.indexCount : vertices.count;
    uploadInBlocks(vertices);
    // Unbound again, since drawArrays passes plain addresses.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // An upload without indices leaves an earlier index buffer in place, unused while indexed is
    // false, until releaseBuffer deletes it.
    if (buffer.indexed) {
        if (!buffer.indices) glGenBuffers(1, &buffer.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.indexCount * sizeof(unsigned)),
                     vertices.indices, GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
}

void ofGl1Renderer::drawBuffer(ofPrimitive primitive, unsigned handle, bool textured) {
    // A handle with no entry draws nothing.
    const auto kept = buffers.find(handle);
    if (kept == buffers.end()) return;
    const VertexBuffer& buffer = kept->second;
    lightDraw(buffer.normals);
    if (textured)
        beginTexturing();
    else
        endTexturing();
    const Layout layout = layoutOf(buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.vertices);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, ofGlByteOffset(0));
    if (buffer.colours) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, ofGlByteOffset(layout.colourAt));
    }
    // Untextured draws leave stored texture coordinates off, but layoutOf still counts them, so
    // the normals are found in the right place.
    const bool texCoords = textured && buffer.texCoords;
    if (texCoords) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, ofGlByteOffset(layout.texCoordAt));
    }
    if (buffer.normals) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, ofGlByteOffset(layout.normalAt));
    }
    if (buffer.indexed) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.indices);
        glDrawElements(ofGlPrimitive(primitive), buffer.drawn, GL_UNSIGNED_INT, ofGlByteOffset(0));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    } else {
        glDrawArrays(ofGlPrimitive(primitive), 0, buffer.drawn);
    }
    if (buffer.normals) glDisableClientState(GL_NORMAL_ARRAY);
    if (texCoords) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    if (buffer.colours) colourArrayDone();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The entry is looked up before the caller's handle is cleared. The GL buffers are deleted only
// while a context is current, as GL calls need one; the entry goes either way.
void ofGl1Renderer::releaseBuffer(unsigned& handle) {
    const auto kept = buffers.find(handle);
    handle = 0;
    if (kept == buffers.end()) return;
    const VertexBuffer& buffer = kept->second;
    if (platformGlContextCurrent()) {
        if (buffer.vertices) glDeleteBuffers(1, &buffer.vertices);
        if (buffer.indices) glDeleteBuffers(1, &buffer.indices);
    }
    buffers.erase(kept);
}

}  // namespace sparkfield
