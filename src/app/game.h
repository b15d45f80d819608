#pragma once
/// Runs the game as the command line asks, and answers with the process's exit status.
#include "app/options.h"

namespace Skarvel::App {

/// 0 on a run that ends in good order; 1 when it cannot start or --check found a fault.
int Run(const Options& options);

/// The whole program: parses the command line, then runs.
int Main(int argc, const char* const* argv);

}  // namespace Skarvel::App
