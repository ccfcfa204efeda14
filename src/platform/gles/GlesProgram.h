#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

/// A linked GLSL ES program and its uniform locations, looked up once by name.
class GlesProgram {
 public:
  GlesProgram() = default;
  ~GlesProgram();
  GlesProgram(const GlesProgram&) = delete;
  GlesProgram& operator=(const GlesProgram&) = delete;

  /// Compiles and links; on failure `error` holds the compiler's words, prefixed by `name`.
  bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource, std::string& error);
  unsigned int Id() const { return program_; }
  /// -1 when the program has no such active uniform (setting it is then a no-op in GL).
  int Uniform(const char* name);

 private:
  unsigned int program_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace platform
