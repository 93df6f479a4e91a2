#pragma once
// What lighting is in effect, as the drawing vocabulary hands it to the renderer whole: up to eight lights placed in
// the eye's space (the camera's view applied already), the material surfaces reflect them with, the ambient light of
// the scene. Lighting falls on what is drawn with normals; the rest is drawn in its colours as ever.

namespace sparkfield {

struct ofLighting {
    static constexpr int mostLights = 8;
    struct Light {
        // In the eye's space; w 0 for a directional light (x, y, z the direction towards it).
        float position[4] = {0, 0, 1, 0};
        float ambient[4] = {0, 0, 0, 1};
        float diffuse[4] = {1, 1, 1, 1};
        float specular[4] = {1, 1, 1, 1};
        // A spot light's direction (in the eye's space), the cosine of its cone's half angle (-1: no cone, all
        // around), and how its light falls off towards the cone's edge.
        float spotDirection[3] = {0, 0, -1};
        float spotCosCutoff = -1.0f;
        float spotExponent = 0.0f;
        // The light divided by constant + linear d + quadratic d^2 at distance d (a point or spot light's).
        float constantAttenuation = 1.0f, linearAttenuation = 0.0f, quadraticAttenuation = 0.0f;
    };
    struct Material {
        // Whether the drawing colour (the current one, or each vertex's) is the ambient and diffuse colour, as when
        // no material is begun.
        bool fromColour = true;
        float emission[4] = {0, 0, 0, 1};
        float ambient[4] = {0.2f, 0.2f, 0.2f, 1};
        float diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
        float specular[4] = {0, 0, 0, 1};
        float shininess = 0.0f;
    };
    bool on = false;
    int lightCount = 0;  // the lights in effect, the first of `lights`
    Light lights[mostLights];
    Material material;
    float globalAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
};

}  // namespace sparkfield
