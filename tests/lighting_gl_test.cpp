// Lighting read back from a real GL context, on both renderers: which side of a sphere a light falls on, a spot's
// cone, a material's highlight, light falling off with distance, and the values lights cannot take. OpenGL 1.1's
// renderer lights each vertex and the programmable one each pixel: a flat surface lit evenly comes out the same on
// both (within 2 of 255); across a curved one only which parts are brighter is the same.
#include <sparkfield/graphics/of3dShapes.h>
#include <sparkfield/graphics/ofCamera.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>
#include <sparkfield/graphics/ofLight.h>
#include <sparkfield/graphics/ofMesh.h>
#include <sparkfield/graphics/ofShader.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"

namespace {

int grey(const Rgba& pixel) { return pixel.g; }

class LightingGlTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        startFrame();
        ofEnableDepthTest();
        camera.begin();
    }
    void TearDown() override {
        camera.end();
        ofDisableDepthTest();
        ofDisableLighting();
    }
    ofCamera camera;
};

}  // namespace

// A light from +x: the sphere's right bright, its left in the scene's ambient light alone (a fifth of its colour).
TEST_F(LightingGlTest, ASphereIsBrightOnTheLightsSideAndDarkOnTheOther) {
    ofLight light;
    light.setDirectional();
    light.setDirection({-1, 0, 0});
    light.enable();
    ofSetColorRGBA(ofColor::white);
    ofDrawSphere({0, 0, 0}, 50);
    light.disable();
    // 35 pixels right of the middle the surface faces the light at about 60 degrees: 0.2 + 0.5 of white.
    const int right = grey(pixelAt(100 + 35, 75)), left = grey(pixelAt(100 - 35, 75));
    EXPECT_GT(right, 160);
    EXPECT_NEAR(left, 51, 2);
}

// A surface facing the light at 60 degrees takes half its diffuse light: 0.2 ambient + 0.5 of white, 178.
TEST_F(LightingGlTest, AFlatSurfaceIsLitTheSameOnBothRenderers) {
    ofLight light;
    light.setDirectional();
    light.setDirection({-std::sqrt(3.0f) / 2, 0, -0.5f});
    light.enable();
    ofSetColorRGBA(ofColor::white);
    ofDrawPlane({0, 0, 0}, 100, 100);
    EXPECT_NEAR(grey(pixelAt(100, 75)), 178, 2);
    EXPECT_NEAR(grey(pixelAt(70, 100)), 178, 2);
    // The same in 2-D shapes, which have no normals: lighting does not fall on them.
    ofSetColorRGBA(ofColor(0, 120, 0));
    camera.end();
    ofDrawRect(5, 5, 10, 10);
    camera.begin();
    EXPECT_EQ(pixelAt(10, 10), (Rgba{0, 120, 0, 255}));
}

// A spot light straight down on a plane lights a disc of its cone and leaves the rest in the ambient light.
TEST_F(LightingGlTest, ASpotLightsOnlyWithinItsCone) {
    ofLight spot;
    spot.setSpotlight(10);
    spot.setPosition({0, 0, 100});
    spot.setDirection({0, 0, -1});
    spot.enable();
    ofSetColorRGBA(ofColor::white);
    ofSetPrimitiveResolution(20);
    ofMesh plane = ofMesh::plane(180, 140, 36, 28);  // fine enough for a cone lit at each vertex
    plane.draw();
    EXPECT_GT(grey(pixelAt(100, 75)), 200);
    EXPECT_NEAR(grey(pixelAt(100 + 50, 75)), 51, 2);
}

// A material's specular colour puts a highlight where the surface mirrors the light towards the eye.
TEST_F(LightingGlTest, AMaterialsHighlightIsWhereTheLightMirrorsTowardsTheEye) {
    ofLight light;
    light.setDirectional();
    light.setDirection({0, 0, -1});  // from behind the eye
    light.enable();
    ofMaterial dull, shiny;
    for (ofMaterial* m : {&dull, &shiny}) {
        m->setDiffuseColor(ofColor(100, 100, 100));
        m->setAmbientColor(ofColor(0, 0, 0));
    }
    shiny.setSpecularColor(ofColor::white);
    shiny.setShininess(20);
    dull.begin();
    ofDrawSphere({-45, 0, 0}, 40);
    dull.end();
    shiny.begin();
    ofDrawSphere({45, 0, 0}, 40);
    shiny.end();
    const ofPoint dullMiddle = camera.worldToScreen({-45, 0, 40}), shinyMiddle = camera.worldToScreen({45, 0, 40});
    const int dullSeen = grey(pixelAt(dullMiddle.x, dullMiddle.y));
    const int shinySeen = grey(pixelAt(shinyMiddle.x, shinyMiddle.y));
    EXPECT_NEAR(dullSeen, 100, 8);  // the diffuse colour facing the light (no ambient), a little turned
    EXPECT_GT(shinySeen, dullSeen + 100);
}

// A point light's light falls off with distance as its attenuation says (on a plane fine enough for a light at each
// vertex).
TEST_F(LightingGlTest, APointLightFallsOffWithDistance) {
    ofLight near;
    near.setPosition({0, 0, 50});
    near.enable();
    ofSetGlobalAmbientColor(ofColor(0, 0, 0));
    ofSetColorRGBA(ofColor::white);
    const ofMesh plane = ofMesh::plane(200, 200, 40, 40);
    plane.draw();
    const int full = grey(pixelAt(100, 75));
    near.setAttenuation(1, 0.02f);  // at 50 away: divided by 2
    plane.draw();
    const int halved = grey(pixelAt(100, 75));
    ofSetGlobalAmbientColor(ofColor(51, 51, 51));
    EXPECT_GT(full, 250);
    EXPECT_NEAR(halved, 128, 3);
}

// A lit mesh drawn with an image: the texture's colour times the light on the surface, half lit and in full light.
TEST_F(LightingGlTest, ATexturedMeshIsLitInItsTexturesColours) {
    ofImage image;
    ASSERT_TRUE(image.allocate(1, 1));
    image.setColor(0, 0, ofColor(200, 100, 0));
    ofLight light;
    light.setDirectional();
    light.setDirection({-std::sqrt(3.0f) / 2, 0, -0.5f});  // half the diffuse light on a face towards the eye
    light.enable();
    ofSetColorRGBA(ofColor::white);
    ofMesh::plane(100, 100).draw(image);
    const Rgba seen = pixelAt(100, 75);
    EXPECT_NEAR(seen.r, 140, 2);  // 200 x (0.2 ambient + 0.5)
    EXPECT_NEAR(seen.g, 70, 2);
    EXPECT_EQ(seen.b, 0);
}

// A program's own fragment stage reads the lighting under the layer's names on both renderers: here a plane facing
// the light from 60 degrees (its diffuse half: 128 red), the scene's ambient light (a fifth: 51 green), the one light
// in effect and the drawing colour as the material (255 blue), and the material's emission once one is begun.
TEST_F(LightingGlTest, AProgramsOwnShaderReadsTheLightsUnderTheLayersNames) {
    ofShader shader;
    ASSERT_TRUE(shader.loadFromSource("", R"(void main() {
    vec3 toLight = normalize(lights[0].position.xyz);
    float diffuse = max(dot(normalize(normalVarying), toLight), 0.0) * lights[0].diffuse.r;
    fragColor = vec4(diffuse * float(lightCount), globalAmbient.g + material.emission.g,
                     materialFromColor ? 1.0 : 0.0, 1.0);
}
)"));
    ofLight light;
    light.setDirectional();
    light.setDirection({-std::sqrt(3.0f) / 2, 0, -0.5f});
    light.enable();
    shader.begin();
    ofDrawPlane({0, 0, 0}, 100, 100);
    const Rgba withColour = pixelAt(100, 75);
    ofMaterial glowing;
    glowing.setEmissiveColor(ofColor(0, 102, 0));
    glowing.begin();
    ofDrawPlane({0, 0, 0}, 100, 100);
    glowing.end();
    shader.end();
    EXPECT_NEAR(withColour.r, 128, 2);
    EXPECT_NEAR(withColour.g, 51, 1);
    EXPECT_EQ(withColour.b, 255);
    const Rgba withMaterial = pixelAt(100, 75);
    EXPECT_NEAR(withMaterial.g, 153, 1);
    EXPECT_EQ(withMaterial.b, 0);
}

TEST_F(LightingGlTest, ValuesLightsCannotTakeAreOneLineEach) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string line;
    };
    std::vector<ofLight> lights(9);
    const std::vector<Case> cases = {
        {"a ninth light",
         [&] {
             for (ofLight& light : lights) light.enable();
         },
         "OF_ERROR: ofLight::enable: 8 lights shine already, the most there can be; this one does not\n"},
        {"a cone too wide", [] { ofLight().setSpotlight(100); },
         "OF_ERROR: ofLight::setSpotlight: a cone of 100 degrees (0 to 90) and a concentration of 0 (0 to 128) "
         "cannot be; the light stays as it was\n"},
        {"no attenuation at all", [] { ofLight().setAttenuation(0, 0, 0); },
         "OF_ERROR: ofLight::setAttenuation: 0, 0, 0 cannot be (each at least 0, not all 0); it stays as it was\n"},
        {"no direction",
         [] {
             ofLight().setDirection({0, 0, 0});
         },
         "OF_ERROR: ofLight::setDirection: (0, 0, 0) is no direction; the light keeps its own\n"},
        {"too shiny", [] { ofMaterial().setShininess(200); },
         "OF_ERROR: ofMaterial::setShininess: 200 is no shininess (0 to 128); it stays 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(captureStdout(c.act), c.line);
    }
    EXPECT_FALSE(lights[8].getIsEnabled());
    lights[3].disable();
    lights[8].enable();  // a place is free again
    EXPECT_TRUE(lights[8].getIsEnabled());
}
