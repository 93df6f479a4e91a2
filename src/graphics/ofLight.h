#pragma once
/// @file
/// Lighting of 3-D: lights (point, directional, spot) with ambient, diffuse and specular colours, a material that
/// surfaces reflect them with, and the scene's ambient light. Lighting falls on what is drawn with normals (the shapes
/// of 3-D, meshes given normals); everything else is drawn in its colours as ever. The programmable renderer lights
/// each pixel; OpenGL 1.1's lights each vertex and fills between (the same scenes, smoother highlights on the
/// programmable one). Up to 8 lights at once.
///
/// A light is placed by the transform in effect when it is enabled (a camera's, for a light in the world): enable it
/// after the camera's begin() and before what it lights. Without a material begun, the drawing colour (the current
/// one or the vertices') is what surfaces reflect in ambient and diffuse light, and they have no highlights.
#include "../core/ofPoint.h"
#include "ofColor.h"

/// What kind of light an ofLight is.
enum ofLightType {
    OF_LIGHT_POINT,        ///< from its position, all around (the start)
    OF_LIGHT_DIRECTIONAL,  ///< from far away along its direction, the same everywhere
    OF_LIGHT_SPOT,         ///< from its position along its direction, within a cone
};

/// \headerfile ofLight.h <sparkfield/sparkfield.h>
/// A light: white diffuse and specular light, no ambient, no attenuation, at the origin, pointing down -z. Lights
/// copy as values; a light that goes while enabled is disabled.
class ofLight {
public:
    ofLight() = default;
    ~ofLight();
    /// A light of `other`'s kind, place and colours, not enabled.
    ofLight(const ofLight& other);
    /// `other`'s kind, place and colours, this light enabled or not as it was.
    ofLight& operator=(const ofLight& other);

    /// A light from its position, all around.
    void setPointLight() { setType(OF_LIGHT_POINT); }
    /// A light from far away along its direction.
    void setDirectional() { setType(OF_LIGHT_DIRECTIONAL); }
    /// A spot light whose cone spreads `cutoffDegrees` from its direction (0 to 90), its light falling off towards
    /// the edge by `concentration` (0, even, to 128).
    void setSpotlight(float cutoffDegrees = 45.0f, float concentration = 0.0f);
    /// What kind of light it is.
    ofLightType getType() const { return type; }
    /// Where a point or spot light is.
    void setPosition(const ofPoint& position);
    /// Where it is.
    ofPoint getPosition() const { return position; }
    /// Which way a directional or spot light shines (of any length but 0).
    void setDirection(const ofPoint& direction);
    /// Which way it shines.
    ofPoint getDirection() const { return direction; }
    /// The light it adds everywhere it reaches.
    void setAmbientColor(const ofColor& colour);
    /// The light surfaces facing it reflect.
    void setDiffuseColor(const ofColor& colour);
    /// The light of the highlights it makes.
    void setSpecularColor(const ofColor& colour);
    /// A point or spot light's falling off with distance d: divided by constant + linear d + quadratic d^2 (each at
    /// least 0, not all 0).
    void setAttenuation(float constant, float linear = 0.0f, float quadratic = 0.0f);

    /// The light shines from now on, placed by the transform in effect now; lighting is turned on with it.
    void enable();
    /// The light shines no more.
    void disable();
    /// Whether it shines.
    bool getIsEnabled() const { return slot >= 0; }

private:
    void setType(ofLightType type);
    void changed();

    ofLightType type = OF_LIGHT_POINT;
    ofPoint position;
    ofPoint direction{0.0f, 0.0f, -1.0f};
    ofColor ambient{0, 0, 0}, diffuse{255, 255, 255}, specular{255, 255, 255};
    float attenuation[3] = {1.0f, 0.0f, 0.0f};
    float cutoff = 45.0f, concentration = 0.0f;
    int slot = -1;  // where it is among the lights in effect, -1 for none
};

/// \headerfile ofLight.h <sparkfield/sparkfield.h>
/// A material: the colours a surface reflects ambient, diffuse and specular light in, the light it gives off itself,
/// and how tight its highlights are. The start: ambient 51, diffuse 204 (grey), no specular, no emission, shininess 0.
class ofMaterial {
public:
    /// The colour ambient light is reflected in.
    void setAmbientColor(const ofColor& colour) { ambient = colour; }
    /// The colour diffuse light is reflected in.
    void setDiffuseColor(const ofColor& colour) { diffuse = colour; }
    /// The colour of highlights.
    void setSpecularColor(const ofColor& colour) { specular = colour; }
    /// The light the surface gives off itself.
    void setEmissiveColor(const ofColor& colour) { emissive = colour; }
    /// 0 (broad) to 128 (tight).
    void setShininess(float shininess);
    /// Surfaces drawn from now until end() reflect light as this material says.
    void begin() const;
    /// The drawing colour again, as before begin().
    void end() const;

private:
    ofColor ambient{51, 51, 51}, diffuse{204, 204, 204}, specular{0, 0, 0}, emissive{0, 0, 0};
    float shininess = 0.0f;
};

/// Lighting on: what is drawn with normals is lit by the lights enabled (enabling a light turns it on too).
void ofEnableLighting();
/// Lighting off: everything in its colours.
void ofDisableLighting();
/// Whether lighting is on.
bool ofGetLightingEnabled();
/// The light that falls everywhere in the scene, whatever lights shine (51, 51, 51 at the start).
void ofSetGlobalAmbientColor(const ofColor& colour);
