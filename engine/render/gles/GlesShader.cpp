// GlesShader: compiling, linking and reporting.
#include "engine/render/gles/GlesShader.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Shaders and programs have separate query calls in GL, so `isProgram` must match the kind of
// `object`.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing null and is 0 when there is no log; at least one zeroed char
    // keeps the buffer a valid, empty string then.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}
}  // namespace

// Gives a shader the caller must delete, or 0 once the failure is logged and the shader freed.
GLuint GlesShader::Compile(const std::string& name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    Log::Error("GlesShader: [" + name + "] " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               " stage does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

std::unique_ptr<GlesShader> GlesShader::Build(const std::string& name, const char* vertexSource,
                                              const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // A failed vertex stage skips the fragment stage, so one check of `fragment` below covers both
    // failures.
    const GLuint fragment = vertex ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fragment) {
        // Here `vertex` may be 0, which glDeleteShader ignores.
        glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);  // the program keeps them alive as long as it needs them
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // The constructor is private, out of reach of std::make_unique; from here the GlesShader owns
    // the program and deletes it in its destructor.
    if (linked) return std::unique_ptr<GlesShader>(new GlesShader(program));
    Log::Error("GlesShader: [" + name + "] does not link: " + InfoLog(program, true));
    glDeleteProgram(program);
    return nullptr;
}

GlesShader::~GlesShader() { glDeleteProgram(program); }

}  // namespace engine
