#pragma once
/// @file
/// Shapes of 3-D drawn where they stand, in the current colour, under the current transform (a camera's, for a scene
/// of the world): filled, or as the edges of their triangles while shapes are outlined (ofOutlineShapes). Their
/// meshes (ofMesh::box and the rest) are made once, kept on the GPU, and moved and scaled into place.
#include "../core/ofPoint.h"

/// A box centred on `centre`, `width` along x, `height` along y, `depth` along z.
void ofDrawBox(const ofPoint& centre, float width, float height, float depth);
/// A cube of side `size` centred on `centre`.
void ofDrawBox(const ofPoint& centre, float size);
/// A sphere of `radius` about `centre`.
void ofDrawSphere(const ofPoint& centre, float radius);
/// A cylinder of `radius`, `height` along y, centred on `centre`.
void ofDrawCylinder(const ofPoint& centre, float radius, float height);
/// A cone of `radius`, `height` along y with its point up, centred on `centre`.
void ofDrawCone(const ofPoint& centre, float radius, float height);
/// A rectangle `width` along x and `height` along y, facing +z, centred on `centre`.
void ofDrawPlane(const ofPoint& centre, float width, float height);
/// The segments around the curved shapes (spheres, cylinders, cones) from now on: 3 to 256, 20 at the start (a
/// sphere has half as many rings); another number is one OF_ERROR line and changes nothing.
void ofSetPrimitiveResolution(int segments);
