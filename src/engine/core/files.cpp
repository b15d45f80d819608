/*
 * Wraps POSIX file calls, turning errno into error codes, and builds whole-file reading and
 * replacement on them. A replacement runs in a fixed order through the FileSystem it is given:
 * fill a temporary file, sync and close it, rename it over the target, then sync the folder. The
 * low-level operations return their errors, while the functions built on them throw with the path
 * in the message. Reading a file and creating missing folders bypass that FileSystem, so a
 * substitute does not affect them.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <tuple>

namespace Engine {

namespace {

// Call this straight after the failed call, since a later library call may overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

std::runtime_error Failure(const std::filesystem::path& path, std::string_view step, const std::error_code& error) {
  return std::runtime_error(fmt::format("could not replace {}: {} failed: {}", path.string(), step, error.message()));
}

// Best effort: the step that failed is the error worth reporting, not a temporary file left behind.
void RemoveLeftover(const std::filesystem::path& temporary, FileSystem& fileSystem) {
  std::ignore = fileSystem.Remove(temporary);
}

}  // namespace

std::error_code PosixFileSystem::Open(const std::filesystem::path& path, OpenFor purpose, int& descriptor) {
  // O_DIRECTORY makes the open fail if the path is not a folder; O_CLOEXEC keeps the descriptor
  // from leaking into programs started by exec.
  const int flags =
      purpose == OpenFor::Writing ? O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC : O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  int opened = -1;
  do {
    opened = ::open(path.c_str(), flags, 0644);
  } while (opened < 0 && errno == EINTR);
  if (opened < 0) return LastError();
  descriptor = opened;
  return {};
}

std::error_code PosixFileSystem::Write(int descriptor, std::string_view bytes) {
  // One write may accept only part of the bytes, so the loop drops what was taken and offers the
  // rest. Empty input succeeds without a call.
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::error_code PosixFileSystem::Sync(int descriptor) {
  if (::fsync(descriptor) != 0) return LastError();
  return {};
}

std::error_code PosixFileSystem::Close(int descriptor) {
  // After EINTR the descriptor is closed all the same on Linux; retrying could close another file's.
  if (::close(descriptor) != 0 && errno != EINTR) return LastError();
  return {};
}

std::error_code PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
  return {};
}

std::error_code PosixFileSystem::Remove(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0) return LastError();
  return {};
}

FileSystem& DefaultFileSystem() {
  static PosixFileSystem fileSystem;
  return fileSystem;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  int descriptor = -1;
  do {
    descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) {
    // Only a missing file counts as nothing; an empty one gives an empty string, and other
    // failures, such as denied permission, throw.
    if (errno == ENOENT) return std::nullopt;
    throw std::runtime_error(fmt::format("could not open {}: {}", path.string(), LastError().message()));
  }
  std::string contents;
  char buffer[65536];
  while (true) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      // Taken before the close, which may change errno.
      const auto error = LastError();
      ::close(descriptor);
      throw std::runtime_error(fmt::format("could not read {}: {}", path.string(), error.message()));
    }
    contents.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(descriptor);
  return contents;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, FileSystem& fileSystem) {
  // A bare name such as "save.json" has no parent path, and the folder is needed both for creation
  // and for the final sync.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw Failure(path, "making its folder", error);

  // Staying in the target's folder lets the rename replace the file in one step within one file
  // system. The suffix is appended, so "save.json" becomes "save.json.tmp".
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  int descriptor = -1;
  error = fileSystem.Open(temporary, FileSystem::OpenFor::Writing, descriptor);
  if (error) {
    RemoveLeftover(temporary, fileSystem);
    throw Failure(path, "open", error);
  }
  std::string_view step = "write";
  error = fileSystem.Write(descriptor, bytes);
  if (!error) {
    step = "sync";
    error = fileSystem.Sync(descriptor);
  }
  // Close runs even after a failed write or sync, so the descriptor is released. Its own error is
  // reported only if nothing failed earlier.
  if (const auto closed = fileSystem.Close(descriptor); closed && !error) {
    step = "close";
    error = closed;
  }
  // Renaming before the sync could leave the target's name on incomplete data after a power cut.
  if (!error) {
    step = "rename";
    error = fileSystem.Rename(temporary, path);
  }
  if (error) {
    RemoveLeftover(temporary, fileSystem);
    throw Failure(path, step, error);
  }

  // Without this the rename itself may not survive a power cut.
  int folderDescriptor = -1;
  // From here on path already holds the new bytes, so an exception means that the rename may not
  // be durable, not that the old file is still there.
  error = fileSystem.Open(folder, FileSystem::OpenFor::SyncingFolder, folderDescriptor);
  if (error) throw Failure(path, "opening its folder", error);
  error = fileSystem.Sync(folderDescriptor);
  // The file is in place by now; a folder descriptor that fails to close loses nothing.
  std::ignore = fileSystem.Close(folderDescriptor);
  if (error) throw Failure(path, "sync of its folder", error);
}

std::filesystem::path SetAsideCorrupt(const std::filesystem::path& path, FileSystem& fileSystem) {
  std::filesystem::path corrupt = path;
  corrupt += ".corrupt";
  if (const auto error = fileSystem.Rename(path, corrupt)) {
    throw std::runtime_error(
        fmt::format("could not set {} aside as {}: {}", path.string(), corrupt.string(), error.message()));
  }
  return corrupt;
}

}  // namespace Engine
