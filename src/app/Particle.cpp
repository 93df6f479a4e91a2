/*
 * Creates, moves, draws and removes the particles of a list. Both constructors settle the position
 * and leave the other fields to startLife. updateParticles tests for removal before it moves a
 * particle, so one that dies or leaves the window during a call stays in the list until the next.
 */
#include "Particle.h"

#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/utils/ofRandom.h>

Particle::Particle() {
    // Separate statements fix the order of the draws: x before y.
    position.x = ofRandomAcrossWidth();
    position.y = ofRandomAcrossHeight();
    startLife();
}

Particle::Particle(const ofxVec2f& point) : position(point) { startLife(); }

void Particle::startLife() {
    velocity.x = ofRandomSigned() * 10.0f;
    velocity.y = ofRandomSigned() * 10.0f;
    velocity.z = 0.0f;
    size = 5.0f;
    age = 0;
    lifetime = 60;
    dead = false;
}

void Particle::update() {
    position.x += velocity.x;
    position.y += velocity.y;
    ++age;
    // With a lifetime of 60, the 61st update marks it dead.
    if (age > lifetime) dead = true;
}

bool Particle::isOffScreen() const {
    return position.x < 0 || position.y < 0 || position.x > ofWindowWidth() || position.y > ofWindowHeight();
}

void Particle::draw() const {
    ofSetColorHex(0xffffff);
    ofFillShapes();
    // Dividing as integers would give 0 from age 1 on; as floats, age 30 gives 30 / 60 * 5 = 2.5.
    const float radius = static_cast<float>(lifetime - age) / static_cast<float>(lifetime) * size;
    ofDrawCircle(position.x, position.y, radius);
}

void spawnRandomParticles(ParticleList& particles, int count) {
    for (int i = 0; i < count; ++i) particles.emplace_back();
}

void spawnParticlesAt(ParticleList& particles, const ofxVec2f& point, int count) {
    for (int i = 0; i < count; ++i) particles.emplace_back(point);
}

void updateParticles(ParticleList& particles) {
    for (auto it = particles.begin(); it != particles.end();) {
        if (it->isOffScreen() || it->dead) {
            // erase returns the following particle, so advancing here as well would skip one.
            it = particles.erase(it);
        } else {
            it->update();
            ++it;
        }
    }
}

void drawParticles(const ParticleList& particles) {
    for (const Particle& particle : particles) particle.draw();
}

int countParticles(const ParticleList& particles) { return static_cast<int>(particles.size()); }
