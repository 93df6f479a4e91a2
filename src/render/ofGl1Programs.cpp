// What the OpenGL 1.1 renderer compiles a program's sources with: GLSL 1.20, over the fixed stages' built-in
// attributes and matrices, so that a fragment stage of a program's own works
// over what the layer draws.
#include <string>

#include "ofGl1Renderer.h"

namespace sparkfield {

namespace {

// The layer's shading names over the fixed stages' built-ins: what a vertex stage reads and writes, and what a
// fragment stage reads, samples with and writes. Points take their size from the point size the GL passes.
const char* const vertexPrelude = R"(#define position gl_Vertex
#define color gl_Color
#define texcoord (gl_MultiTexCoord0.xy)
#define normal gl_Normal
#define normalMatrix gl_NormalMatrix
#define modelViewMatrix gl_ModelViewMatrix
#define projectionMatrix gl_ProjectionMatrix
#define modelViewProjectionMatrix gl_ModelViewProjectionMatrix
#define colorVarying gl_FrontColor
#define pointSize gl_Point.size
varying vec2 texcoordVarying;
varying vec3 normalVarying;
varying vec3 positionVarying;
)";
// The lighting under the layer's names over the fixed stages' own (whose lights carry the same fields), and what
// they have not got as uniforms the renderer sets.
const char* const fragmentPrelude = R"(#define colorVarying gl_Color
varying vec2 texcoordVarying;
varying vec3 normalVarying;
varying vec3 positionVarying;
uniform sampler2D tex0;
#define fragColor gl_FragColor
#define texture texture2D
#define lights gl_LightSource
#define material gl_FrontMaterial
#define globalAmbient gl_LightModel.ambient
uniform int lightCount;
uniform bool materialFromColor;
)";

// The renderer's own vertex stage: the position transformed as OpenGL's fixed stage does it, the colour and the
// texture coordinates handed on (also as gl_TexCoord[0], for fragment stages that read the built-ins themselves).
const char* const ownVertexStage = R"(void main() {
    gl_Position = modelViewProjectionMatrix * position;
    colorVarying = color;
    texcoordVarying = texcoord;
    normalVarying = normalMatrix * normal;
    positionVarying = (modelViewMatrix * position).xyz;
    gl_TexCoord[0] = gl_MultiTexCoord0;
}
)";

}  // namespace

// The version line, the layer's names, and line numbers that count from the program's first line (the line after
// "#line n" is line n + 1 for Mesa's GLSL 1.20).
std::string ofGl1Renderer::preparedSource(bool vertex, const std::string& source) {
    const std::size_t start = source.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && source.compare(start, 8, "#version") == 0) return source;
    const std::string& stage = vertex && source.empty() ? std::string(ownVertexStage) : source;
    return std::string("#version 120\n") + (vertex ? vertexPrelude : fragmentPrelude) + "#line 0\n" + stage;
}

void ofGl1Renderer::useProgram(unsigned program) {
    ofGlRenderer::useProgram(program);
    tellProgramTheLighting();
}

// How many lights are in effect and whether the drawing colour is the material, into the program in use where it
// reads them.
void ofGl1Renderer::tellProgramTheLighting() {
    if (!boundProgram) return;
    const int count = uniformLocation(boundProgram, "lightCount");
    if (count >= 0) setUniform(boundProgram, count, lightCount);
    const int fromColour = uniformLocation(boundProgram, "materialFromColor");
    if (fromColour >= 0) setUniform(boundProgram, fromColour, materialFromColour ? 1 : 0);
}

}  // namespace sparkfield
