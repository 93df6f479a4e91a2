// The OpenGL 1.1 renderer's programs: GLSL 1.20 on the desktop and GLSL ES 1.00 in the browser, over the fixed
// stages' built-in attributes and matrices, so that a program's fragment stage works over what the layer draws.
#include <string>

#include "../platform/platformGlFunctions.h"
#include "ofGl.h"
#include "ofGl1Renderer.h"

namespace sparkfield {

namespace {

// The renderer's own vertex stage: the position transformed as OpenGL's fixed stage does it, the colour and the
// texture coordinates handed on. Where the GL leaves points to the vertex stage, it also sizes them, from the point
// size Emscripten's emulation passes to a program as u_pointSize.
const char* const vertexStageWithoutPoints = R"(void main() {
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    gl_FrontColor = gl_Color;
    gl_TexCoord[0] = gl_MultiTexCoord0;
}
)";
const char* const vertexStageWithPoints = R"(uniform float u_pointSize;
void main() {
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    gl_FrontColor = gl_Color;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_PointSize = u_pointSize;
}
)";
const char* const ownVertexStage = ofGl.vertexStageSizesPoints ? vertexStageWithPoints : vertexStageWithoutPoints;

// The source as the GL takes it: the version line the desktop needs (the browser's GLSL ES 1.00 needs none, and
// Emscripten adds the fragment stage's precision), and line numbers that count from the program's first line. The
// line after "#line n" is line n + 1 for Mesa's GLSL 1.20 and line n for the browser's (ANGLE's) GLSL ES.
std::string prepared(const std::string& source) {
    const std::size_t start = source.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && source.compare(start, 8, "#version") == 0) return source;
    return ofGl.shaderPrologue + source;
}

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, &log[0]);
    else
        glGetShaderInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, &log[0]);
    return log;
}

// A compiled stage, or 0 with the driver's log.
GLuint compiled(GLenum stage, const std::string& source, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    const std::string text = prepared(source);
    const char* texts[] = {text.c_str()};
    glShaderSource(shader, 1, texts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    log = infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

bool ofGl1Renderer::hasPrograms() { return ofGlHasShaders(); }

unsigned ofGl1Renderer::makeProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                    std::string& failedStage, std::string& log) {
    const GLuint vertex = compiled(GL_VERTEX_SHADER, vertexSource.empty() ? ownVertexStage : vertexSource, log);
    if (!vertex) {
        failedStage = "vertex";
        return 0;
    }
    const GLuint fragment = compiled(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fragment) {
        failedStage = "fragment";
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint linked = glCreateProgram();
    // The stages stay attached for the program's life: the browser's GL emulation finds them through it.
    glAttachShader(linked, vertex);
    glAttachShader(linked, fragment);
    glLinkProgram(linked);
    GLint ok = GL_FALSE;
    glGetProgramiv(linked, GL_LINK_STATUS, &ok);
    if (!ok) {
        failedStage = "link";
        log = infoLog(linked, true);
        glDeleteProgram(linked);
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    return linked;
}

void ofGl1Renderer::releaseProgram(unsigned& program) {
    if (program && platformGlContextCurrent()) {
        if (programInUse == program) useProgram(0);
        GLuint stages[2];
        GLsizei count = 0;
        glGetAttachedShaders(program, 2, &count, stages);
        glDeleteProgram(program);
        for (GLsizei stage = 0; stage < count; ++stage) glDeleteShader(stages[stage]);
    }
    program = 0;
}

void ofGl1Renderer::useProgram(unsigned program) {
    programInUse = program;
    if (platformGlContextCurrent()) glUseProgram(program);
}

int ofGl1Renderer::uniformLocation(unsigned program, const std::string& name) {
    return glGetUniformLocation(program, name.c_str());
}

// Runs `set` with `program` in use, putting back the program that was.
template <typename Set>
void ofGl1Renderer::setUniformOf(unsigned program, Set set) {
    if (programInUse != program) glUseProgram(program);
    set();
    if (programInUse != program) glUseProgram(programInUse);
}

void ofGl1Renderer::setUniform(unsigned program, int location, const float* values, int count) {
    setUniformOf(program, [&] {
        switch (count) {
            case 1:
                glUniform1f(location, values[0]);
                break;
            case 2:
                glUniform2f(location, values[0], values[1]);
                break;
            case 3:
                glUniform3f(location, values[0], values[1], values[2]);
                break;
            default:
                glUniform4f(location, values[0], values[1], values[2], values[3]);
        }
    });
}

void ofGl1Renderer::setUniform(unsigned program, int location, int value) {
    setUniformOf(program, [&] { glUniform1i(location, value); });
}

void ofGl1Renderer::setUniformMatrix(unsigned program, int location, const float* columnMajor) {
    setUniformOf(program, [&] { glUniformMatrix4fv(location, 1, GL_FALSE, columnMajor); });
}

}  // namespace sparkfield
