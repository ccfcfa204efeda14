/*
 * Compiles a vertex and a fragment shader, links them into a program, and remembers uniform
 * locations as they are first asked for. A failed step gives back what was made before it and
 * reports the driver's log.
 */
#include "platform/gles/GlesProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <vector>

namespace platform {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // At least one byte, so that an empty log still yields a terminated string.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

// Returns 0 on failure, with the log in `error`; Build adds the program's name and stage.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == 0) {
    error = InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlesProgram::~GlesProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

bool GlesProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource,
                        std::string& error) {
  std::string detail;
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, detail);
  if (vertex == 0) {
    error = fmt::format("{} vertex shader: {}", name, detail);
    return false;
  }
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, detail);
  if (fragment == 0) {
    glDeleteShader(vertex);
    error = fmt::format("{} fragment shader: {}", name, detail);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // GL keeps an attached shader alive until its program goes, so both can be given up here whether
  // or not linking worked.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == 0) {
    error = fmt::format("{} link: {}", name, InfoLog(program_, true));
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  return true;
}

int GlesProgram::Uniform(const char* name) {
  auto found = uniforms_.find(name);
  if (found != uniforms_.end()) return found->second;
  const int location = glGetUniformLocation(program_, name);
  // A location of -1 is stored as well, so an absent uniform is also looked up just once.
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace platform
