// What the layer's everyday drawing costs on a renderer (the one named on the command line, "programmable" or
// "gl1"), each row against the best hand-written path for the same picture on the same GL, in one table: circles
// against instanced discs, rectangles and turned sprites and glyphs against one buffer of quads, a million-point
// buffered mesh against one buffer of points; all of it moved on the CPU every frame.
#include <GL/glew.h>
#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofBitmapText.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>
#include <sparkfield/graphics/ofMesh.h>
#include <sparkfield/utils/ofRandom.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "FrameComparison.h"
#include "Orbits.h"
#include "support/GlWindow.h"

namespace {

using bench::compareRow;
using bench::height;
using bench::Orbits;
using bench::width;

// The window-pixel projection every bare path draws with.
const char* const vertexStage = R"(#version 330
uniform vec2 surface;
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 texel;
layout(location = 3) in vec3 disc;  // centre and radius, a disc at a time
out vec4 shade;
out vec2 at;
void main() {
    vec2 place = disc.xy + corner * disc.z;
    gl_Position = vec4(place.x / surface.x * 2.0 - 1.0, 1.0 - place.y / surface.y * 2.0, 0.0, 1.0);
    gl_PointSize = 1.0;
    shade = colour;
    at = texel;
}
)";
// One program serves both plain and textured quads: with textured false the interpolated colour
// goes out as it is, and the texel coordinates are ignored.
const char* const fragmentStage = R"(#version 330
uniform sampler2D image;
uniform bool textured;
in vec4 shade;
in vec2 at;
out vec4 colour;
void main() { colour = textured ? shade * texture(image, at) : shade; }
)";

// The null length array tells GL that the source ends at its zero byte. The shader's name goes
// back to the caller to attach.
GLuint compiled(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Bare GL with a program and buffers of its own: what a hand-written path for each picture does.
class Bare {
public:
    // Needs a current context with GLEW's functions loaded, since every step is a GL call. The
    // table builds it once, so none of this set-up falls within a timed frame.
    Bare() {
        program = glCreateProgram();
        glAttachShader(program, compiled(GL_VERTEX_SHADER, vertexStage));
        glAttachShader(program, compiled(GL_FRAGMENT_SHADER, fragmentStage));
        glLinkProgram(program);
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &unitDisc);
        glGenBuffers(1, &perVertex);
        glGenBuffers(1, &perDisc);
        // The step 0.28559932 is a full turn divided by 22, so point 22 would fall on point 0
        // again. The fan starts from a rim point instead of a centre, which makes 20 triangles of
        // the 22 points.
        std::vector<float> fan;
        for (int k = 0; k < 22; ++k) fan.insert(fan.end(), {std::cos(k * 0.28559932f), std::sin(k * 0.28559932f)});
        glBindBuffer(GL_ARRAY_BUFFER, unitDisc);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(fan.size() * sizeof(float)), fan.data(), GL_STATIC_DRAW);
    }

    // Discs of `radius` at the orbits' points, one instance each of a 22-point fan.
    void discs(const Orbits& orbits, float radius) {
        // Clearing keeps the capacity, so frames after the first refill the vector without
        // allocating again.
        instances.clear();
        for (std::size_t k = 0; k < orbits.size(); ++k) {
            const ofColor c = bench::colourOf(k);
            // Seven floats a disc: centre, radius, then colour with full opacity. The stride and
            // offsets below depend on this order.
            instances.insert(instances.end(), {orbits.x(k), orbits.y(k), radius, c.r / 255, c.g / 255, c.b / 255, 1});
        }
        // This comes before the attribute set-up because it binds the vertex array that records
        // it.
        begin(false);
        glBindBuffer(GL_ARRAY_BUFFER, unitDisc);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        // An attribute pointer takes the array buffer bound at the time of its call, so the switch
        // must come after location 0 is set and before locations 3 and 1.
        glBindBuffer(GL_ARRAY_BUFFER, perDisc);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                     GL_STREAM_DRAW);
        const GLsizei stride = 7 * sizeof(float);
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        // A divisor of 1 advances the attribute once an instance, so all 22 fan points share one
        // centre and radius. The same holds for the colour below.
        glVertexAttribDivisor(3, 1);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
        glVertexAttribDivisor(1, 1);
        glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 22, static_cast<GLsizei>(orbits.size()));
        // The vertex array is shared with drawVertices, which reads location 1 a vertex at a time.
        // A divisor left at 1 would give a whole mesh the colour of its first vertex.
        glVertexAttribDivisor(1, 0);
        glVertexAttribDivisor(3, 0);
        // With the array off, location 3 falls back to the constant that begin sets. Left on, the
        // next quads or points would be shifted and scaled by old discs.
        glDisableVertexAttribArray(3);
        end();
    }

    // Quads of corners `corners` (four a quad, x and y) with the colours `colours` (one a quad) and, where given,
    // texture coordinates (four a quad), in one buffer of triangles and one draw.
    void quads(const std::vector<float>& corners, const std::vector<float>& colours, const std::vector<float>* texels,
               GLuint texture) {
        vertices.clear();
        // Eight floats a quad, so quad 1 starts at corners[8] and its third corner is corners[12]
        // and corners[13].
        const std::size_t count = corners.size() / 8;
        // The two triangles share the diagonal from corner 0 to corner 2, so the corners must be
        // given in order around the quad.
        for (std::size_t q = 0; q < count; ++q)
            for (const int k : {0, 1, 2, 0, 2, 3}) {
                vertices.insert(vertices.end(), {corners[8 * q + 2 * k], corners[8 * q + 2 * k + 1]});
                // The quad's four colour floats are repeated for each of its six vertices.
                vertices.insert(vertices.end(), &colours[4 * q], &colours[4 * q] + 4);
                // Untextured quads get zero texels so that the eight-float vertex layout stays the
                // same for every caller.
                if (texels)
                    vertices.insert(vertices.end(), {(*texels)[8 * q + 2 * k], (*texels)[8 * q + 2 * k + 1]});
                else
                    vertices.insert(vertices.end(), {0.0f, 0.0f});
            }
        begin(texels != nullptr);
        // The sampler uniform is never set and so keeps its initial value 0, which means texture
        // unit 0 must be the active one here.
        if (texels) glBindTexture(GL_TEXTURE_2D, texture);
        drawVertices(GL_TRIANGLES);
        end();
    }

    // The orbits' points, a vertex each.
    void points(const Orbits& orbits) {
        vertices.clear();
        for (std::size_t k = 0; k < orbits.size(); ++k) {
            const ofColor c = bench::colourOf(k);
            // The same eight floats as a quad's vertex, with opaque colour and unused texels, so
            // that drawVertices can serve both.
            vertices.insert(vertices.end(), {orbits.x(k), orbits.y(k), c.r / 255, c.g / 255, c.b / 255, 1, 0, 0});
        }
        begin(false);
        drawVertices(GL_POINTS);
        end();
    }

private:
    // Every draw starts here: the program must be in use before its uniforms are set, and the
    // vertex array bound before its attributes are.
    void begin(bool textured) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "surface"), width, height);
        glUniform1i(glGetUniformLocation(program, "textured"), textured);
        glBindVertexArray(vertexArray);
        // Centre (0, 0) and radius 1 make the vertex shader's sum come out as the corner itself,
        // so quads and points pass window pixels straight through. It is set each time, since
        // discs feeds the same location from an array.
        glVertexAttrib3f(3, 0, 0, 1);
    }
    // Leaves neither the program nor the vertex array bound for the layer's own drawing, which
    // takes turns with this one.
    void end() {
        glBindVertexArray(0);
        glUseProgram(0);
    }
    // Position, colour and texel of each vertex interleaved.
    void drawVertices(GLenum mode) {
        glBindBuffer(GL_ARRAY_BUFFER, perVertex);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                     GL_STREAM_DRAW);
        // 32 bytes a vertex: position at byte 0, colour at byte 8, texel at byte 24.
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
        // Eight floats a vertex: one quad put in 48 floats, which gives the 6 vertices of its two
        // triangles.
        glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size() / 8));
    }

    GLuint program = 0, vertexArray = 0, unitDisc = 0, perVertex = 0, perDisc = 0;
    // Members rather than locals, so that their memory is reused from frame to frame.
    std::vector<float> instances, vertices;
};

// The corners of an upright square of side `side` at (x, y), turned by `degrees` about its middle.
void turnedSquare(std::vector<float>& corners, float x, float y, float side, float degrees) {
    // The factor turns degrees into radians, and h is half the side because the corners are
    // measured from the middle.
    const float c = std::cos(degrees * 0.017453292f), s = std::sin(degrees * 0.017453292f), h = side / 2;
    // The corners go around the square as quads needs them. At 90 degrees the first, (-h, -h),
    // lands at (x + h, y - h).
    for (const auto& [dx, dy] : {std::pair{-h, -h}, {h, -h}, {h, h}, {-h, h}})
        corners.insert(corners.end(), {x + dx * c - dy * s, y + dx * s + dy * c});
}

// Prints the heading, then a row for each picture, handing compareRow one function that draws
// through the layer and one that draws bare. GL must be ready before the call.
void table(const char* renderer) {
    std::printf(
        "Drawing on the %s renderer against the best hand-written path for the same picture, median of "
        "interleaved frames\n\n",
        renderer);
    std::printf("| drawn | count | frames | layer ms/frame | baseline ms/frame | layer / baseline |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    Bare bare;
    // Refilled by the bare side of several rows, which capture them by reference, so their
    // capacity carries over.
    std::vector<float> corners, colours, texels;
    for (const int count : {1000, 10000, 100000}) {
        Orbits orbits(count);
        // 100000 shapes get 10 frames, the smaller counts 30, which keeps the largest rows from
        // dominating the run.
        const int frames = count > 10000 ? 10 : 30;
        compareRow(
            "ofDrawCircle / instanced discs", count,
            [&] {
                // Both sides step the same orbits inside their timed function, so the cost of
                // moving the points is in both figures.
                orbits.step();
                for (std::size_t k = 0; k < orbits.size(); ++k) {
                    ofSetColorRGBA(bench::colourOf(k));
                    ofDrawCircle(orbits.x(k), orbits.y(k), 3);
                }
            },
            [&] {
                orbits.step();
                bare.discs(orbits, 3);
            },
            frames);
        compareRow(
            "ofDrawRect / one buffer of quads", count,
            [&] {
                orbits.step();
                for (std::size_t k = 0; k < orbits.size(); ++k) {
                    ofSetColorRGBA(bench::colourOf(k));
                    ofDrawRect(orbits.x(k), orbits.y(k), 4, 4);
                }
            },
            [&] {
                orbits.step();
                corners.clear();
                colours.clear();
                for (std::size_t k = 0; k < orbits.size(); ++k) {
                    const float x = orbits.x(k), y = orbits.y(k);
                    // Around the rectangle from its top left corner, since y grows downwards in
                    // the shader's projection.
                    corners.insert(corners.end(), {x, y, x + 4, y, x + 4, y + 4, x, y + 4});
                    const ofColor c = bench::colourOf(k);
                    colours.insert(colours.end(), {c.r / 255, c.g / 255, c.b / 255, 1});
                }
                bare.quads(corners, colours, nullptr, 0);
            },
            frames);
    }

    ofImage sprite;
    sprite.allocate(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) sprite.setColor(x, y, ofColor(x * 16, y * 16, 200));
    // Binding also makes the sprite's texture the current one, which is what the query below reads
    // to get its name for the bare path.
    sprite.bind();  // its texture made before the frames
    GLint spriteTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &spriteTexture);
    Orbits sprites(10000);
    compareRow(
        "sprites turned and scaled / one buffer of quads", 10000,
        [&] {
            sprites.step();
            for (std::size_t k = 0; k < sprites.size(); ++k) {
                ofPushTransform();
                // The order matters: the sprite is scaled and turned about its own middle, then
                // moved to the orbit's point. Drawn from -8 to 8 and scaled by 0.75 it covers 12
                // pixels, the side given to turnedSquare below.
                ofTranslateBy(sprites.x(k), sprites.y(k), 0);
                ofRotateBy(sprites.angle[k] * 57.29578f);
                ofScaleBy(0.75f, 0.75f);
                sprite.draw(-8, -8);
                ofPopTransform();
            }
        },
        [&] {
            sprites.step();
            corners.clear();
            // White at full opacity, four floats a quad, so that the shader's product leaves the
            // texture's colours unchanged.
            colours.assign(4 * sprites.size(), 1.0f);
            texels.clear();
            for (std::size_t k = 0; k < sprites.size(); ++k) {
                turnedSquare(corners, sprites.x(k), sprites.y(k), 12, sprites.angle[k] * 57.29578f);
                texels.insert(texels.end(), {0, 0, 1, 0, 1, 1, 0, 1});
            }
            bare.quads(corners, colours, &texels, static_cast<GLuint>(spriteTexture));
        },
        30);

    // 10 000 glyphs: 100 lines of 100 characters, against as many 8 x 14 quads of one texture.
    std::string line(100, 'W');
    // The alphabet over and over: position 25 is Z and position 26 is A again.
    for (std::size_t k = 0; k < line.size(); ++k) line[k] = static_cast<char>('A' + k % 26);
    compareRow(
        "glyphs of the built-in font / one buffer of quads", 10000,
        [&] {
            // Lines are only 7 pixels apart, so the 100th is drawn at y 707 and neighbouring lines
            // overlap, as the bare quads do.
            for (int row = 0; row < 100; ++row) ofDrawText(line, 0, 14.0f + row * 7);
        },
        [&] {
            corners.clear();
            colours.assign(4 * 10000, 1.0f);
            texels.clear();
            for (int row = 0; row < 100; ++row)
                for (int k = 0; k < 100; ++k) {
                    // For row 0 the quad spans y 3 to 17 around the 14 given to the layer's text,
                    // and each further row adds 7 to both.
                    const float x = k * 8.0f, y = row * 7.0f + 3;
                    corners.insert(corners.end(), {x, y, x + 8, y, x + 8, y + 14, x, y + 14});
                    // Each quad samples the same piece of the sprite's texture, a sixteenth wide
                    // and a twentieth high. The cost of textured quads is compared here, not the
                    // look of the letters.
                    texels.insert(texels.end(), {0, 0, 0.0625f, 0, 0.0625f, 0.05f, 0, 0.05f});
                }
            bare.quads(corners, colours, &texels, static_cast<GLuint>(spriteTexture));
        },
        30);

    Orbits points(1000000);
    // Built once outside the timed functions, so the row measures moving and drawing the points,
    // not making the mesh.
    ofVboMesh mesh = bench::pointsOf<ofVboMesh>(points);
    compareRow(
        "ofVboMesh of points / one buffer of points", 1000000,
        [&] {
            points.step();
            bench::moveAndDraw(mesh, points);
        },
        [&] {
            points.step();
            bare.points(points);
        },
        10);
}

}  // namespace

// Any argument other than "programmable", or none, selects the OpenGL 1.1 renderer.
int main(int argc, char** argv) {
    const bool programmable = argc > 1 && std::strcmp(argv[1], "programmable") == 0;
    ofSetRenderer(programmable ? OF_RENDERER_PROGRAMMABLE : OF_RENDERER_GL1);
    GlWindow window;
    ofSetupWindow(&window, width, height, OF_MODE_WINDOW);
    // GLEW looks its functions up in the current context, so this has to follow the window and
    // come before the table, whose first act with GL is to create a program.
    if (glewInit() != GLEW_OK) return 1;
    // A fixed seed gives the layer's random numbers the same sequence in each run, which keeps
    // runs on the two renderers comparable.
    ofSeedRandom(1);
    table(programmable ? "programmable" : "OpenGL 1.1");
    return 0;
}
