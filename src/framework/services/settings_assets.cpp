/*
 * Turns a resource path into the path of its file and checks that the file is there, which decides
 * whether GetOrCreate loads the asset or makes a default one.
 */
#include "framework/services/settings_assets.h"

#include <filesystem>
#include <system_error>

namespace Vexmoor::Lite::Utils {

namespace {
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string ResourceAssetPath(std::string_view resourcePath) {
  std::string path = "data/";
  for (std::size_t i = 0; i < resourcePath.size(); ++i) {
    const char c = resourcePath[i];
    // A capital gets an underscore only after a lower-case letter or digit: "Vexmoor/BuildNumber"
    // gives "vexmoor/build_number", while "UIScale" gives "uiscale".
    if (IsUpper(c) && i > 0 && IsLowerOrDigit(resourcePath[i - 1])) path += '_';
    path += ToLower(c);
  }
  return path;
}

bool ResourceExists(Engine::Application& app, std::string_view resourcePath) {
  const auto& folder = app.GetAssets().Folder();
  if (folder.empty()) return false;
  // With an error code, a failed file check answers false instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(folder / (ResourceAssetPath(resourcePath) + ".json"), error);
}

}  // namespace Vexmoor::Lite::Utils
