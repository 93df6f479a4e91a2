// Vertices uploaded into a buffer as the caller keeps them, the same in every OpenGL.
#include <cstddef>

#include "ofGl.h"
#include "ofGlRenderer.h"

// Sizes the bound array buffer once for all the arrays, then copies each array that is there to
// the byte where the block before it ends.
void sparkfield::ofGlRenderer::uploadInBlocks(const ofVertices& vertices) {
    const std::size_t count = static_cast<std::size_t>(vertices.count);
    const std::size_t positionBytes = 3 * sizeof(float) * count;
    // An array left out takes no bytes, so later blocks move down: with 4 vertices and 4-byte
    // floats, normals start at byte 48 after positions alone, at 112 when colours are there too.
    const std::size_t colourBytes = vertices.colours ? 4 * sizeof(float) * count : 0;
    const std::size_t texCoordBytes = vertices.texCoords ? 2 * sizeof(float) * count : 0;
    const std::size_t normalBytes = vertices.normals ? 3 * sizeof(float) * count : 0;
    // glBufferSubData cannot grow a buffer, so the full size is set aside first, its contents
    // undefined until the copies below.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positionBytes + colourBytes + texCoordBytes + normalBytes),
                 nullptr, GL_DYNAMIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(positionBytes), vertices.positions);
    if (colourBytes)
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(positionBytes), static_cast<GLsizeiptr>(colourBytes),
                        vertices.colours);
    if (texCoordBytes)
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(positionBytes + colourBytes),
                        static_cast<GLsizeiptr>(texCoordBytes), vertices.texCoords);
    if (normalBytes)
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(positionBytes + colourBytes + texCoordBytes),
                        static_cast<GLsizeiptr>(normalBytes), vertices.normals);
}
