#pragma once
// What both OpenGL renderers do alike: the viewport and clearing, textures, offscreen targets and programs by handles
// over their GL objects, and the window's pixels read back. Each renderer draws in its own way on top.

#include <string>
#include <unordered_map>
#include <vector>

#include "ofRenderer.h"

namespace sparkfield {

class ofGlRenderer : public ofRenderer {
public:
    void setViewport(int x, int y, int width, int height) override;
    void getViewport(int viewport[4]) override;
    void setClip(int x, int y, int width, int height) override;
    void clear(float r, float g, float b, float a) override;
    void readWindow(int x, int y, int width, int height, unsigned char* rgba) override;
    int largestTextureSide() override;
    void uploadTexture(unsigned& handle, int width, int height, ofTexels format, const void* texels) override;
    void setTextureSmoothing(unsigned handle, bool smooth) override;
    void bindTexture(unsigned handle) override;
    void setTextureUnit(int unit) override;
    void releaseTexture(unsigned& handle) override;
    bool hasTargets() override;
    int mostSamples() override;
    unsigned makeTarget(int width, int height, int samples) override;
    void releaseTarget(unsigned& target) override;
    void drawInto(unsigned target) override;
    void resolveTarget(unsigned target) override;
    void clearTarget(unsigned target, float r, float g, float b, float a) override;
    void bindTarget(unsigned target) override;
    void readTarget(unsigned target, unsigned char* rgba) override;
    bool hasPrograms() override;
    unsigned makeProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& failedStage,
                         std::string& log) override;
    void releaseProgram(unsigned& program) override;
    void useProgram(unsigned program) override;
    int uniformLocation(unsigned program, const std::string& name) override;
    void setUniform(unsigned program, int location, const float* values, int count) override;
    void setUniform(unsigned program, int location, int value) override;
    void setUniformMatrix(unsigned program, int location, const float* columnMajor) override;

protected:
    // Sets OpenGL's blend factors and equations for `function`.
    static void applyBlendFunction(const ofBlendFunction& function);
    // Into the bound array buffer: `vertices`' positions (3 floats each), then their colours, texture coordinates and
    // normals where they have them, one block after another as the caller keeps them.
    static void uploadInBlocks(const ofVertices& vertices);
    // A source as this renderer's GL compiles it (`vertex` stage or fragment stage; an empty vertex source is the
    // renderer's own vertex stage).
    virtual std::string preparedSource(bool vertex, const std::string& source) = 0;
    // Fixes where a program's attributes are, before it is linked.
    virtual void bindAttributes(unsigned program) = 0;
    // The program OpenGL runs now.
    void bindProgram(unsigned program);
    // The GL names behind the renderer's handles of a texture, a target's texture and a program (0 for none).
    unsigned textureName(unsigned texture) const;
    unsigned targetTexture(unsigned target) const;
    unsigned programName(unsigned program) const;
    // Where the context can be lost, it is given back empty: every texture, target and program made again as it was
    // kept, with the handles it had (a target's pixels cleared); gives how many targets there were.
    int remakeObjects();
    unsigned boundProgram = 0;

private:
    // A texture's GL name, and where the context can be lost, what makes it again: its size, its texels as RGBA
    // (none for a texture left undefined) and its filter (0 until one is set).
    struct Texture {
        unsigned name = 0;
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
        int filter = 0;
    };
    // A target's GL objects: the framebuffer with its texture and depth, and where drawing goes while multisampled
    // (colour and depth samples, resolved into the texture).
    struct Target {
        unsigned framebuffer = 0, texture = 0, depth = 0;
        unsigned sampledFramebuffer = 0, sampledColour = 0, sampledDepth = 0;
        int width = 0, height = 0, samples = 0;
    };
    // A program's GL name, and where the context can be lost, the sources it was made from.
    struct Program {
        unsigned name = 0;
        std::string vertexSource, fragmentSource;
    };
    void fillTexture(const Texture& texture, const void* rgba);
    bool makeTargetObjects(Target& target);
    bool makeSamples(Target& target);
    void releaseTarget(const Target& target);
    unsigned linkedProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string& failedStage,
                           std::string& log);
    template <typename Set>
    void setUniformOf(unsigned program, Set set);

    std::unordered_map<unsigned, Texture> textures;
    std::unordered_map<unsigned, Target> targets;
    std::unordered_map<unsigned, Program> programs;
    unsigned lastTexture = 0, lastTarget = 0, lastProgram = 0;
};

}  // namespace sparkfield
