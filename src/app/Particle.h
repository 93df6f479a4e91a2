#pragma once
// The demo's particles: each is born at a point with a random velocity of up to 10 pixels per frame on each axis,
// flies in a straight line, shrinks from radius 5 to 0 over its 60-frame lifetime and is removed once dead or off
// the window. The list keeps them in birth order; newer particles are drawn over older ones.
#include <sparkfield/core/ofPoint.h>

#include <list>

struct Particle {
    // Born at a random place in the window: four random draws (x, y, velocity x, velocity y).
    Particle();
    // Born at the point: two random draws (velocity x, velocity y).
    explicit Particle(const ofxVec2f& point);

    // Moves by the velocity and ages by one; marked dead once older than its lifetime.
    void update();
    // Strictly outside the window's current size: a particle on the edge is still on screen.
    bool isOffScreen() const;
    // A filled white circle whose radius shrinks with age.
    void draw() const;

    ofxVec2f position;
    ofxVec2f velocity;
    float size;
    int age;
    int lifetime;
    bool dead;

private:
    void startLife();
};

using ParticleList = std::list<Particle>;

void spawnRandomParticles(ParticleList& particles, int count);
void spawnParticlesAt(ParticleList& particles, const ofxVec2f& point, int count);
// Removes dead and off-screen particles and updates the others, in one walk from the front.
void updateParticles(ParticleList& particles);
void drawParticles(const ParticleList& particles);
int countParticles(const ParticleList& particles);
