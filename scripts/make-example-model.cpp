// Writes the model the model_viewer example shows, made here from nothing: a trefoil knot, a tube wound three times
// through itself, as a Wavefront OBJ with normals and its material in an MTL file beside it:
//   g++ -O2 -o /tmp/make-example-model scripts/make-example-model.cpp && /tmp/make-example-model bin/data/models
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double tau = 6.283185307179586;
constexpr int along = 240, around = 16;
constexpr double tube = 0.35;

struct Vector {
    double x, y, z;
};
Vector operator-(Vector a, Vector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector operator*(Vector a, double k) { return {a.x * k, a.y * k, a.z * k}; }
Vector cross(Vector a, Vector b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vector unit(Vector a) { return a * (1.0 / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z)); }

// The knot's middle line at t (0 to tau).
Vector knot(double t) {
    return {std::sin(t) + 2 * std::sin(2 * t), std::cos(t) - 2 * std::cos(2 * t), -std::sin(3 * t)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-example-model FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::FILE* material = std::fopen((folder + "/knot.mtl").c_str(), "w");
    std::FILE* model = std::fopen((folder + "/knot.obj").c_str(), "w");
    if (!material || !model) {
        std::fprintf(stderr, "make-example-model: cannot write into %s\n", folder.c_str());
        return 1;
    }
    std::fprintf(material, "newmtl gold\nKd 0.85 0.65 0.25\n");
    std::fprintf(model, "# A trefoil knot, written by scripts/make-example-model.cpp\nmtllib knot.mtl\nusemtl gold\n");
    // Rings of the tube about the middle line, each turned by a frame that follows the line.
    for (int i = 0; i < along; ++i) {
        const double t = tau * i / along;
        const Vector centre = knot(t), ahead = unit(knot(t + 1e-4) - knot(t - 1e-4));
        const Vector side = unit(cross(ahead, Vector{0, 0, 1})), up = cross(side, ahead);
        for (int j = 0; j < around; ++j) {
            const double a = tau * j / around;
            const Vector out = side * std::cos(a) + up * std::sin(a);
            const Vector p = centre + out * tube;
            std::fprintf(model, "v %.5f %.5f %.5f\nvn %.5f %.5f %.5f\n", p.x, p.y, p.z, out.x, out.y, out.z);
        }
    }
    // Quads between each ring and the next, counter-clockwise seen from outside.
    for (int i = 0; i < along; ++i)
        for (int j = 0; j < around; ++j) {
            const int a = i * around + j + 1, b = i * around + (j + 1) % around + 1;
            const int c = (i + 1) % along * around + (j + 1) % around + 1, d = (i + 1) % along * around + j + 1;
            std::fprintf(model, "f %d//%d %d//%d %d//%d %d//%d\n", a, a, d, d, c, c, b, b);
        }
    std::fclose(material);
    return std::fclose(model) == 0 ? 0 : 1;
}
