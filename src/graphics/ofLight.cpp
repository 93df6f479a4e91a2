/*
 * Keeps one process-wide lighting record and hands the whole of it to the renderer after a change.
 * An enabled light owns a slot in lighting.lights; its setters store the value and call changed(),
 * which rebuilds that record in eye space, while a light without a slot only stores. Slots 0 to
 * lightCount - 1 stay filled without gaps, and shining, placedBy and lighting.lights share one
 * index. shining holds plain pointers, so a light must give up its slot before it dies.
 */
#include "ofLight.h"

#include <cmath>

#include "../core/ofLog.h"
#include "../render/ofLighting.h"
#include "../render/ofRendererInUse.h"
#include "ofColorUnit.h"
#include "ofTransform.h"

namespace {

// The lighting in effect, and the lights behind its records with the transform each was placed by.
sparkfield::ofLighting lighting;
// Not owned. Needed so that disable() can tell the light it moves which slot it now has.
ofLight* shining[sparkfield::ofLighting::mostLights] = {};
ofMatrix4x4 placedBy[sparkfield::ofLighting::mostLights];

void handOver() { sparkfield::ofRendererInUse().setLighting(lighting); }

void unitColour(const ofColor& colour, float out[4]) {
    out[0] = sparkfield::unitComponent(colour.r);
    out[1] = sparkfield::unitComponent(colour.g);
    out[2] = sparkfield::unitComponent(colour.b);
    out[3] = sparkfield::unitComponent(colour.a);
}

// A direction turned by the transform's turning and scaling (not moved), at length 1.
ofPoint turned(const ofMatrix4x4& m, const ofPoint& d) {
    // Elements 12 to 14, the translation, are left out because a direction has no place. Under a
    // scale of 2, (0, 0, 1) becomes (0, 0, 2) and is brought back to length 1.
    return ofPoint(m.m[0] * d.x + m.m[4] * d.y + m.m[8] * d.z, m.m[1] * d.x + m.m[5] * d.y + m.m[9] * d.z,
                   m.m[2] * d.x + m.m[6] * d.y + m.m[10] * d.z)
        .normalized();
}

bool finite(const ofPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

ofLight::~ofLight() { disable(); }

// Copies the settings but not the slot, so the copy does not shine until its own enable(), and two
// lights never claim one slot.
ofLight::ofLight(const ofLight& other)
    : type(other.type),
      position(other.position),
      direction(other.direction),
      ambient(other.ambient),
      diffuse(other.diffuse),
      specular(other.specular),
      cutoff(other.cutoff),
      concentration(other.concentration) {
    for (int k = 0; k < 3; ++k) attenuation[k] = other.attenuation[k];
}

ofLight& ofLight::operator=(const ofLight& other) {
    if (this == &other) return *this;
    type = other.type;
    position = other.position;
    direction = other.direction;
    ambient = other.ambient;
    diffuse = other.diffuse;
    specular = other.specular;
    for (int k = 0; k < 3; ++k) attenuation[k] = other.attenuation[k];
    cutoff = other.cutoff;
    concentration = other.concentration;
    // This light keeps its own slot and placement; if it shines, its record takes the new settings
    // at once.
    changed();
    return *this;
}

void ofLight::setType(ofLightType kind) {
    type = kind;
    changed();
}

void ofLight::setSpotlight(float cutoffDegrees, float spotConcentration) {
    // Negated range tests also refuse NaN, which fails both comparisons.
    if (!(cutoffDegrees >= 0.0f && cutoffDegrees <= 90.0f) ||
        !(spotConcentration >= 0.0f && spotConcentration <= 128.0f)) {
        ofLogf(OF_ERROR,
               "ofLight::setSpotlight: a cone of %g degrees (0 to 90) and a concentration of %g (0 to 128) cannot "
               "be; the light stays as it was",
               cutoffDegrees, spotConcentration);
        return;
    }
    cutoff = cutoffDegrees;
    concentration = spotConcentration;
    // Comes last because setType calls changed(), which reads the cutoff and concentration stored
    // just above.
    setType(OF_LIGHT_SPOT);
}

void ofLight::setPosition(const ofPoint& where) {
    if (!finite(where)) {
        ofLogf(OF_ERROR, "ofLight::setPosition: (%g, %g, %g) is no place; the light stays where it is", where.x,
               where.y, where.z);
        return;
    }
    position = where;
    changed();
}

void ofLight::setDirection(const ofPoint& towards) {
    // A vector of length 0 could not be brought to length 1 in turned().
    if (!finite(towards) || !(towards.lengthSquared() > 0.0f)) {
        ofLogf(OF_ERROR, "ofLight::setDirection: (%g, %g, %g) is no direction; the light keeps its own", towards.x,
               towards.y, towards.z);
        return;
    }
    direction = towards;
    changed();
}

void ofLight::setAmbientColor(const ofColor& colour) {
    ambient = colour;
    changed();
}

void ofLight::setDiffuseColor(const ofColor& colour) {
    diffuse = colour;
    changed();
}

void ofLight::setSpecularColor(const ofColor& colour) {
    specular = colour;
    changed();
}

void ofLight::setAttenuation(float constant, float linear, float quadratic) {
    // The sum has to be finite and above 0, since the light is divided by this mix of constant,
    // linear and quadratic terms.
    if (!(constant >= 0.0f && linear >= 0.0f && quadratic >= 0.0f) || constant + linear + quadratic == 0.0f ||
        !std::isfinite(constant + linear + quadratic)) {
        ofLogf(OF_ERROR,
               "ofLight::setAttenuation: %g, %g, %g cannot be (each at least 0, not all 0); it stays as it was",
               constant, linear, quadratic);
        return;
    }
    attenuation[0] = constant;
    attenuation[1] = linear;
    attenuation[2] = quadratic;
    changed();
}

void ofLight::enable() {
    if (slot < 0) {
        if (lighting.lightCount == sparkfield::ofLighting::mostLights) {
            ofLogf(OF_ERROR, "ofLight::enable: %d lights shine already, the most there can be; this one does not",
                   sparkfield::ofLighting::mostLights);
            return;
        }
        slot = lighting.lightCount++;
        shining[slot] = this;
    }
    // Taken on each call, also for a light that already shines: calling enable() again places it
    // anew by the current transform, whereas moving the transform alone does not.
    placedBy[slot] = sparkfield::ofModelViewMatrix();
    lighting.on = true;
    changed();
}

// The last light in effect takes the place of the one that goes.
void ofLight::disable() {
    if (slot < 0) return;
    // With three lights and slot 0 leaving, last is 2: the light of slot 2 moves to slot 0 and two
    // remain, in slots 0 and 1.
    const int last = --lighting.lightCount;
    if (slot != last) {
        shining[slot] = shining[last];
        shining[slot]->slot = slot;
        placedBy[slot] = placedBy[last];
        // The record can be copied as it stands, since it is already in eye space and its
        // placement moves with it.
        lighting.lights[slot] = lighting.lights[last];
    }
    shining[last] = nullptr;
    slot = -1;
    handOver();
}

// The record of a light in effect, in the eye's space of the transform it was placed by.
void ofLight::changed() {
    if (slot < 0) return;
    sparkfield::ofLighting::Light& record = lighting.lights[slot];
    const ofMatrix4x4& m = placedBy[slot];
    if (type == OF_LIGHT_DIRECTIONAL) {
        // The record points towards the light while `direction` is the way the light travels,
        // hence the minus. A fourth component of 0 marks it as a direction, 1 as a place.
        const ofPoint towards = turned(m, -direction);
        record.position[0] = towards.x;
        record.position[1] = towards.y;
        record.position[2] = towards.z;
        record.position[3] = 0.0f;
    } else {
        float placed[4];
        m.transform(position.x, position.y, position.z, placed);
        for (int k = 0; k < 3; ++k) record.position[k] = placed[k] / placed[3];
        record.position[3] = 1.0f;
    }
    const ofPoint spot = turned(m, direction);
    record.spotDirection[0] = spot.x;
    record.spotDirection[1] = spot.y;
    record.spotDirection[2] = spot.z;
    // A cone of 60 degrees is stored as its cosine, 0.5. The other types get -1, the cosine of 180
    // degrees, which shuts nothing out.
    record.spotCosCutoff = type == OF_LIGHT_SPOT ? std::cos(cutoff * static_cast<float>(M_PI) / 180.0f) : -1.0f;
    record.spotExponent = type == OF_LIGHT_SPOT ? concentration : 0.0f;
    unitColour(ambient, record.ambient);
    unitColour(diffuse, record.diffuse);
    unitColour(specular, record.specular);
    const bool falls = type != OF_LIGHT_DIRECTIONAL;
    // A directional light has no distance to fall off over, so 1, 0, 0 keeps it at full strength
    // whatever attenuation was set.
    record.constantAttenuation = falls ? attenuation[0] : 1.0f;
    record.linearAttenuation = falls ? attenuation[1] : 0.0f;
    record.quadraticAttenuation = falls ? attenuation[2] : 0.0f;
    handOver();
}

void ofMaterial::setShininess(float value) {
    if (!(value >= 0.0f && value <= 128.0f)) {
        ofLogf(OF_ERROR, "ofMaterial::setShininess: %g is no shininess (0 to 128); it stays %g", value, shininess);
        return;
    }
    shininess = value;
}

void ofMaterial::begin() const {
    sparkfield::ofLighting::Material& m = lighting.material;
    // Makes the material's own colours count in place of the current drawing colour.
    m.fromColour = false;
    unitColour(emissive, m.emission);
    unitColour(ambient, m.ambient);
    unitColour(diffuse, m.diffuse);
    unitColour(specular, m.specular);
    m.shininess = shininess;
    handOver();
}

void ofMaterial::end() const {
    // Goes back to the default material, not to one begun earlier, so begin and end pairs do not
    // nest.
    lighting.material = sparkfield::ofLighting::Material();
    handOver();
}

void ofEnableLighting() {
    lighting.on = true;
    handOver();
}

void ofDisableLighting() {
    // Lights keep their slots and records, so ofEnableLighting brings them back as they were; a
    // light's enable() also switches lighting on.
    lighting.on = false;
    handOver();
}

bool ofGetLightingEnabled() { return lighting.on; }

void ofSetGlobalAmbientColor(const ofColor& colour) {
    unitColour(colour, lighting.globalAmbient);
    handOver();
}
