/*
 * Compiles and links GLSL programs through the renderer in use, routes drawing through them and
 * sets their uniforms. Both loaders pass their text to link(), which replaces the held program
 * only once the new one has linked. begin() and end() work on one stack of program numbers shared
 * by all shaders, so a nested shader hands drawing back to the one beneath it, and release() takes
 * a program off that stack before letting it go. The uniform setters go through setUniform(),
 * which looks a name up once and remembers its location for as long as the program is held.
 */
#include "ofShader.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "../render/ofRendererInUse.h"
#include "../utils/ofFileOpening.h"
#include "ofFbo.h"
#include "ofImage.h"

namespace {

sparkfield::ofRenderer& renderer() { return sparkfield::ofRendererInUse(); }

// The programs begun and not yet ended, the one drawing passes through now last (none: the renderer's own).
std::vector<unsigned> programsBegun;

unsigned programInUse() { return programsBegun.empty() ? 0 : programsBegun.back(); }

// Takes the latest begin of `program` off the stack (all of them for `every`), and uses the program on top again;
// false where the program was not begun.
bool endProgram(unsigned program, bool every) {
    // Read before the erase, to tell below whether the top of the stack changed.
    const unsigned before = programInUse();
    // Searched from the top down, so nested begins of one program close innermost first: with 3,
    // 5, 3 on the stack, ending 3 leaves 3, 5 and drawing goes back to 5.
    const auto latest = std::find(programsBegun.rbegin(), programsBegun.rend(), program);
    if (latest == programsBegun.rend()) return false;
    if (every)
        programsBegun.erase(std::remove(programsBegun.begin(), programsBegun.end(), program), programsBegun.end());
    else
        programsBegun.erase(std::next(latest).base());
    // Ending a program further down changes nothing for drawing: with 3, 5 on the stack, ending 3
    // leaves 5 on top and the renderer is not called.
    if (programInUse() != before) renderer().useProgram(programInUse());
    return true;
}

// In bytes: 1 << 20 is 1048576, the 1 MiB that load() allows a file.
constexpr long largestSource = 1L << 20;
constexpr int textureUnits = 8;

// The driver's log on one line, its "0:line" places (source string 0) named after the source.
std::string placedLog(const std::string& log, const std::string& sourceName) {
    // Compared by hand, so neither the locale nor a negative char in the driver's text matters.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string placed;
    for (std::size_t at = 0; at < log.size(); ++at) {
        const char c = log[at];
        if (c == '\n' || c == '\0') {
            // The separator ends in a space, which is what stops the next line end from adding
            // another: "a\n\nb" becomes "a; b". Line ends before any text add nothing.
            if (!placed.empty() && placed.back() != ' ') placed += "; ";  // once for a run of line ends
        } else if (c == '0' && (at == 0 || !isDigit(log[at - 1])) && at + 2 < log.size() && log[at + 1] == ':' &&
                   isDigit(log[at + 2])) {
            placed += sourceName + ":";
            ++at;  // the colon
        } else {
            placed += c;
        }
    }
    while (!placed.empty() && (placed.back() == ' ' || placed.back() == ';')) placed.pop_back();
    return placed;
}

// The text of the file at `path`, up to largestSource bytes; false after one line where it cannot be read.
bool readSource(const std::string& path, std::string& text) {
    std::FILE* file = sparkfield::ofOpenForReading("ofShader::load", path);
    if (!file) return false;
    std::vector<unsigned char> bytes;
    const bool read = sparkfield::ofReadWhole(file, largestSource, bytes);
    // Closed before the result is looked at, so the failing path leaves no file open.
    std::fclose(file);
    if (!read)
        ofLogf(OF_ERROR, "ofShader::load: cannot read %s as a shader source (at most %ld bytes)", path.c_str(),
               largestSource);
    text.assign(bytes.begin(), bytes.end());
    return read;
}

bool textureUnitFits(int unit) {
    if (unit >= 0 && unit < textureUnits) return true;
    ofLogf(OF_ERROR, "ofShader::setUniformTexture: %d is no texture unit (0 to %d)", unit, textureUnits - 1);
    return false;
}

// Binds the texture of `texture` (an image or a target) on texture unit `unit`, unit 0 active again after.
template <typename Texture>
bool boundOnUnit(const Texture& texture, int unit) {
    // The unit has to be chosen before bind(), which takes no unit itself. Unit 0 is made active
    // again even where the bind fails, since images and targets are drawn with their texture
    // there.
    renderer().setTextureUnit(unit);
    const bool bound = texture.bind();
    renderer().setTextureUnit(0);
    return bound;
}

}  // namespace

ofShader::~ofShader() { release(); }

// The members' initialisers run first, so the assignment finds program 0 here and its release()
// does nothing.
ofShader::ofShader(ofShader&& other) noexcept { *this = std::move(other); }

ofShader& ofShader::operator=(ofShader&& other) noexcept {
    // Without this, moving a shader onto itself would release the program it is meant to keep.
    if (this == &other) return *this;
    release();
    // The 0 left in `other` keeps its destructor from releasing the program now held here. The
    // stack holds program numbers, not shaders, so a begin() made before the move can be ended by
    // the new owner.
    program = std::exchange(other.program, 0u);
    description = std::move(other.description);
    uniformLocations = std::move(other.uniformLocations);
    return *this;
}

void ofShader::release() {
    // A shader without a program stops here, so destroying one never asks for the renderer.
    if (!program) return;
    // All open begins go, not just the latest: a released number left on the stack would be used
    // again once the shaders above it end.
    endProgram(program, true);
    renderer().releaseProgram(program);
    // Locations belong to one program; kept, they would be applied to the next one loaded.
    uniformLocations.clear();
}

bool ofShader::load(const std::string& vertexPath, const std::string& fragmentPath) {
    std::string vertexSource, fragmentSource;
    if (!vertexPath.empty() && !readSource(vertexPath, vertexSource)) return false;
    if (!readSource(fragmentPath, fragmentSource)) return false;
    return link(vertexSource, fragmentSource, vertexPath.empty() ? "the layer's vertex stage" : vertexPath,
                fragmentPath);
}

bool ofShader::loadFromSource(const std::string& vertexSource, const std::string& fragmentSource) {
    return link(vertexSource, fragmentSource, vertexSource.empty() ? "the layer's vertex stage" : "vertex source",
                "fragment source");
}

bool ofShader::link(const std::string& vertexSource, const std::string& fragmentSource, const std::string& vertexName,
                    const std::string& fragmentName) {
    if (!ofHasWindow("ofShader::load")) return false;
    if (!renderer().hasPrograms()) {
        ofLogf(OF_ERROR, "ofShader::load: this OpenGL has no shaders; there is no program");
        return false;
    }
    // A source of nothing but blanks, tabs and line ends counts as empty too.
    if (fragmentSource.find_first_not_of(" \t\r\n") == std::string::npos) {
        ofLogText(OF_ERROR, "ofShader::load: " + fragmentName + " is empty; a shader needs a fragment stage");
        return false;
    }
    for (const auto& [source, name] :
         {std::pair(&vertexSource, &vertexName), std::pair(&fragmentSource, &fragmentName)})
        if (source->find('\0') != std::string::npos) {
            ofLogText(OF_ERROR, "ofShader::load: " + *name + " holds a NUL byte; there is no program");
            return false;
        }
    std::string failedStage, log;
    const unsigned linked = renderer().makeProgram(vertexSource, fragmentSource, failedStage, log);
    if (!linked) {
        if (failedStage == "link")
            ofLogText(OF_ERROR, "ofShader::load: " + vertexName + " and " + fragmentName +
                                    " do not link: " + placedLog(log, fragmentName));
        else {
            const std::string& name = failedStage == "vertex" ? vertexName : fragmentName;
            ofLogText(OF_ERROR, "ofShader::load: " + name + " does not compile: " + placedLog(log, name));
        }
        return false;
    }
    // Done only after linking succeeds, so a failed load leaves the old program and its open
    // begins as they were. A successful one drops those begins, and the new program needs a
    // begin() of its own.
    release();
    program = linked;
    description = fragmentName;
    return true;
}

void ofShader::begin() {
    if (!program) {
        ofLogf(OF_ERROR, "ofShader::begin: no program is loaded; drawing stays as it is");
        return;
    }
    // Pushed even when it is already on top, so that every begin() has its own entry for end() to
    // take off.
    programsBegun.push_back(program);
    renderer().useProgram(program);
}

void ofShader::end() {
    if (!program || !endProgram(program, false))
        ofLogf(OF_ERROR, "ofShader::end: the shader is not in use (an end without its begin)");
}

int ofShader::uniformLocation(const std::string& name) {
    const auto known = uniformLocations.find(name);
    if (known != uniformLocations.end()) return known->second;
    const int location = renderer().uniformLocation(program, name);
    if (location < 0)
        ofLogText(OF_WARNING, "ofShader: " + description + " has no uniform \"" + name +
                                  "\" (or nothing uses it); setting it does nothing");
    // A negative location is remembered as well, which is what limits the warning to one per name
    // until the program is released.
    uniformLocations.emplace(name, location);
    return location;
}

// Runs `set` on the uniform's location, where the program has it.
template <typename Set>
void ofShader::setUniform(const std::string& name, Set set) {
    if (!program) return;
    const int location = uniformLocation(name);
    if (location >= 0) set(location);
}

void ofShader::setUniform1f(const std::string& name, float x) {
    // `set` runs before setUniform returns, so capturing the parameters by reference is sound.
    setUniform(name, [&](int at) { renderer().setUniform(program, at, &x, 1); });
}
void ofShader::setUniform2f(const std::string& name, float x, float y) {
    const float values[] = {x, y};
    setUniform(name, [&](int at) { renderer().setUniform(program, at, values, 2); });
}
void ofShader::setUniform3f(const std::string& name, float x, float y, float z) {
    const float values[] = {x, y, z};
    setUniform(name, [&](int at) { renderer().setUniform(program, at, values, 3); });
}
void ofShader::setUniform4f(const std::string& name, float x, float y, float z, float w) {
    const float values[] = {x, y, z, w};
    setUniform(name, [&](int at) { renderer().setUniform(program, at, values, 4); });
}
void ofShader::setUniform1i(const std::string& name, int x) {
    setUniform(name, [&](int at) { renderer().setUniform(program, at, x); });
}
void ofShader::setUniformMatrix4f(const std::string& name, const float* columnMajor) {
    if (!columnMajor) {
        ofLogText(OF_ERROR, "ofShader::setUniformMatrix4f: no matrix given for \"" + name + "\"");
        return;
    }
    setUniform(name, [&](int at) { renderer().setUniformMatrix(program, at, columnMajor); });
}

void ofShader::setUniformTexture(const std::string& name, const ofImage& image, int unit) {
    if (!program || !textureUnitFits(unit)) return;
    // The texture is bound before the name is looked up, and stays on its unit. An image that does
    // not bind leaves the uniform alone, with no line here because the image logs its own.
    if (boundOnUnit(image, unit)) setUniform1i(name, unit);
}

void ofShader::setUniformTexture(const std::string& name, const ofFbo& target, int unit) {
    if (!program || !textureUnitFits(unit)) return;
    if (boundOnUnit(target, unit))
        setUniform1i(name, unit);
    else
        ofLogf(OF_ERROR, "ofShader::setUniformTexture: the target is not allocated; \"%s\" stays as it was",
               name.c_str());
}
