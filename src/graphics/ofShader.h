#pragma once
/// @file
/// Shaders: a vertex and a fragment stage in GLSL that everything drawn between begin() and end() passes through
/// (shapes, images, meshes, offscreen targets). One source runs on both renderers of the desktop (OpenGL 1.1's,
/// which compiles it as GLSL 1.20, and the programmable one, GLSL 3.30) and in the browser (GLSL ES 3.00 over WebGL
/// 2, GLSL ES 1.00 over WebGL 1) when it keeps to the layer's names and to what all of them have:
/// - no `#version` line and no `precision` statement: the layer adds what each GL needs, and the names below
///   (`#line` keeps the driver's line numbers those of the file);
/// - the vertex stage reads `position` (vec4), `color` (vec4), `texcoord` (vec2), `modelViewMatrix`,
///   `projectionMatrix`, `modelViewProjectionMatrix`, `normal` (vec3), `normalMatrix` (mat3: a normal into the
///   eye's space) and `pointSize`, and writes `gl_Position`, `colorVarying` (vec4), `texcoordVarying` (vec2),
///   `normalVarying` (vec3) and, drawing points, `gl_PointSize`;
/// - the fragment stage reads `colorVarying` (the colour drawn with, per vertex or the current one),
///   `texcoordVarying` and `normalVarying` (the normal in the eye's space, not normalised), samples with
///   `texture(sampler, coordinates)` and writes `fragColor`; behind the layer's own vertex stage it also reads
///   `positionVarying` (the eye-space position), and always the lighting: `lights[8]` (each with `position`,
///   `ambient`, `diffuse`, `specular`, `spotDirection`, `spotCosCutoff`, `spotExponent` and the three
///   attenuations, named as OpenGL's `gl_LightSource` has them, in the eye's space), `lightCount` (the first ones in
///   effect), `material` (`emission`, `ambient`, `diffuse`, `specular`, `shininess`), `materialFromColor` (the
///   drawing colour stands for the material's ambient and diffuse ones) and `globalAmbient`;
/// - float constants with a point (`1.0`, not `1`): the browser's GLSL turns no int into a float.
///
/// A source with a `#version` line is compiled as it stands (OpenGL 1.1's built-ins such as `gl_Vertex` and
/// `gl_FragColor` then serve on that renderer only). An empty vertex source is the layer's own vertex stage (the
/// usual case: a fragment stage over what the program draws), which hands on the position, the colour and the
/// texture coordinates. While an image or an offscreen target is drawn, its texture is on unit 0, where a
/// `sampler2D` uniform points unless set otherwise.
#include <string>
#include <unordered_map>

class ofFbo;
class ofImage;

/// \headerfile ofShader.h <sparkfield/sparkfield.h>
/// A linked pair of stages. Moves but does not copy (the program belongs to it). Loading, begin, end, uniforms and
/// letting go of a loaded shader need the window's OpenGL context, on its thread.
class ofShader {
public:
    /// A shader of no program: begin() does nothing until one loads.
    ofShader() = default;
    ~ofShader();
    ofShader(const ofShader&) = delete;
    ofShader& operator=(const ofShader&) = delete;
    /// Takes the program of `other`, which is left without one.
    ofShader(ofShader&& other) noexcept;
    /// Takes the program of `other`, which is left without one; this one's own is let go.
    ofShader& operator=(ofShader&& other) noexcept;

    /// Compiles the files `vertexPath` and `fragmentPath` (relative to the working directory: use ofDataPath for
    /// the data folder; an empty `vertexPath` is the layer's own vertex stage) and links them. False, with one
    /// OF_ERROR line and no program, for a file that cannot be read or is over 1 MiB, an empty fragment source, a
    /// stage that does not compile or link (the line holds the driver's log, its line numbers as "file:line"),
    /// before there is a window, or where OpenGL has no shaders. A loaded program is replaced only by one that
    /// loads.
    bool load(const std::string& vertexPath, const std::string& fragmentPath);
    /// As load, from the sources themselves; the log names them "vertex source" and "fragment source".
    bool loadFromSource(const std::string& vertexSource, const std::string& fragmentSource);
    /// Whether a program is loaded.
    bool isLoaded() const { return program != 0; }

    /// Drawing passes through the shader from now on, until end(). Without a program, one OF_ERROR line and
    /// drawing stays as it is. Another shader's begin() in between, or this one's again, takes over until its own
    /// end(): begins and ends nest.
    void begin();
    /// Ends this shader's latest begin(): drawing goes back to what it passed through before it. Without a begin
    /// still open, one OF_ERROR line.
    void end();

    /// Sets the `float` uniform `name` to `x`, at any time once loaded (it keeps its value until set again). A name
    /// the program has not got (misspelt, or removed by the compiler because nothing uses it) is one OF_WARNING line
    /// the first time, then quiet, as OpenGL is; a value of the wrong type is OpenGL's error and changes nothing.
    void setUniform1f(const std::string& name, float x);
    /// Sets the `vec2` uniform `name` to (`x`, `y`), as setUniform1f does.
    void setUniform2f(const std::string& name, float x, float y);
    /// Sets the `vec3` uniform `name` to (`x`, `y`, `z`), as setUniform1f does.
    void setUniform3f(const std::string& name, float x, float y, float z);
    /// Sets the `vec4` uniform `name` to (`x`, `y`, `z`, `w`), as setUniform1f does.
    void setUniform4f(const std::string& name, float x, float y, float z, float w);
    /// Sets the `int` (or `bool`, or sampler's unit) uniform `name` to `x`, as setUniform1f does.
    void setUniform1i(const std::string& name, int x);
    /// Sets the `mat4` uniform `name` to the 16 floats at `columnMajor`, column after column, as OpenGL keeps them.
    void setUniformMatrix4f(const std::string& name, const float* columnMajor);
    /// Puts `image`'s texture on texture unit `unit` (0 to 7; drawing an image or a target puts its own on unit 0)
    /// and the `sampler2D` uniform `name` on it. A unit out of range is one OF_ERROR line; an empty image, the
    /// image's one OF_WARNING line; either changes nothing.
    void setUniformTexture(const std::string& name, const ofImage& image, int unit);
    /// As above with an offscreen target's texture (its rows bottom first: sample at 1 - y to read it upright).
    void setUniformTexture(const std::string& name, const ofFbo& target, int unit);

private:
    void release();
    bool link(const std::string& vertexSource, const std::string& fragmentSource, const std::string& vertexName,
              const std::string& fragmentName);
    int uniformLocation(const std::string& name);
    template <typename Set>
    void setUniform(const std::string& name, Set set);

    unsigned program = 0;
    std::string description;  // the sources' names, for log lines
    std::unordered_map<std::string, int> uniformLocations;
};
