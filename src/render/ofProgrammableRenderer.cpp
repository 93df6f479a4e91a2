#include "ofProgrammableRenderer.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "../core/ofLog.h"
#include "../platform/platformGlFunctions.h"
#include "ofGl.h"
#include "ofGlPrimitive.h"
#include "ofWideLines.h"

namespace sparkfield {

namespace {

// Draws of more vertices than this go to OpenGL on their own, moved by the GPU: a large mesh drawn from the
// program's arrays costs no copy on the CPU beyond the upload.
constexpr int mostBatchedVertices = 4096;

// A colour of 0..1 floats as the bytes a vertex carries it in (clamped, as OpenGL clamps a vertex's colour).
void colourBytes(const float* colour, unsigned char* bytes) {
    for (int k = 0; k < 4; ++k) {
        const float c = colour[k];
        bytes[k] = static_cast<unsigned char>(c <= 0.0f ? 0.0f : c >= 1.0f ? 255.0f : c * 255.0f + 0.5f);
    }
}

// What the layer hands every vertex stage, and what the fragment stage receives from its own, in the words of GLSL
// 3.30 and GLSL ES 3.00 (`in`, `out`) or of GLSL ES 1.00 (WebGL 1: `attribute`, `varying`, and the later names of the
// fragment stage's output and texture lookup over its own); and the lights and material the fragment stage may
// light with (ofLighting.h: positions in the eye's space, the first `lightCount` of `lights` in effect).
std::string vertexPrelude(bool older) {
    const std::string in = older ? "attribute " : "in ", out = older ? "varying " : "out ";
    return in + "vec4 position;\n" + in + "vec4 color;\n" + in + "vec2 texcoord;\n" + in + "vec3 normal;\n" +
           R"(uniform mat3 normalMatrix;
uniform mat4 projectionMatrix;
uniform mat4 modelViewMatrix;
uniform mat4 modelViewProjectionMatrix;
uniform float pointSize;
)" + out + "vec4 colorVarying;\n" +
           out + "vec2 texcoordVarying;\n" + out + "vec3 normalVarying;\n" + out + "vec3 positionVarying;\n";
}

std::string fragmentPrelude(bool older) {
    const std::string in = older ? "varying " : "in ";
    const std::string output = older ? R"(#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#define fragColor gl_FragColor
#define texture texture2D
)"
                                     : std::string(ofGl.programmableFragmentPrecision) + "out vec4 fragColor;\n";
    return output + in + "vec4 colorVarying;\n" + in + "vec2 texcoordVarying;\n" + in + "vec3 normalVarying;\n" + in +
           "vec3 positionVarying;\n" + R"(uniform sampler2D tex0;
struct ofLightSource {
    vec4 position;
    vec4 ambient;
    vec4 diffuse;
    vec4 specular;
    vec3 spotDirection;
    float spotCosCutoff;
    float spotExponent;
    float constantAttenuation;
    float linearAttenuation;
    float quadraticAttenuation;
};
struct ofMaterialSurface {
    vec4 emission;
    vec4 ambient;
    vec4 diffuse;
    vec4 specular;
    float shininess;
};
uniform ofLightSource lights[8];
uniform int lightCount;
uniform ofMaterialSurface material;
uniform bool materialFromColor;
uniform vec4 globalAmbient;
)";
}

// The renderer's own stages: the colour; the colour of round points, only within their disc; and the colour times
// the texture's, only what a texture covers while coverage is asked for (and a round point's disc). Untextured
// fragments sample nothing and discard nothing, which a software GL spends most of a shape's time on.
const char* const ownVertexStage = R"(void main() {
    gl_Position = modelViewProjectionMatrix * position;
    colorVarying = color;
    texcoordVarying = texcoord;
    normalVarying = normalMatrix * normal;
    positionVarying = (modelViewMatrix * position).xyz;
    gl_PointSize = pointSize;
}
)";
// The same for a mesh drawn at many places at once: each place's model-view and normal matrix (and colour, where
// the mesh has none) as attributes of its instance.
const char* const instancesVertexStage = R"(in mat4 instanceModelView;
in mat3 instanceNormalMatrix;
void main() {
    vec4 eye = instanceModelView * position;
    gl_Position = projectionMatrix * eye;
    colorVarying = color;
    texcoordVarying = texcoord;
    normalVarying = instanceNormalMatrix * normal;
    positionVarying = eye.xyz;
    gl_PointSize = pointSize;
}
)";
const char* const plainFragmentStage = R"(void main() {
    fragColor = colorVarying;
}
)";
const char* const roundPointsFragmentStage = R"(void main() {
    if (length(gl_PointCoord - vec2(0.5)) > 0.5) discard;
    fragColor = colorVarying;
}
)";
const char* const texturedFragmentStage = R"(uniform bool coverageOnly;
uniform bool roundPoints;
void main() {
    if (roundPoints && length(gl_PointCoord - vec2(0.5)) > 0.5) discard;
    vec4 colour = colorVarying * texture(tex0, texcoordVarying);
    if (coverageOnly && colour.a <= 0.0) discard;
    fragColor = colour;
}
)";

// Lit surfaces: each light's ambient, diffuse and (Blinn's) specular light, weakened with distance and outside a
// spot's cone, as OpenGL's fixed stages light a vertex, for each pixel; the texture (white where none) times what is
// lit, the highlights over it. Untextured surfaces sample nothing.
const char* const litFragmentStage = R"(void main() {
    vec3 n = normalize(normalVarying);
    vec3 toEye = normalize(-positionVarying);
    vec4 surface = materialFromColor ? colorVarying : material.diffuse;
    vec3 ambientSurface = materialFromColor ? colorVarying.rgb : material.ambient.rgb;
    vec3 lit = material.emission.rgb + globalAmbient.rgb * ambientSurface;
    vec3 shine = vec3(0.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= lightCount) break;
        vec3 toLight = lights[i].position.xyz;
        float strength = 1.0;
        if (lights[i].position.w != 0.0) {
            toLight -= positionVarying;
            float d = length(toLight);
            strength = 1.0 / (lights[i].constantAttenuation + lights[i].linearAttenuation * d +
                              lights[i].quadraticAttenuation * d * d);
            if (lights[i].spotCosCutoff >= 0.0) {
                float along = dot(normalize(-toLight), normalize(lights[i].spotDirection));
                strength *= along < lights[i].spotCosCutoff ? 0.0 : pow(max(along, 0.0), lights[i].spotExponent);
            }
        }
        toLight = normalize(toLight);
        float diffuse = max(dot(n, toLight), 0.0);
        lit += strength * (lights[i].ambient.rgb * ambientSurface + diffuse * lights[i].diffuse.rgb * surface.rgb);
        if (diffuse > 0.0) {
            float halfway = max(dot(n, normalize(toLight + toEye)), 0.0);
            float highlight = material.shininess > 0.0 ? pow(halfway, material.shininess) : 1.0;
            shine += strength * highlight * lights[i].specular.rgb * material.specular.rgb;
        }
    }
    fragColor = vec4(lit * TEXEL.rgb + shine, surface.a * TEXEL.a);
}
)";

// The renderer's own fragment stages, in the order of ofProgrammableRenderer::Stage.
const std::string& ownFragmentStage(int stage) {
    static const std::string stages[] = {
        plainFragmentStage, roundPointsFragmentStage, texturedFragmentStage,
        std::string("#define TEXEL vec4(1.0)\n") + litFragmentStage,
        std::string("#define TEXEL texture(tex0, texcoordVarying)\n") + litFragmentStage};
    return stages[stage];
}

// The matrix that turns normals as `modelView` turns surfaces: the inverse of its turning and scaling, transposed,
// so that normals stay at right angles to their surfaces under any scaling (its columns are the cross products of
// the model-view's columns, over their determinant); column after column.
void normalMatrixOf(const ofMatrix4x4& modelView, float* normal) {
    const float* m = modelView.m;
    const ofPoint x(m[0], m[1], m[2]), y(m[4], m[5], m[6]), z(m[8], m[9], m[10]);
    const ofPoint columns[3] = {y.cross(z), z.cross(x), x.cross(y)};
    const float determinant = x.dot(columns[0]);
    const float scale = determinant != 0.0f ? 1.0f / determinant : 1.0f;
    for (int c = 0; c < 3; ++c) {
        normal[3 * c] = columns[c].x * scale;
        normal[3 * c + 1] = columns[c].y * scale;
        normal[3 * c + 2] = columns[c].z * scale;
    }
}

// The context's OpenGL as it names itself, and its version (major times 10 plus minor) from the first number in the
// name: "4.5 (Core Profile) Mesa ...", "OpenGL ES 3.0 (WebGL 2.0 ...)"; 0 where it names none.
std::string versionName() {
    const char* name = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return name ? name : "of no version it names";
}

int versionOf(const std::string& name) {
    const std::size_t digit = name.find_first_of("0123456789");
    int major = 0, minor = 0;
    if (digit == std::string::npos || std::sscanf(name.c_str() + digit, "%d.%d", &major, &minor) != 2) return 0;
    return major * 10 + minor;
}

}  // namespace

bool ofProgrammableRenderer::runsOnThisContext(std::string& why) {
    if ((ofGl.vertexArrays && !ofGlHasVertexArrays()) || !ofGlHasShaders() || !ofGlHasBuffers() ||
        !ofGlHasFramebuffers()) {
        why = "this OpenGL lacks vertex arrays, shaders, buffers or framebuffers";
        return false;
    }
    const std::string version = versionName();
    if (versionOf(version) < ofGl.programmableLeastVersion) {
        why = "this OpenGL is " + version;
        return false;
    }
    return true;
}

bool ofProgrammableRenderer::State::operator==(const State& other) const {
    return kind == other.kind && texture == other.texture && program == other.program && blending == other.blending &&
           blendFunction == other.blendFunction && pointSize == other.pointSize && lineWidth == other.lineWidth &&
           coverageOnly == other.coverageOnly && roundPoints == other.roundPoints && depthTest == other.depthTest &&
           lit == other.lit;
}

void ofProgrammableRenderer::beginContext() {
    const std::string version = versionName();
    olderShading = versionOf(version) < ofGl.programmableFullVersion;
    if (olderShading)
        ofLogText(OF_WARNING, std::string(ofGl.name) + " is " + version +
                                  ": the programmable renderer compiles shaders as GLSL ES 1.00");
    instancing = !olderShading;
    makeStream();
    const unsigned char white[4] = {255, 255, 255, 255};
    ofGlRenderer::uploadTexture(whiteTexture, 1, 1, ofTexels::rgba, white);
}

// The batch's buffers, and the context's state the renderer draws in.
void ofProgrammableRenderer::makeStream() {
    if constexpr (ofGl.vertexArrays) glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &streamBuffer);
    glGenBuffers(1, &streamIndices);
    glGenBuffers(1, &instanceBuffer);
    // WebGL sizes points by the vertex stage always.
    if constexpr (!ofGl.vertexStageSizesPoints) glEnable(GL_PROGRAM_POINT_SIZE);
}

void ofProgrammableRenderer::restoreContext() {
    batch.clear();  // drawn for the context that went
    batchIndices.clear();
    repeats.instances.clear();
    const int targetCount = remakeObjects();
    makeStream();
    uniforms.clear();
    boundTexture = 0;
    for (auto& kept : buffers) {
        Buffer& buffer = kept.second;
        glGenBuffers(1, &buffer.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, buffer.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.kept.size() * sizeof(float)), buffer.kept.data(),
                     GL_DYNAMIC_DRAW);
        if (!buffer.indexed) continue;
        glGenBuffers(1, &buffer.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.keptIndices.size() * sizeof(unsigned)),
                     buffer.keptIndices.data(), GL_DYNAMIC_DRAW);
    }
    ofLogf(OF_WARNING, "%s was lost and is back: the layer made its textures, meshes and shaders again%s", ofGl.name,
           targetCount ? ", and its offscreen targets again, cleared" : "");
}

std::string ofProgrammableRenderer::preparedSource(bool vertex, const std::string& source) {
    const std::size_t start = source.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && source.compare(start, 8, "#version") == 0) return source;
    const std::string& stage = vertex && source.empty() ? std::string(ownVertexStage) : source;
    const std::string version = olderShading ? "" : ofGl.programmableVersion;
    return version + (vertex ? vertexPrelude(olderShading) : fragmentPrelude(olderShading)) + "#line 1\n" + stage;
}

void ofProgrammableRenderer::bindAttributes(unsigned program) {
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "color");
    glBindAttribLocation(program, 2, "texcoord");
    glBindAttribLocation(program, 3, "normal");
    glBindAttribLocation(program, firstInstanceAttribute, "instanceModelView");
    glBindAttribLocation(program, firstInstanceAttribute + 4, "instanceNormalMatrix");
}

void ofProgrammableRenderer::setColour(float r, float g, float b, float a) {
    colour[0] = r;
    colour[1] = g;
    colour[2] = b;
    colour[3] = a;
    colourBytes(colour, currentBytes);
}

// Like the other setters that write to `current`, this leaves OpenGL alone. A setting changed and
// changed back between two draws therefore does not break the batch.
void ofProgrammableRenderer::setBlending(bool on) { current.blending = on; }

void ofProgrammableRenderer::setBlendFunction(ofBlendFunction function) { current.blendFunction = function; }

void ofProgrammableRenderer::setLineWidth(float width) { current.lineWidth = width; }

void ofProgrammableRenderer::setPointSize(float size) { current.pointSize = size; }

void ofProgrammableRenderer::setRoundPoints(bool round) { current.roundPoints = round; }

void ofProgrammableRenderer::setDepthTest(bool on) { current.depthTest = on; }

void ofProgrammableRenderer::setLighting(const ofLighting& now) {
    if (!repeats.instances.empty()) flush();
    lighting = now;
    ++lightingChanges;
}

// The lights and material into a program's uniforms, in the order uniformsOf looked them up.
void ofProgrammableRenderer::applyLighting(const Uniforms& u) {
    const int* at = u.lighting.data();
    const ofLighting::Material& m = lighting.material;
    glUniform1i(u.lightCount, lighting.lightCount);
    glUniform1i(*at++, m.fromColour ? 1 : 0);
    glUniform4fv(*at++, 1, lighting.globalAmbient);
    for (const float* colour : {m.emission, m.ambient, m.diffuse, m.specular}) glUniform4fv(*at++, 1, colour);
    glUniform1f(*at++, m.shininess);
    for (int k = 0; k < lighting.lightCount; ++k) {
        const ofLighting::Light& l = lighting.lights[k];
        for (const float* vector : {l.position, l.ambient, l.diffuse, l.specular}) glUniform4fv(*at++, 1, vector);
        glUniform3fv(*at++, 1, l.spotDirection);
        for (const float value :
             {l.spotCosCutoff, l.spotExponent, l.constantAttenuation, l.linearAttenuation, l.quadraticAttenuation})
            glUniform1f(*at++, value);
    }
}

void ofProgrammableRenderer::setProjection(const ofMatrix4x4& matrix) {
    if ((!batch.empty() || !repeats.instances.empty()) && matrix != projection) flush();
    projection = matrix;
}

void ofProgrammableRenderer::setModelView(const ofMatrix4x4& matrix) {
    modelView = matrix;
    const float* m = matrix.m;
    modelViewAffine = m[3] == 0.0f && m[7] == 0.0f && m[11] == 0.0f && m[15] == 1.0f;
    modelViewIdentity = matrix == ofMatrix4x4::identity();
}

// OpenGL takes the viewport at once, so the waiting draws go out under the one they were made for.
void ofProgrammableRenderer::setViewport(int x, int y, int width, int height) {
    flush();
    ofGlRenderer::setViewport(x, y, width, height);
}

void ofProgrammableRenderer::setClip(int x, int y, int width, int height) {
    flush();
    ofGlRenderer::setClip(x, y, width, height);
}

void ofProgrammableRenderer::setCoverageOnly(bool on) { current.coverageOnly = on; }

void ofProgrammableRenderer::beginFrame(bool intoFrontBuffer) {
    flush();
    if constexpr (ofGl.frontAndBackBuffers) glDrawBuffer(intoFrontBuffer ? GL_FRONT : GL_BACK);
}

void ofProgrammableRenderer::clear(float r, float g, float b, float a) {
    flush();
    ofGlRenderer::clear(r, g, b, a);
}

// glFlush starts the work given to OpenGL but does not wait for it to finish.
void ofProgrammableRenderer::submitFrame() {
    flush();
    glFlush();
}

void ofProgrammableRenderer::readWindow(int x, int y, int width, int height, unsigned char* rgba) {
    flush();
    ofGlRenderer::readWindow(x, y, width, height, rgba);
}

void ofProgrammableRenderer::uploadTexture(unsigned& handle, int width, int height, ofTexels format,
                                           const void* texels) {
    flush();
    ofGlRenderer::uploadTexture(handle, width, height, format, texels);
    if (textureUnit == 0) boundTexture = textureName(handle);
}

void ofProgrammableRenderer::setTextureSmoothing(unsigned handle, bool smooth) {
    flush();
    ofGlRenderer::setTextureSmoothing(handle, smooth);
    if (textureUnit == 0) boundTexture = textureName(handle);
}

void ofProgrammableRenderer::bindTexture(unsigned handle) {
    if (textureUnit != 0) flush();
    ofGlRenderer::bindTexture(handle);
    if (textureUnit == 0) boundTexture = textureName(handle);
}

void ofProgrammableRenderer::setTextureUnit(int unit) {
    textureUnit = unit;
    ofGlRenderer::setTextureUnit(unit);
}

void ofProgrammableRenderer::releaseTexture(unsigned& handle) {
    if (!handle) return;
    flush();
    if (boundTexture == textureName(handle)) boundTexture = 0;
    ofGlRenderer::releaseTexture(handle);
}

void ofProgrammableRenderer::drawInto(unsigned target) {
    flush();
    ofGlRenderer::drawInto(target);
}

// Waiting draws belong in the samples, so they have to arrive before the samples are resolved.
void ofProgrammableRenderer::resolveTarget(unsigned target) {
    flush();
    ofGlRenderer::resolveTarget(target);
}

void ofProgrammableRenderer::clearTarget(unsigned target, float r, float g, float b, float a) {
    flush();
    ofGlRenderer::clearTarget(target, r, g, b, a);
}

void ofProgrammableRenderer::bindTarget(unsigned target) {
    if (textureUnit != 0) flush();
    ofGlRenderer::bindTarget(target);
    if (const unsigned texture = targetTexture(target); texture && textureUnit == 0) boundTexture = texture;
}

void ofProgrammableRenderer::readTarget(unsigned target, unsigned char* rgba) {
    flush();
    ofGlRenderer::readTarget(target, rgba);
}

void ofProgrammableRenderer::useProgram(unsigned program) { current.program = program; }

// Waiting draws are made while the program exists. Its uniform locations are dropped as well,
// since OpenGL can reuse the name for a program that has others. If it was in use, 0 brings back
// the renderer's own stages.
void ofProgrammableRenderer::releaseProgram(unsigned& program) {
    if (!program) return;
    flush();
    if (current.program == program) current.program = 0;
    uniforms.erase(program);
    ofGlRenderer::releaseProgram(program);
}

// Uniforms belong to the program and change at once, so a batch waiting for that program would be
// drawn with the new value. Batches of other programs can stay.
void ofProgrammableRenderer::setUniform(unsigned program, int location, const float* values, int count) {
    if (!batch.empty() && batchState.program == program) flush();
    ofGlRenderer::setUniform(program, location, values, count);
}

void ofProgrammableRenderer::setUniform(unsigned program, int location, int value) {
    if (!batch.empty() && batchState.program == program) flush();
    ofGlRenderer::setUniform(program, location, value);
}

void ofProgrammableRenderer::setUniformMatrix(unsigned program, int location, const float* columnMajor) {
    if (!batch.empty() && batchState.program == program) flush();
    ofGlRenderer::setUniformMatrix(program, location, columnMajor);
}

void ofProgrammableRenderer::draw(ofPrimitive primitive, const ofVertices& vertices) {
    add(primitive, vertices, false);
}

void ofProgrammableRenderer::drawTextured(ofPrimitive primitive, const ofVertices& vertices) {
    add(primitive, vertices, true);
}

// Sets whatever the draw cannot depend on to fixed values, so that it does not split batches:
// triangles drawn at line widths 2 and 5 both carry width 1 and go out together.
ofProgrammableRenderer::State ofProgrammableRenderer::stateFor(Kind kind, bool textured) const {
    State state = current;
    state.kind = kind;
    state.texture = textured ? boundTexture : 0;
    if (kind != Kind::points) {
        state.pointSize = 1.0f;
        state.roundPoints = false;
    }
    if (kind != Kind::lines) state.lineWidth = 1.0f;
    if (!textured) state.coverageOnly = false;
    return state;
}

ofProgrammableRenderer::Vertex ofProgrammableRenderer::vertexOf(const ofVertices& vertices, int index,
                                                                bool textured) const {
    const int step = vertices.stride ? vertices.stride / static_cast<int>(sizeof(float)) : vertices.dimensions;
    const float* p = vertices.positions + static_cast<std::ptrdiff_t>(index) * step;
    Vertex v;
    v.x = p[0];
    v.y = p[1];
    v.z = vertices.dimensions == 3 ? p[2] : 0.0f;
    if (vertices.colours)
        colourBytes(vertices.colours + 4 * static_cast<std::ptrdiff_t>(index), v.rgba);
    else
        std::memcpy(v.rgba, currentBytes, sizeof v.rgba);
    const bool texCoords = textured && vertices.texCoords;
    v.u = texCoords ? vertices.texCoords[2 * index] : 0.0f;
    v.v = texCoords ? vertices.texCoords[2 * index + 1] : 0.0f;
    return v;
}

// Strips, fans and quads all count as triangles because `add` breaks them up, which lets different
// primitives share a batch.
ofProgrammableRenderer::Kind ofProgrammableRenderer::kindOf(ofPrimitive primitive) {
    switch (primitive) {
        case ofPrimitive::points:
            return Kind::points;
        case ofPrimitive::lines:
        case ofPrimitive::lineStrip:
        case ofPrimitive::lineLoop:
            return Kind::lines;
        default:
            return Kind::triangles;
    }
}

// Into the batch as separate triangles, lines or points, in the order OpenGL would draw them.
void ofProgrammableRenderer::add(ofPrimitive primitive, const ofVertices& vertices, bool textured) {
    const int count = vertices.indices ? vertices.indexCount : vertices.count;
    if (count == 0) return;
    if (!ofGl.wideLines && ofWideLineTriangles(primitive, vertices, current.lineWidth, wideLineTriangles)) {
        ofVertices quads;
        quads.positions = wideLineTriangles.data();
        quads.count = static_cast<int>(wideLineTriangles.size() / 2);
        add(ofPrimitive::triangles, quads, false);
        return;
    }
    // Normals come with a mesh's own arrays (three floats a position, packed).
    if (vertices.normals && vertices.dimensions == 3 && vertices.stride == 0) {
        drawWithNormals(primitive, vertices, textured);
        return;
    }
    if (count > mostBatchedVertices || !modelViewAffine) {
        drawAlone(primitive, vertices, textured);
        return;
    }
    const Kind kind = kindOf(primitive);
    const State state = stateFor(kind, textured);
    // The renderer's own stage takes vertices moved already; a program's own takes them as drawn, with their
    // model-view, which a batch then shares.
    const bool moveHere = state.program == 0;
    if (!batch.empty() && (!(batchState == state) || (!moveHere && batchModelView != modelView))) flush();
    batchState = state;
    batchModelView = modelView;
    const auto at = [&](int k) {
        Vertex v = vertexOf(vertices, vertices.indices ? static_cast<int>(vertices.indices[k]) : k, textured);
        if (!moveHere || modelViewIdentity) return v;
        float moved[4];
        modelView.transform(v.x, v.y, v.z, moved);
        v.x = moved[0];
        v.y = moved[1];
        v.z = moved[2];
        return v;
    };
    // Each vertex once into the batch, and the triangles, lines or points it makes as indices into it.
    const auto first = static_cast<unsigned>(batch.size());
    for (int k = 0; k < count; ++k) batch.push_back(at(k));
    const auto put = [&](int k) { batchIndices.push_back(first + static_cast<unsigned>(k)); };
    switch (primitive) {
        case ofPrimitive::points:
        case ofPrimitive::lines:
        case ofPrimitive::triangles:
            for (int k = 0; k < count; ++k) put(k);
            break;
        case ofPrimitive::lineStrip:
        case ofPrimitive::lineLoop:
            for (int k = 1; k < count; ++k) {
                put(k - 1);
                put(k);
            }
            if (primitive == ofPrimitive::lineLoop && count > 1) {
                put(count - 1);
                put(0);
            }
            break;
        case ofPrimitive::triangleStrip:
            for (int k = 2; k < count; ++k) {
                // Every other triangle turned back, as a strip's are, so that each keeps the strip's winding.
                put(k % 2 ? k - 1 : k - 2);
                put(k % 2 ? k - 2 : k - 1);
                put(k);
            }
            break;
        case ofPrimitive::triangleFan:
            for (int k = 2; k < count; ++k) {
                put(0);
                put(k - 1);
                put(k);
            }
            break;
        case ofPrimitive::quads:
            for (int k = 0; k + 3 < count; k += 4) {
                put(k);
                put(k + 1);
                put(k + 2);
                put(k);
                put(k + 2);
                put(k + 3);
            }
            break;
    }
}

// A large draw on its own: the program's vertices as they are, moved by the model-view on the GPU.
void ofProgrammableRenderer::drawAlone(ofPrimitive primitive, const ofVertices& vertices, bool textured) {
    flush();
    scratch.clear();
    const int count = vertices.indices ? vertices.indexCount : vertices.count;
    for (int k = 0; k < count; ++k) {
        const int index = vertices.indices ? static_cast<int>(vertices.indices[k]) : k;
        if (primitive == ofPrimitive::quads && k % 4 == 3) {
            // A quad as two triangles: its first and third corners again before its fourth.
            const std::size_t first = scratch.size() - 3;
            const Vertex a = scratch[first], c = scratch[first + 2];
            scratch.push_back(a);
            scratch.push_back(c);
        }
        scratch.push_back(vertexOf(vertices, index, textured));
    }
    const Kind kind = kindOf(primitive);
    bindStream();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(Vertex)), scratch.data(),
                 GL_STREAM_DRAW);
    apply(stateFor(kind, textured), modelView, false);
    const GLenum mode = primitive == ofPrimitive::quads ? GL_TRIANGLES : ofGlPrimitive(primitive);
    glDrawArrays(mode, 0, static_cast<GLsizei>(scratch.size()));
    ++calls;
}

void ofProgrammableRenderer::flush() {
    if (!repeats.instances.empty()) drawRepeats();
    if (batch.empty()) return;
    bindStream();
    const GLenum mode = batchState.kind == Kind::points  ? GL_POINTS
                        : batchState.kind == Kind::lines ? GL_LINES
                                                         : GL_TRIANGLES;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Vertex)), batch.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchIndices.size() * sizeof(unsigned)),
                 batchIndices.data(), GL_STREAM_DRAW);
    apply(batchState, batchState.program ? batchModelView : ofMatrix4x4::identity(), false);
    glDrawElements(mode, static_cast<GLsizei>(batchIndices.size()), GL_UNSIGNED_INT, nullptr);
    ++calls;
    batch.clear();
    batchIndices.clear();
}

const ofProgrammableRenderer::Uniforms& ofProgrammableRenderer::uniformsOf(unsigned program) {
    const auto known = uniforms.find(program);
    if (known != uniforms.end()) return known->second;
    Uniforms u;
    u.projection = uniformLocation(program, "projectionMatrix");
    u.modelView = uniformLocation(program, "modelViewMatrix");
    u.modelViewProjection = uniformLocation(program, "modelViewProjectionMatrix");
    u.pointSize = uniformLocation(program, "pointSize");
    u.normalMatrix = uniformLocation(program, "normalMatrix");
    u.lightCount = uniformLocation(program, "lightCount");
    if (u.lightCount >= 0) {
        static const char* const lighting[] = {"materialFromColor", "globalAmbient",    "material.emission",
                                               "material.ambient",  "material.diffuse", "material.specular",
                                               "material.shininess"};
        static const char* const light[] = {"position",          "ambient",
                                            "diffuse",           "specular",
                                            "spotDirection",     "spotCosCutoff",
                                            "spotExponent",      "constantAttenuation",
                                            "linearAttenuation", "quadraticAttenuation"};
        for (const char* name : lighting) u.lighting.push_back(uniformLocation(program, name));
        for (int k = 0; k < ofLighting::mostLights; ++k)
            for (const char* name : light)
                u.lighting.push_back(uniformLocation(program, "lights[" + std::to_string(k) + "]." + name));
    }
    u.texture = uniformLocation(program, "tex0");
    u.coverage = uniformLocation(program, "coverageOnly");
    u.roundPoints = uniformLocation(program, "roundPoints");
    return uniforms.emplace(program, u).first->second;
}

// The program a draw in `state` passes through: the program's own, or the renderer's for what it draws (made at its
// first use), its vertex stage taking the draw's instances where `instanced`.
unsigned ofProgrammableRenderer::programFor(const State& state, bool instanced) {
    if (state.program) return state.program;
    Stage stage = Stage::plain;
    if (state.lit)
        stage = state.texture ? Stage::litTextured : Stage::lit;
    else if (state.texture)
        stage = Stage::textured;
    else if (state.kind == Kind::points && state.roundPoints)
        stage = Stage::roundPoints;
    OwnProgram& own = ownPrograms[static_cast<int>(stage)][instanced ? 1 : 0];
    if (!own.handle && !own.failed) {
        std::string failedStage, log;
        own.handle = makeProgram(instanced ? instancesVertexStage : ownVertexStage,
                                 ownFragmentStage(static_cast<int>(stage)), failedStage, log);
        own.failed = !own.handle;
        if (own.failed)
            ofLogText(OF_ERROR, "the programmable renderer's own " + failedStage + " stage does not build: " + log);
    }
    return own.handle;
}

void ofProgrammableRenderer::apply(const State& state, const ofMatrix4x4& drawnModelView, bool instanced) {
    // Set at each draw, whatever a program's own OpenGL calls did between the layer's.
    if (state.blending) {
        glEnable(GL_BLEND);
        applyBlendFunction(state.blendFunction);
    } else {
        glDisable(GL_BLEND);
    }
    if (state.depthTest) {
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    if (state.kind == Kind::lines) glLineWidth(state.lineWidth);
    const unsigned program = programFor(state, instanced);
    bindProgram(program);
    const Uniforms& u = uniformsOf(program);
    if (u.projection >= 0) glUniformMatrix4fv(u.projection, 1, GL_FALSE, projection.m);
    if (u.modelView >= 0) glUniformMatrix4fv(u.modelView, 1, GL_FALSE, drawnModelView.m);
    if (u.modelViewProjection >= 0)
        glUniformMatrix4fv(u.modelViewProjection, 1, GL_FALSE, (projection * drawnModelView).m);
    if (u.pointSize >= 0) glUniform1f(u.pointSize, state.pointSize);
    if (u.normalMatrix >= 0) {
        float normalMatrix[9];
        normalMatrixOf(drawnModelView, normalMatrix);
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normalMatrix);
    }
    if (u.texture >= 0) glUniform1i(u.texture, 0);
    // The lights go into a program once after each change of them.
    if (u.lightCount >= 0 && u.lightingSet != lightingChanges) {
        applyLighting(u);
        u.lightingSet = lightingChanges;
    }
    if (u.coverage >= 0) glUniform1i(u.coverage, state.coverageOnly ? 1 : 0);
    if (u.roundPoints >= 0) glUniform1i(u.roundPoints, state.roundPoints ? 1 : 0);
    if (textureUnit != 0) glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.texture ? state.texture : textureName(whiteTexture));
    if (textureUnit != 0) glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + textureUnit));
}

// The batch's buffer and where each attribute lies in it. A core profile draws only through a vertex array: the
// renderer's one is bound again at each draw, whatever a program's own OpenGL bound in between.
void ofProgrammableRenderer::bindStream() {
    if constexpr (ofGl.vertexArrays) glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
    glDisableVertexAttribArray(3);
    glVertexAttrib3f(3, 0.0f, 0.0f, 1.0f);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, ofGlByteOffset(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, ofGlByteOffset(offsetof(Vertex, rgba)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, ofGlByteOffset(offsetof(Vertex, u)));
}

// A mesh's vertices in blocks, as the mesh keeps them.
void ofProgrammableRenderer::upload(unsigned& handle, const ofVertices& vertices) {
    flush();
    if (!handle) handle = ++lastBuffer;
    Buffer& buffer = buffers[handle];
    if (!buffer.vertices) glGenBuffers(1, &buffer.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.vertices);
    uploadInBlocks(vertices);
    buffer.blocks = blocksOf(vertices);
    buffer.indexed = vertices.indices != nullptr;
    buffer.drawn = buffer.indexed ? vertices.indexCount : vertices.count;
    if (buffer.indexed) {
        if (!buffer.indices) glGenBuffers(1, &buffer.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.indexCount * sizeof(unsigned)),
                     vertices.indices, GL_DYNAMIC_DRAW);
    }
    if constexpr (ofGl.contextCanBeLost) {
        const auto count = static_cast<std::size_t>(vertices.count);
        buffer.kept.assign(vertices.positions, vertices.positions + 3 * count);
        if (vertices.colours) buffer.kept.insert(buffer.kept.end(), vertices.colours, vertices.colours + 4 * count);
        if (vertices.texCoords)
            buffer.kept.insert(buffer.kept.end(), vertices.texCoords, vertices.texCoords + 2 * count);
        if (vertices.normals) buffer.kept.insert(buffer.kept.end(), vertices.normals, vertices.normals + 3 * count);
        buffer.keptIndices.assign(vertices.indices, vertices.indices + (buffer.indexed ? buffer.drawn : 0));
    }
}

// Where uploadInBlocks puts each of `vertices`' arrays (0 for those it has not got).
ofProgrammableRenderer::Blocks ofProgrammableRenderer::blocksOf(const ofVertices& vertices) {
    const auto count = static_cast<std::size_t>(vertices.count);
    Blocks blocks;
    std::size_t at = 3 * sizeof(float) * count;
    if (vertices.colours) {
        blocks.colourAt = at;
        at += 4 * sizeof(float) * count;
    }
    if (vertices.texCoords) {
        blocks.texCoordAt = at;
        at += 2 * sizeof(float) * count;
    }
    if (vertices.normals) blocks.normalAt = at;
    return blocks;
}

// The attributes from the bound buffer's blocks; what the vertices have not got comes from the attribute's constant
// value: the current colour, texture corner 0, a normal facing the eye.
void ofProgrammableRenderer::pointAtBlocks(const Blocks& blocks, bool textured, const float* vertexColour) {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, ofGlByteOffset(0));
    if (blocks.colourAt) {
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 0, ofGlByteOffset(blocks.colourAt));
    } else {
        glDisableVertexAttribArray(1);
        glVertexAttrib4fv(1, vertexColour);
    }
    if (blocks.texCoordAt && textured) {
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 0, ofGlByteOffset(blocks.texCoordAt));
    } else {
        glDisableVertexAttribArray(2);
        glVertexAttrib2f(2, 0.0f, 0.0f);
    }
    if (blocks.normalAt) {
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, 0, ofGlByteOffset(blocks.normalAt));
    } else {
        glDisableVertexAttribArray(3);
        glVertexAttrib3f(3, 0.0f, 0.0f, 1.0f);
    }
}

// A mesh with normals on its own, its arrays in blocks in the stream buffer, moved by the model-view on the GPU (its
// normals by the normal matrix).
void ofProgrammableRenderer::drawWithNormals(ofPrimitive primitive, const ofVertices& vertices, bool textured) {
    flush();
    State state = stateFor(kindOf(primitive), textured);
    state.lit = lighting.on;
    apply(state, modelView, false);
    if constexpr (ofGl.vertexArrays) glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
    uploadInBlocks(vertices);
    pointAtBlocks(blocksOf(vertices), textured, colour);
    if (vertices.indices) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.indexCount * sizeof(unsigned)),
                     vertices.indices, GL_STREAM_DRAW);
        glDrawElements(ofGlPrimitive(primitive), vertices.indexCount, GL_UNSIGNED_INT, nullptr);
    } else {
        glDrawArrays(ofGlPrimitive(primitive), 0, vertices.count);
    }
    ++calls;
}

// A kept mesh drawn in the state of the previous draw, which drew it too, waits with it to be drawn at all their
// places in one draw (what a program's own shader draws, and what WebGL 1 draws, goes at once).
void ofProgrammableRenderer::drawBuffer(ofPrimitive primitive, unsigned handle, bool textured) {
    const auto kept = buffers.find(handle);
    if (kept == buffers.end()) return;
    State state = stateFor(kindOf(primitive), textured);
    state.lit = lighting.on && kept->second.blocks.normalAt;
    if (repeats.instances.empty() || repeats.buffer != handle || repeats.primitive != primitive ||
        !(repeats.state == state)) {
        flush();
        repeats.buffer = handle;
        repeats.primitive = primitive;
        repeats.state = state;
    }
    Instance instance;
    instance.modelView = modelView;
    normalMatrixOf(modelView, instance.normalMatrix);
    std::memcpy(instance.rgba, colour, sizeof colour);
    repeats.instances.push_back(instance);
    if (!instancing || state.program) flush();
}

// The waiting draws of a kept mesh: one as any draw, more as one draw of instances.
void ofProgrammableRenderer::drawRepeats() {
    const Buffer& buffer = buffers.at(repeats.buffer);  // a buffer is let go or uploaded again only after a flush
    const auto count = static_cast<GLsizei>(repeats.instances.size());
    const Instance& first = repeats.instances.front();
    apply(repeats.state, first.modelView, count > 1);
    if constexpr (ofGl.vertexArrays) glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.vertices);
    pointAtBlocks(buffer.blocks, repeats.state.texture != 0, first.rgba);
    if (count > 1) pointAtInstances(!buffer.blocks.colourAt);
    const GLenum mode = ofGlPrimitive(repeats.primitive);
    if (buffer.indexed) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer.indices);
    if (count == 1 && buffer.indexed)
        glDrawElements(mode, buffer.drawn, GL_UNSIGNED_INT, ofGlByteOffset(0));
    else if (count == 1)
        glDrawArrays(mode, 0, buffer.drawn);
    else if (buffer.indexed)
        glDrawElementsInstanced(mode, buffer.drawn, GL_UNSIGNED_INT, ofGlByteOffset(0), count);
    else
        glDrawArraysInstanced(mode, 0, buffer.drawn, count);
    if (count > 1) stopInstances();
    ++calls;
    repeats.instances.clear();
}

// The instances' model-views and normal matrices (and colours, `withColours`) as attributes that advance once an
// instance.
void ofProgrammableRenderer::pointAtInstances(bool withColours) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(repeats.instances.size() * sizeof(Instance)),
                 repeats.instances.data(), GL_STREAM_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Instance));
    const auto point = [](GLuint attribute, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, stride, ofGlByteOffset(offset));
        glVertexAttribDivisor(attribute, 1);
    };
    for (GLuint column = 0; column < 4; ++column)
        point(firstInstanceAttribute + column, 4, offsetof(Instance, modelView) + column * 4 * sizeof(float));
    for (GLuint column = 0; column < 3; ++column)
        point(firstInstanceAttribute + 4 + column, 3, offsetof(Instance, normalMatrix) + column * 3 * sizeof(float));
    if (withColours) point(1, 4, offsetof(Instance, rgba));
}

// Every attribute advancing once a vertex again, and the instances' ones off.
void ofProgrammableRenderer::stopInstances() {
    glVertexAttribDivisor(1, 0);
    for (GLuint attribute = firstInstanceAttribute; attribute < firstInstanceAttribute + 7; ++attribute) {
        glVertexAttribDivisor(attribute, 0);
        glDisableVertexAttribArray(attribute);
    }
}

// The caller's handle is 0 afterwards whether or not it was known. Without a current context the
// entry is dropped and no GL call is made.
void ofProgrammableRenderer::releaseBuffer(unsigned& handle) {
    const auto kept = buffers.find(handle);
    handle = 0;
    if (kept == buffers.end()) return;
    flush();
    const Buffer& buffer = kept->second;
    if (platformGlContextCurrent()) {
        glDeleteBuffers(1, &buffer.vertices);
        if (buffer.indices) glDeleteBuffers(1, &buffer.indices);
    }
    buffers.erase(kept);
}

}  // namespace sparkfield
