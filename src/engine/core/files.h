#pragma once
/// Reading whole files, and replacing them so that a failure at any step leaves the old file whole.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

/// The operations a replacement is made of, behind one seam so that a test can make any of them fail.
/// Each returns the error, empty on success.
class FileSystem {
 public:
  enum class OpenFor { Writing, SyncingFolder };

  virtual ~FileSystem() = default;
  /// For Writing the file is created or emptied. On success descriptor is set.
  virtual std::error_code Open(const std::filesystem::path& path, OpenFor purpose, int& descriptor) = 0;
  /// Writes all of bytes.
  virtual std::error_code Write(int descriptor, std::string_view bytes) = 0;
  virtual std::error_code Sync(int descriptor) = 0;
  virtual std::error_code Close(int descriptor) = 0;
  /// Replaces to if it exists.
  virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual std::error_code Remove(const std::filesystem::path& path) = 0;
};

/// The real file system. Tests derive from it to fail one operation and pass the others through.
class PosixFileSystem : public FileSystem {
 public:
  std::error_code Open(const std::filesystem::path& path, OpenFor purpose, int& descriptor) override;
  std::error_code Write(int descriptor, std::string_view bytes) override;
  std::error_code Sync(int descriptor) override;
  std::error_code Close(int descriptor) override;
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  std::error_code Remove(const std::filesystem::path& path) override;
};

/// A PosixFileSystem; it holds no state, so sharing it is safe.
FileSystem& DefaultFileSystem();

/// The whole file, or nothing when it does not exist. Throws std::runtime_error naming the path when it exists
/// but cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes bytes to a temporary file beside path, syncs it, renames it over path and syncs the folder, creating
/// missing folders first. Throws std::runtime_error naming the path and the failed step; until the rename the
/// old file is untouched, and the temporary file is removed.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 FileSystem& fileSystem = DefaultFileSystem());

/// Renames NAME to NAME.corrupt, replacing an older one, and returns the new path. Throws std::runtime_error on
/// failure.
std::filesystem::path SetAsideCorrupt(const std::filesystem::path& path, FileSystem& fileSystem = DefaultFileSystem());

}  // namespace Engine
