// Programs compiled, linked and given their uniforms, the same in every OpenGL; each renderer says what a source is
// compiled with.
#include <string>
#include <utility>

#include "../platform/platformGlFunctions.h"
#include "ofGl.h"
#include "ofGlRenderer.h"

namespace sparkfield {

namespace {

// Turns pairs of shader sources into linked GL programs, kept in a map under handles the renderer
// counts itself, and looks up the GL name behind a handle at each use. makeProgram goes through
// linkedProgram, which compiles both stages, links them, and on failure names the failed stage and
// hands back the driver's log; remakeObjects calls it too, to refill the entries of a lost
// context. boundProgram is the handle last given to bindProgram, and setting a uniform relies on
// it to put the right program back.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // A reported length of 0 still gives one character, so the call below has room for its
    // terminating null.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, &log[0]);
    else
        glGetShaderInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, &log[0]);
    return log;
}

// A compiled stage, or 0 with the driver's log.
GLuint compiled(GLenum stage, const std::string& text, std::string& log) {
    const GLuint shader = glCreateShader(stage);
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

bool ofGlRenderer::hasPrograms() { return ofGlHasShaders(); }

unsigned ofGlRenderer::makeProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                   std::string& failedStage, std::string& log) {
    const unsigned linked = linkedProgram(vertexSource, fragmentSource, failedStage, log);
    if (!linked) return 0;
    // The count is raised before use, so the first handle is 1 and 0 stays free to mean no
    // program; a failed link has returned by now and uses up no handle.
    Program& program = programs[++lastProgram];
    program.name = linked;
    if constexpr (ofGl.contextCanBeLost) {
        // Kept as the caller gave them, not as prepared: linkedProgram prepares them again when it
        // remakes the program.
        program.vertexSource = vertexSource;
        program.fragmentSource = fragmentSource;
    }
    return lastProgram;
}

unsigned ofGlRenderer::linkedProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                     std::string& failedStage, std::string& log) {
    const GLuint vertex = compiled(GL_VERTEX_SHADER, preparedSource(true, vertexSource), log);
    if (!vertex) {
        failedStage = "vertex";
        return 0;
    }
    const GLuint fragment = compiled(GL_FRAGMENT_SHADER, preparedSource(false, fragmentSource), log);
    if (!fragment) {
        failedStage = "fragment";
        // The vertex stage is compiled but attached to nothing yet, so no program's deletion would
        // take it along.
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint linked = glCreateProgram();
    // Attribute locations take effect only at the next link, so they are fixed before
    // glLinkProgram.
    bindAttributes(linked);
    // The stages stay attached for the program's life, to be deleted with it.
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

void ofGlRenderer::releaseProgram(unsigned& handle) {
    // The caller's handle becomes 0 whatever happens next, so releasing it a second time finds
    // nothing and returns.
    const auto kept = programs.find(std::exchange(handle, 0u));
    if (kept == programs.end()) return;
    if (platformGlContextCurrent()) {
        // GL puts off deleting a program that is in use, so it is unbound first, which also sets
        // boundProgram to 0.
        if (boundProgram == kept->first) bindProgram(0);
        const GLuint program = kept->second.name;
        GLuint stages[2];
        GLsizei count = 0;
        // The stages' names are not kept in the map; only the program knows them, so they are
        // asked for before it is deleted.
        glGetAttachedShaders(program, 2, &count, stages);
        glDeleteProgram(program);
        for (GLsizei stage = 0; stage < count; ++stage) glDeleteShader(stages[stage]);
    }
    programs.erase(kept);
}

unsigned ofGlRenderer::programName(unsigned handle) const {
    const auto kept = programs.find(handle);
    return kept == programs.end() ? 0 : kept->second.name;
}

void ofGlRenderer::useProgram(unsigned program) { bindProgram(program); }

// Asked of OpenGL every time, whatever a program's own OpenGL calls bound in between.
void ofGlRenderer::bindProgram(unsigned program) {
    // Without a current context boundProgram keeps its value too.
    if (!platformGlContextCurrent()) return;
    glUseProgram(programName(program));
    boundProgram = program;
}

int ofGlRenderer::uniformLocation(unsigned program, const std::string& name) {
    // Gives -1 for a name that is not an active uniform, and glUniform calls ignore that location.
    return glGetUniformLocation(programName(program), name.c_str());
}

// Runs `set` with `program` in use, putting back the program that was.
template <typename Set>
void ofGlRenderer::setUniformOf(unsigned program, Set set) {
    // Calls glUseProgram directly, leaving boundProgram alone, so the test after the setter gives
    // the same answer and still knows what to put back.
    if (boundProgram != program) glUseProgram(programName(program));
    set();
    if (boundProgram != program) glUseProgram(programName(boundProgram));
}

void ofGlRenderer::setUniform(unsigned program, int location, const float* values, int count) {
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
            // Any count but 1, 2 or 3 reads four floats, so the values must hold that many.
            default:
                glUniform4f(location, values[0], values[1], values[2], values[3]);
        }
    });
}

void ofGlRenderer::setUniform(unsigned program, int location, int value) {
    setUniformOf(program, [&] { glUniform1i(location, value); });
}

void ofGlRenderer::setUniformMatrix(unsigned program, int location, const float* columnMajor) {
    setUniformOf(program, [&] { glUniformMatrix4fv(location, 1, GL_FALSE, columnMajor); });
}

}  // namespace sparkfield
