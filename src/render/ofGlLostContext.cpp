// A context given back empty after the browser took it away: the textures, targets and programs made again from what
// was kept of them, under the handles they had.
#include <string>

#include "ofGl.h"
#include "ofGlRenderer.h"

namespace sparkfield {

int ofGlRenderer::remakeObjects() {
    for (auto& kept : textures) {
        Texture& texture = kept.second;
        glGenTextures(1, &texture.name);
        fillTexture(texture, texture.rgba.empty() ? nullptr : texture.rgba.data());
    }
    for (auto& kept : targets) {
        Target& target = kept.second;
        Target remade;
        remade.width = target.width;
        remade.height = target.height;
        remade.samples = target.samples;
        makeTargetObjects(remade);
        target = remade;
    }
    for (auto& kept : programs) {
        Program& program = kept.second;
        std::string failedStage, log;
        program.name = linkedProgram(program.vertexSource, program.fragmentSource, failedStage, log);
    }
    boundProgram = 0;
    return static_cast<int>(targets.size());
}

}  // namespace sparkfield
