// GlesShader: a linked GLSL ES 3.00 program. Build logs the compiler's or linker's message and
// gives null, so a driver that rejects a shader ends in a log line rather than a crash.
#pragma once

#include <memory>
#include <string>

#include <GLES3/gl3.h>

namespace engine {

class GlesShader {
public:
    static std::unique_ptr<GlesShader> Build(const std::string& name, const char* vertexSource,
                                             const char* fragmentSource);
    ~GlesShader();
    GlesShader(const GlesShader&) = delete;
    GlesShader& operator=(const GlesShader&) = delete;

    void Use() const { glUseProgram(program); }
    // -1 for a uniform the program does not have (GL then ignores the writes).
    GLint Uniform(const char* uniformName) const { return glGetUniformLocation(program, uniformName); }

private:
    explicit GlesShader(GLuint linked) : program(linked) {}
    static GLuint Compile(const std::string& name, GLenum stage, const char* source);

    GLuint program;
};

}  // namespace engine
