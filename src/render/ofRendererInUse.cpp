#include "ofRendererInUse.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "../core/ofLog.h"
#include "ofGl1Renderer.h"
#include "ofGlFeatures.h"
#include "ofProgrammableRenderer.h"

namespace {

// Made once and kept for the process's life: meshes, images and fonts of static storage let their GL objects go
// through the renderer after every unit's statics may have gone.
sparkfield::ofProgrammableRenderer& programmableRenderer() {
    static auto* renderer = new sparkfield::ofProgrammableRenderer;
    return *renderer;
}
// OpenGL 1.1's renderer where the GL has fixed stages (the OpenGL 1.1 renderer is built only there); elsewhere the
// programmable one stands in.
sparkfield::ofRenderer& fixedStagesRenderer() {
    if constexpr (sparkfield::ofGl.fixedStages) {
        static auto* renderer = new sparkfield::ofGl1Renderer;
        return *renderer;
    } else {
        return programmableRenderer();
    }
}
sparkfield::ofRenderer* chosen = nullptr;
sparkfield::ofRenderer* inUse = nullptr;
// What the program asked for: nothing yet (the environment's SPARKFIELD_RENDERER then says), or a renderer.
enum class Asked { nothing, gl1, programmable };
Asked asked = Asked::nothing;

// SPARKFIELD_RENDERER: "programmable" or "gl1"; unset or empty, the default (the page's programmable renderer, the
// desktop's OpenGL 1.1's).
bool programmableByEnvironment() {
    const char* named = std::getenv("SPARKFIELD_RENDERER");
    if (!named || !*named) return sparkfield::ofGl.programmableByDefault;
    if (std::strcmp(named, "gl1") == 0) return false;
    if (std::strcmp(named, "programmable") == 0) return true;
    ofLogf(OF_WARNING,
           "SPARKFIELD_RENDERER: \"%s\" is no renderer (programmable or gl1); the layer draws with OpenGL "
           "1.1's",
           named);
    return false;
}

}  // namespace

sparkfield::ofRenderer& sparkfield::ofRendererInUse() {
    if (!inUse) inUse = chosen = &fixedStagesRenderer();
    return *inUse;
}

void sparkfield::ofUseRenderer(ofRenderer* renderer) {
    ofRendererInUse();
    inUse = renderer ? renderer : chosen;
}

void sparkfield::ofWantProgrammableRenderer(bool wanted) { asked = wanted ? Asked::programmable : Asked::gl1; }

bool sparkfield::ofProgrammableRendererWanted() {
    if (asked != Asked::nothing) return asked == Asked::programmable;
    static const bool byEnvironment = programmableByEnvironment();  // read (and said) once
    return byEnvironment;
}

bool sparkfield::ofProgrammableRendererInUse() { return inUse == &programmableRenderer(); }

void sparkfield::ofBeginRendererForContext() {
    const bool replaced = &ofRendererInUse() != chosen;
    chosen = &fixedStagesRenderer();
    std::string why;
    if constexpr (!ofGl.fixedStages) {
        if (!ofProgrammableRendererWanted())
            ofLogText(OF_WARNING, std::string("ofSetRenderer: ") + ofGl.name +
                                      " has no fixed stages for OpenGL 1.1's renderer; the layer draws with the "
                                      "programmable renderer");
    } else if (ofProgrammableRendererWanted()) {
        if (ofProgrammableRenderer::runsOnThisContext(why))
            chosen = &programmableRenderer();
        else
            ofLogText(OF_WARNING, "ofSetRenderer: " + why + "; the programmable renderer needs " +
                                      ofGl.programmableNeeds + ", and the layer draws with OpenGL 1.1's");
    }
    if (!replaced) inUse = chosen;
    chosen->beginContext();
}

void sparkfield::ofRestoreRendererContext() {
    if (ofProgrammableRendererInUse()) programmableRenderer().restoreContext();
}
