/*
 * Scans shader source text, without a GLSL parser, for the uniforms that materials may set. The
 * constructor stores both sources, then feeds the vertex file and after it the fragment file line
 * by line through one shared property list. Each line is cut into words, matched against the few
 * accepted types and given a default from its trailing comment. An unusable declaration throws out
 * of the constructor with file and line, so no half-read Shader exists. The list is not changed
 * after construction.
 */
#include "engine/graphics/shader.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace Engine {

namespace {

// Splits at blanks, tabs, semicolons and commas, dropping empty pieces, so "0.5, 1;" gives "0.5"
// and "1". The views point into text, which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == ';' || text[at] == ',')) ++at;
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != ';' && text[end] != ',') ++end;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// Accepts a word only if the number uses it up entirely: "0.5" passes, while "0.5f" stops at the f
// and gives nullopt. from_chars ignores the locale, so the decimal point stays a point on every
// machine.
std::optional<float> ParseFloat(std::string_view word) {
  float value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

/// Reads the uniform declared on one line, if any, into properties.
void ReadUniform(std::string_view line, std::vector<ShaderProperty>& properties, std::string_view file, int number) {
  const auto comment = line.find("//");
  // Without a comment, comment is npos and substr takes the whole line. A uniform that is
  // commented out leaves no words here and is skipped.
  const std::string_view code = line.substr(0, comment);
  std::vector<std::string_view> words = Words(code);
  if (words.empty() || words.front() != "uniform") return;
  words.erase(words.begin());
  if (!words.empty() && (words.front() == "lowp" || words.front() == "mediump" || words.front() == "highp")) {
    words.erase(words.begin());
  }
  if (words.size() != 2) return;  // a block or an array: not a material property
  const std::string_view type = words[0];
  const std::string name(words[1]);
  // These values are set by the engine, so they skip the type check below and may be of types a
  // material property cannot have, such as mat4.
  if (name.starts_with("engine_")) return;
  ShaderProperty property;
  property.name = name;
  if (type == "float") {
    property.kind = PropertyKind::Float;
  } else if (type == "vec4") {
    property.kind = PropertyKind::Vector;
  } else if (type == "sampler2D") {
    property.kind = PropertyKind::Texture;
  } else {
    throw std::invalid_argument(fmt::format("{}:{}: uniform {} is a {}; a property is a float, a vec4 or a sampler2D",
                                            file, number, name, type));
  }
  if (comment != std::string_view::npos) {
    std::vector<std::string_view> note = Words(line.substr(comment + 2));
    // A comment that does not start with the word "default" is an ordinary remark and leaves the
    // defaults alone. Once the word is there, the rest must fit the type exactly: "default 1 0 0"
    // on a vec4 throws, because four numbers are wanted.
    if (!note.empty() && note.front() == "default") {
      note.erase(note.begin());
      if (property.kind == PropertyKind::Texture) {
        if (note.size() == 1 && note[0] == "black") {
          property.defaultTexture = DefaultTexture::Black;
        } else if (!(note.size() == 1 && note[0] == "white")) {
          throw std::invalid_argument(fmt::format("{}:{}: a texture defaults to white or black", file, number));
        }
      } else {
        const std::size_t wanted = property.kind == PropertyKind::Float ? 1 : 4;
        if (note.size() != wanted) {
          throw std::invalid_argument(fmt::format("{}:{}: the default of {} takes {} number{}", file, number, name,
                                                  wanted, wanted == 1 ? "" : "s"));
        }
        for (std::size_t i = 0; i < wanted; ++i) {
          const auto value = ParseFloat(note[i]);
          if (!value) throw std::invalid_argument(fmt::format("{}:{}: {} is not a number", file, number, note[i]));
          property.defaultValue[static_cast<int>(i)] = *value;
        }
      }
    }
  }
  // The first declaration wins, so the vertex file's default holds over the fragment file's. The
  // repeated line has still been checked in full and can throw.
  for (const auto& known : properties) {
    if (known.name == property.name) return;  // declared in both files
  }
  properties.push_back(std::move(property));
}

void ReadUniforms(std::string_view source, std::vector<ShaderProperty>& properties, std::string_view file) {
  int number = 0;
  std::size_t at = 0;
  // The loop may run with at equal to the size, where substr gives an empty line, so an empty
  // source or a final newline is harmless. The break on the last line is what ends it.
  while (at <= source.size()) {
    const auto end = source.find('\n', at);
    const std::string_view line = source.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    ++number;
    ReadUniform(line, properties, file, number);
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
}

}  // namespace

std::string_view CanonicalPropertyName(std::string_view name) {
  if (name == "_BaseColor") return "_Color";
  if (name == "_BaseMap") return "_MainTex";
  return name;
}

Shader::Shader(std::string vertexFile, std::string vertexSource, std::string fragmentFile, std::string fragmentSource)
    : _vertexFile(std::move(vertexFile)),
      _vertexSource(std::move(vertexSource)),
      _fragmentFile(std::move(fragmentFile)),
      _fragmentSource(std::move(fragmentSource)) {
  ReadUniforms(_vertexSource, _properties, _vertexFile);
  ReadUniforms(_fragmentSource, _properties, _fragmentFile);
  // This is a plain text search, so a mention in a comment also turns the outline pass on.
  _outlinePass = _vertexSource.find("OUTLINE_PASS") != std::string::npos ||
                 _fragmentSource.find("OUTLINE_PASS") != std::string::npos;
}

// The pointer leads into this shader's own list and must not outlive the shader.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
  const std::string_view canonical = CanonicalPropertyName(name);
  for (const auto& property : _properties) {
    if (property.name == canonical) return &property;
  }
  return nullptr;
}

}  // namespace Engine
