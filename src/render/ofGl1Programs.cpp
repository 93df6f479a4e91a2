// What the OpenGL 1.1 renderer compiles a program's sources with: GLSL 1.20 on the desktop and GLSL ES 1.00 in the
// browser, over the fixed stages' built-in attributes and matrices, so that a fragment stage of a program's own works
// over what the layer draws.
#include <string>

#include "ofGl.h"
#include "ofGl1Renderer.h"

namespace sparkfield {

namespace {

// The layer's shading names over the fixed stages' built-ins: what a vertex stage reads and writes, and what a
// fragment stage reads, samples with and writes. Points take their size from the point size the GL passes (the
// browser's emulation as u_pointSize).
const char* const vertexPrelude = R"(#define position gl_Vertex
#define color gl_Color
#define texcoord (gl_MultiTexCoord0.xy)
#define modelViewMatrix gl_ModelViewMatrix
#define projectionMatrix gl_ProjectionMatrix
#define modelViewProjectionMatrix gl_ModelViewProjectionMatrix
#define colorVarying gl_FrontColor
varying vec2 texcoordVarying;
)";
const char* const pointSizeOfTheGl = "#define pointSize gl_Point.size\n";
const char* const pointSizeOfTheEmulation = "uniform float u_pointSize;\n#define pointSize u_pointSize\n";
const char* const fragmentPrelude = R"(#define colorVarying gl_Color
varying vec2 texcoordVarying;
uniform sampler2D tex0;
#define fragColor gl_FragColor
#define texture texture2D
)";

// The renderer's own vertex stage: the position transformed as OpenGL's fixed stage does it, the colour and the
// texture coordinates handed on (also as gl_TexCoord[0], for fragment stages that read the built-ins themselves).
// Where the GL leaves points to the vertex stage, it also sizes them.
std::string ownVertexStage(bool sizesPoints) {
    return std::string(R"(void main() {
    gl_Position = modelViewProjectionMatrix * position;
    colorVarying = color;
    texcoordVarying = texcoord;
    gl_TexCoord[0] = gl_MultiTexCoord0;
)") + (sizesPoints ? "    gl_PointSize = pointSize;\n" : "") +
           "}\n";
}

}  // namespace

// The version line the desktop needs (the browser's GLSL ES 1.00 needs none, and Emscripten adds the fragment stage's
// precision), the layer's names, and line numbers that count from the program's first line. The line after "#line n"
// is line n + 1 for Mesa's GLSL 1.20 and line n for the browser's (ANGLE's) GLSL ES.
std::string ofGl1Renderer::preparedSource(bool vertex, const std::string& source) {
    const std::size_t start = source.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && source.compare(start, 8, "#version") == 0) return source;
    const bool pointsBySource = ofGl.vertexStageSizesPoints;
    const std::string stage = vertex && source.empty() ? ownVertexStage(pointsBySource) : source;
    const std::string prelude =
        vertex ? std::string(vertexPrelude) + (pointsBySource ? pointSizeOfTheEmulation : pointSizeOfTheGl)
               : fragmentPrelude;
    return ofGl.shaderVersion + prelude + ofGl.shaderFirstLine + stage;
}

}  // namespace sparkfield
