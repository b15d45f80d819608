/*
 * Turns a Shader's two sources into a linked GL program, or into one readable fault.
 * CompileProgram puts a prelude before each source, CompileStage compiles the two together, and a
 * failed compile or link has its log read before the GL object is deleted. The caller must have a
 * current context and owns the program it gets back.
 */
#include "engine/graphics/gpu_program.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace Engine::Gpu {

namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // GL counts the closing null in the length, so it is trimmed below; at least one byte is kept
  // for an empty log.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (program) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
  return log;
}

/// The first line of a compiler's log that says what is wrong, as "file:line: message". Compilers write
/// "0:12(7): error: ..." or "ERROR: 0:12: ...".
std::string FirstError(std::string_view log, std::string_view file) {
  // Stands when no line of the log mentions an error.
  std::string_view line = log.substr(0, log.find('\n'));
  for (std::size_t at = 0; at < log.size();) {
    const auto end = log.find('\n', at);
    const std::string_view candidate = log.substr(at, end == std::string_view::npos ? end : end - at);
    if (candidate.find("error") != std::string_view::npos || candidate.find("ERROR") != std::string_view::npos) {
      line = candidate;
      break;
    }
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  std::string_view rest = line;
  if (rest.starts_with("ERROR: ")) rest.remove_prefix(7);
  // For file "a.frag", "0:12(7): error: x" loses "0:", yields 12, then loses "(7)" and ": ", and
  // comes out as "a.frag:12: error: x".
  if (rest.starts_with("0:")) {
    rest.remove_prefix(2);
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error == std::errc()) {
      std::string_view message(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
      // Without a ")" find gives npos, and npos + 1 wraps to 0, so nothing is removed.
      if (message.starts_with("(")) message.remove_prefix(std::min(message.find(')') + 1, message.size()));
      while (message.starts_with(":") || message.starts_with(" ")) message.remove_prefix(1);
      return fmt::format("{}:{}: {}", file, number, message);
    }
  }
  return fmt::format("{}: {}", file, line);
}

GLuint CompileStage(GLenum stage, const std::string& prelude, const std::string& source, const std::string& file) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {prelude.c_str(), source.c_str()};
  // The two strings are read as one text; null lengths mean that each ends at its null character.
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    const std::string message = FirstError(InfoLog(shader, false), file);
    glDeleteShader(shader);
    throw ContentFault(message);
  }
  return shader;
}

}  // namespace

bool HasCurrentContext() { return SDL_GL_GetCurrentContext() != nullptr; }

namespace {

/// What WorldBend::Point does, for every vertex shader; the sum is written as it is in C++.
constexpr const char* bendFunction =
    "uniform vec3 engine_BendOrigin;\n"
    "uniform vec3 engine_BendForward;\n"
    "uniform vec3 engine_BendOffset;\n"
    "vec3 engine_Bend(vec3 world) {\n"
    "  float d = dot(world - engine_BendOrigin, engine_BendForward);\n"
    "  return world + engine_BendOffset * (d * d);\n"
    "}\n";

}  // namespace

unsigned CompileProgram(const Shader& shader, bool outlinePass) {
  const std::string defines = outlinePass ? "#define OUTLINE_PASS 1\n" : "";
  // GLSL ES wants #version on the very first line, so a shader's own file must not have one. The
  // closing #line restarts the count, so that errors give lines of the file and not of the
  // prelude.
  const std::string vertexPrelude = "#version 300 es\n" + defines + bendFunction + "#line 1\n";
  // Fragment shaders in GLSL ES have no default precision for floats, so one is set here.
  const std::string fragmentPrelude = "#version 300 es\nprecision highp float;\n" + defines + "#line 1\n";
  const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexPrelude, shader.VertexSource(), shader.VertexFile());
  GLuint fragment = 0;
  try {
    fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentPrelude, shader.FragmentSource(), shader.FragmentFile());
  } catch (...) {
    // The vertex stage is already made by now and would leak if the fragment stage failed.
    glDeleteShader(vertex);
    throw;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // An attached shader is only marked for deletion here; GL frees it along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    const std::string log = InfoLog(program, true);
    glDeleteProgram(program);
    throw ContentFault(fmt::format("{} and {}: they do not link: {}", shader.VertexFile(), shader.FragmentFile(), log));
  }
  return program;
}

}  // namespace Engine::Gpu
