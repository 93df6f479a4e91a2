#pragma once
// The benches' baseline for the demo's particles: the same particles as plain data, drawn with the GL calls the
// layer makes for each of them, with no list and no layer; and the demo's own particles held still, so that every
// frame draws all of them.
#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "app/Particle.h"

namespace bare {

struct Particle {
    float x, y, vx, vy, size;
    int age, lifetime;
    bool dead;
};

class Frame {
public:
    Frame(int width, int height) : width(width), height(height) {
        float angle = 0;
        for (auto& point : circle) {
            point[0] = static_cast<float>(std::cos(double(angle)));
            point[1] = static_cast<float>(std::sin(double(angle)));
            angle += 0.28559932f;
        }
    }

    // The update and the draw of one frame.
    void operator()(std::vector<Particle>& particles) {
        for (Particle& p : particles) {
            if (p.x < 0 || p.y < 0 || p.x > width || p.y > height || p.dead) continue;
            p.x += p.vx;
            p.y += p.vy;
            if (++p.age > p.lifetime) p.dead = true;
        }
        for (const Particle& p : particles) {
            glColor4f(1, 1, 1, 1);
            const float radius = static_cast<float>(p.lifetime - p.age) / static_cast<float>(p.lifetime) * p.size;
            for (int k = 0; k < 22; ++k) {
                vertices[k][0] = p.x + radius * circle[k][0];
                vertices[k][1] = p.y + radius * circle[k][1];
            }
            glEnableClientState(GL_VERTEX_ARRAY);
            glVertexPointer(2, GL_FLOAT, 0, vertices);
            glDrawArrays(GL_TRIANGLE_FAN, 0, 22);
        }
    }

private:
    int width, height;
    float circle[22][2];
    float vertices[22][2];
};

// The demo's particles, which neither move nor age out.
inline ParticleList steadyParticles(int count) {
    ParticleList particles;
    spawnRandomParticles(particles, count);
    for (::Particle& p : particles) {
        p.velocity = ofxVec2f(0, 0);
        p.lifetime = 1 << 30;
    }
    return particles;
}

// The same particles as plain data.
inline std::vector<Particle> copyOf(const ParticleList& particles) {
    std::vector<Particle> copy;
    for (const ::Particle& p : particles)
        copy.push_back({p.position.x, p.position.y, 0, 0, p.size, p.age, p.lifetime, false});
    return copy;
}

}  // namespace bare
