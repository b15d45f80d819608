#pragma once
/// The real file system with one chosen operation failing, to show what its callers do about a failure.
#include <optional>
#include <system_error>
#include <tuple>

#include "engine/core/files.h"

namespace Testing {

class FailingFileSystem : public Engine::PosixFileSystem {
 public:
  enum class Operation { Open, Write, Sync, Close, Rename };

  /// The operation that fails, after passBefore calls of it have gone through; none fails when empty.
  std::optional<Operation> failing;
  int passBefore = 0;
  /// Files opened for writing, failed or not.
  int writingOpens = 0;

  std::error_code Open(const std::filesystem::path& path, OpenFor purpose, int& descriptor) override {
    if (purpose == OpenFor::Writing) ++writingOpens;
    if (Fails(Operation::Open)) return Error();
    return PosixFileSystem::Open(path, purpose, descriptor);
  }
  std::error_code Write(int descriptor, std::string_view bytes) override {
    // Half the bytes reach the file first, as when a disk fills up.
    if (Fails(Operation::Write)) {
      std::ignore = PosixFileSystem::Write(descriptor, bytes.substr(0, bytes.size() / 2));
      return Error();
    }
    return PosixFileSystem::Write(descriptor, bytes);
  }
  std::error_code Sync(int descriptor) override {
    if (Fails(Operation::Sync)) return Error();
    return PosixFileSystem::Sync(descriptor);
  }
  std::error_code Close(int descriptor) override {
    // The descriptor is closed all the same, as close(2) does.
    const auto closed = PosixFileSystem::Close(descriptor);
    if (Fails(Operation::Close)) return Error();
    return closed;
  }
  std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (Fails(Operation::Rename)) return Error();
    return PosixFileSystem::Rename(from, to);
  }

  static std::error_code Error() { return std::make_error_code(std::errc::io_error); }

 private:
  bool Fails(Operation operation) {
    if (failing != operation) return false;
    if (passBefore > 0) {
      --passBefore;
      return false;
    }
    return true;
  }
};

}  // namespace Testing
